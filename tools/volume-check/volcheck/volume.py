"""A volume read into topics, and the two declaration lines of a Functions topic parsed."""
import os
import re

FUNCTION_MARKER = "Функция"
MESSAGE_MARKER = "Сообщение:"
FUNCTION_HEADER = re.compile(r"^ Функция ([A-Za-z_][A-Za-z0-9_]*)$")
MESSAGE_HEADER = re.compile(r"^Сообщение: (.*)$")
SECTION = re.compile(r"^ *(\S[^:]*):$")
IDENT = r"[A-Za-z_][A-Za-z0-9_]*"

FUNCTION_SECTIONS = ["Описание", "Параметры", "Возвращаемое значение", "Комментарии", "См. также"]
MESSAGE_SECTIONS = ["Параметры", "Возвращаемое значение", "Комментарии", "См. также"]


class Topic:
    def __init__(self, volume, name, lines):
        self.volume = volume
        self.path = volume.path
        self.name = name
        self.lines = lines            # [(line number, text)], header first, trailing blanks dropped
        self.header_no = lines[0][0]
        self.sections = []            # [(title, line number, [(no, text)])] in order
        self.body = []                # lines between the fixed head and the first section
        self.closing = None           # (no, text): the module line of a Functions topic
        self.pascal = None            # PascalDecl
        self.c = None                 # CDecl
        self.code = None              # (no, text): the Код line of a Messages topic

    def section(self, title):
        for t, no, content in self.sections:
            if t == title:
                return no, content
        return None


class Volume:
    def __init__(self, path, kind, lines):
        self.path = path
        self.kind = kind              # "functions" or "messages"
        self.lines = lines            # every line, without line ends
        self.topics = []
        self.preamble = 0             # lines before the first header


def kind_of(path, text):
    base = os.path.basename(path).lower()
    if "message" in base:
        return "messages"
    if "function" in base:
        return "functions"
    for line in text.split("\n"):
        if line.startswith("Сообщение: "):
            return "messages"
        if line.startswith(" Функция "):
            return "functions"
    return "functions"


def read(path, kind=None):
    """The volume and the problems of its bytes (line 0 stands for the whole file)."""
    raw = open(path, "rb").read()
    problems = []
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append((1, "byte order mark"))
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        problems.append((raw[:exc.start].count(b"\n") + 1, "not UTF-8"))
        text = raw.decode("utf-8", errors="replace")
    if "\r" in text:
        problems.append((text[:text.index("\r")].count("\n") + 1, "carriage return: use line feeds only"))
    if "\0" in text:
        problems.append((text[:text.index("\0")].count("\n") + 1, "NUL character"))
    if text and not text.endswith("\n"):
        problems.append((text.count("\n") + 1, "the last line has no line feed"))
    if text.endswith("\n\n\n"):
        problems.append((text.count("\n"), "more than one empty line at the end"))
    lines = re.split(r"\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()
    kind = kind or kind_of(path, text)
    volume = Volume(path, kind, lines)
    marker = MESSAGE_MARKER if kind == "messages" else FUNCTION_MARKER
    heads = [i for i, line in enumerate(lines) if marker in line]
    volume.preamble = heads[0] if heads else len(lines)
    for k, start in enumerate(heads):
        end = heads[k + 1] if k + 1 < len(heads) else len(lines)
        topic_lines = [(i + 1, lines[i]) for i in range(start, end)]
        while len(topic_lines) > 1 and topic_lines[-1][1] == "":
            topic_lines.pop()
        header = lines[start]
        m = (MESSAGE_HEADER if kind == "messages" else FUNCTION_HEADER).match(header)
        name = m.group(1) if m else None
        volume.topics.append(Topic(volume, name, topic_lines))
    return volume, problems


# --- the Pascal declaration -------------------------------------------------------------------

PASCAL = re.compile(r"^ (function|procedure) (%s)\s*(?:\((.*)\))?\s*(?::\s*([^;()]+?))?\s*;(\s*cdecl;\s*varargs;)?$"
                    % IDENT)


class PascalParam:
    def __init__(self, mode, name, type_name, grouped):
        self.mode = mode              # "", "var", "const", "out", "constref"
        self.name = name
        self.type = type_name         # None for an untyped var/const/out parameter
        self.grouped = grouped        # written as "a, b: T"


class PascalDecl:
    def __init__(self, no, text, kind, name, params, result, varargs):
        self.no, self.text, self.kind, self.name = no, text, kind, name
        self.params, self.result, self.varargs = params, result, varargs


def parse_pascal(no, text):
    """(PascalDecl, None) or (None, what is wrong)."""
    m = PASCAL.match(text)
    if not m:
        return None, "not a Pascal declaration ('function Name(...): Type;' or 'procedure Name(...);')"
    kind, name, inner, result, varargs = m.groups()
    params = []
    if inner is not None and inner.strip():
        for group in inner.split(";"):
            group = group.strip()
            # "&type": a C name that is a Pascal reserved word, escaped as Delphi allows.
            pname = "&?" + IDENT
            gm = re.match(r"^(?:(var|const|out|constref)\s+)?(%s(?:\s*,\s*%s)*)\s*(?::\s*(.+))?$" % (pname, pname), group)
            if not gm:
                return None, "Pascal parameter not understood: '%s'" % group
            mode, names, type_name = gm.group(1) or "", gm.group(2), gm.group(3)
            if type_name is None and mode == "":
                return None, "Pascal parameter without a type: '%s'" % group
            names = [n.strip() for n in names.split(",")]
            for n in names:
                params.append(PascalParam(mode, n.lstrip("&"), type_name.strip() if type_name else None, len(names) > 1))
    return PascalDecl(no, text, kind, name, params, result.strip() if result else None, bool(varargs)), None


# --- the C declaration ------------------------------------------------------------------------

C_DECL = re.compile(r"^ (\S.*?)\b(%s)\s*\((.*)\);$" % IDENT)


class CParam:
    def __init__(self, text, name, type_text):
        self.text = text              # as written: "const RGBQUAD *prgbq"
        self.name = name
        self.type = type_text         # the same without the name: "const RGBQUAD *"


class CDecl:
    def __init__(self, no, text, ret, name, params, variadic):
        self.no, self.text, self.ret, self.name = no, text, ret, name
        self.params, self.variadic = params, variadic

    def declaration(self, convention=None, name=None):
        """The line as C, optionally with a calling convention before the name, or renamed."""
        inner = ", ".join(p.text for p in self.params) or "void"
        if self.variadic:
            inner += ", ..."
        head = "%s %s" % (convention, name or self.name) if convention else (name or self.name)
        return "%s %s(%s);" % (self.ret, head, inner)


def split_top(text, sep=","):
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return parts


def parse_c(no, text):
    m = C_DECL.match(text)
    if not m:
        return None, "not a C declaration ('TYPE Name(...);')"
    ret, name, inner = m.group(1).strip(), m.group(2), m.group(3).strip()
    params, variadic = [], False
    if inner not in ("", "void", "VOID"):
        for part in split_top(inner):
            part = part.strip()
            if part == "...":
                variadic = True
                continue
            fp = re.search(r"\(\s*(?:__stdcall|CALLBACK|WINAPI)?\s*\*\s*(%s)\s*\)" % IDENT, part)
            am = re.search(r"(%s)\s*((?:\[[^\]]*\])*)$" % IDENT, part)
            if fp:
                pname = fp.group(1)
                ptype = part[:fp.start(1)] + part[fp.end(1):]
            elif am and (len(part[:am.start()].split()) >= 1 or "*" in part[:am.start()]) and part[:am.start()].strip():
                pname = am.group(1)
                ptype = part[:am.start()] + am.group(2)
            else:
                return None, "C parameter without a name: '%s'" % part
            params.append(CParam(part, pname, ptype.strip()))
    return CDecl(no, text, ret, name, params, variadic), None
