"""The written format of a volume: bytes, language, topic layout, order; fills in each topic's parts."""
import os
import re

from . import volume as vol

RULE = "format"
WORD = re.compile(r"[A-Za-zА-Яа-яЁё]+")
LATIN = re.compile(r"[A-Za-z]")
CYRILLIC = re.compile(r"[А-Яа-яЁё]")
MESSAGE_NAME = re.compile(r"^([a-z]{2,5})_([A-Z0-9][A-Za-z0-9_]*)$")
CLOSING_MODULE = re.compile(r"^ функция находится в файле ([a-z0-9_]+\.(?:dll|drv|ocx))$")
CLOSING_MACRO = re.compile(r"^ макрос определён в файле ([a-z0-9_]+\.h)$")
PARAM_LINE = re.compile(r"^ (%s): \S" % vol.IDENT)


def sort_key(name):
    return name.lower()


def check(volume, problems, report):
    err = lambda no, text: report.error(volume.path, no, RULE, text)
    for no, text in problems:
        err(no, text)
    for no, line in enumerate(volume.lines, 1):
        check_line(err, no, line)
    marker = vol.MESSAGE_MARKER if volume.kind == "messages" else vol.FUNCTION_MARKER
    if not volume.topics:
        err(1, "no topics")
        return
    if volume.kind == "messages" and volume.preamble:
        err(1, "the Messages volume starts with its first header")
    if volume.kind == "functions" and os.path.basename(volume.path) == "functions.txt" and not volume.preamble:
        err(1, "the Functions volume starts with a few preamble lines before the first header")
    for topic in volume.topics:
        if topic.name is None:
            err(topic.header_no, "a line with '%s' opens a topic, so it must be a header ('%s')"
                % (marker, "Сообщение: prefix_Name" if volume.kind == "messages" else " Функция Name"))
            continue
        if volume.kind == "messages":
            check_message(err, topic)
        else:
            check_function(err, topic)
    named = [t for t in volume.topics if t.name]
    seen = {}
    for t in named:
        if t.name.lower() in seen:
            err(t.header_no, "%s repeats the topic at line %d" % (t.name, seen[t.name.lower()]))
        seen.setdefault(t.name.lower(), t.header_no)
    for a, b in zip(named, named[1:]):
        if sort_key(a.name) > sort_key(b.name):
            err(b.header_no, "out of alphabetical order: %s after %s" % (b.name, a.name))


def check_line(err, no, line):
    for word in WORD.findall(line):
        if LATIN.search(word) and CYRILLIC.search(word):
            err(no, "word mixes Latin and Cyrillic letters: '%s'" % word)
    if line != line.rstrip(" "):
        err(no, "trailing blank")
    if "\t" in line:
        err(no, "tab character")
    for ch in line:
        try:
            ch.encode("cp1251")
        except UnicodeEncodeError:
            err(no, "character %r (U+%04X) has no code page 1251 form" % (ch, ord(ch)))


def split_sections(err, topic, body, allowed, required):
    """Sections of the body lines in order; text before the first title is the description."""
    current = None
    prev = None
    for no, line in body:
        m = vol.SECTION.match(line)
        if m and line.startswith(" ") and m.group(1) in allowed + ["Описание"]:
            title = m.group(1)
            if not line.startswith("     ") or line.startswith("      "):
                err(no, "section title '%s:' is indented five blanks" % title)
            if title not in allowed:
                err(no, "section '%s' is not allowed here" % title)
            if prev is not None and prev != "":
                err(no, "an empty line stands before the section title '%s'" % title)
            current = (title, no, [])
            topic.sections.append(current)
        elif current is None:
            topic.body.append((no, line))
        else:
            current[2].append((no, line))
        prev = line
    titles = [t for t, _, _ in topic.sections]
    if titles != [t for t in allowed if t in titles]:
        err(topic.header_no, "%s: sections out of order or repeated: %s" % (topic.name, ", ".join(titles)))
    for title in required:
        if title not in titles:
            err(topic.header_no, "%s: missing section '%s'" % (topic.name, title))
    for title, no, content in topic.sections:
        text = [(n, l) for n, l in content if l != ""]
        if not text:
            err(no, "%s: section '%s' is empty" % (topic.name, title))
        check_paragraphs(err, topic, content)


def check_paragraphs(err, topic, content):
    """Paragraph lines start with one blank; an empty line only before the next title."""
    for k, (no, line) in enumerate(content):
        if line == "":
            if k + 1 < len(content):
                err(no, "%s: empty line inside a section" % topic.name)
        elif not line.startswith(" ") or line.startswith("  "):
            err(no, "%s: a paragraph line starts with exactly one blank" % topic.name)


def check_function(err, topic):
    lines = topic.lines
    name = topic.name
    if len(lines) < 6:
        err(topic.header_no, "%s: topic too short" % name)
        return
    if lines[1][1] != "":
        err(lines[1][0], "%s: the second line of a topic is empty" % name)
    if lines[2][1] != "     Описание:":
        err(lines[2][0], "%s: the third line is '     Описание:'" % name)
    topic.pascal, problem = vol.parse_pascal(*lines[3])
    if problem:
        err(lines[3][0], "%s: %s" % (name, problem))
    topic.c, problem = vol.parse_c(*lines[4])
    if problem:
        err(lines[4][0], "%s: %s" % (name, problem))
    last_no, last = lines[-1]
    if CLOSING_MODULE.match(last) or CLOSING_MACRO.match(last):
        topic.closing = lines[-1]
        if lines[-2][1] != "":
            err(lines[-2][0], "%s: an empty line stands before the closing line" % name)
        body = lines[5:-1]
        if body and body[-1][1] == "":
            body = body[:-1]
    else:
        err(last_no, "%s: the last line is ' функция находится в файле name.dll' "
                     "(or, for a macro, ' макрос определён в файле name.h')" % name)
        body = lines[5:]
    split_sections(err, topic, body, vol.FUNCTION_SECTIONS[1:], ["Параметры", "Возвращаемое значение"])
    if not [l for _, l in topic.body if l]:
        err(lines[4][0], "%s: a description follows the two declarations" % name)
    check_paragraphs(err, topic, topic.body)
    check_function_parts(err, topic)


def check_function_parts(err, topic):
    name, p, c = topic.name, topic.pascal, topic.c
    if p and p.name != name:
        err(p.no, "%s: the Pascal declaration names %s" % (name, p.name))
    if c and c.name != name:
        err(c.no, "%s: the C declaration names %s" % (name, c.name))
    if p:
        if p.kind == "function" and not p.result:
            err(p.no, "%s: a Pascal function has a result type" % name)
        if p.kind == "procedure" and p.result:
            err(p.no, "%s: a Pascal procedure has no result type" % name)
    if c:
        if re.search(r"\b(WINAPI|WINAPIV|CALLBACK|APIENTRY|__stdcall|__cdecl)\b", c.ret):
            err(c.no, "%s: the C declaration is written without a calling convention" % name)
    if p and c:
        if p.varargs != c.variadic:
            err(p.no, "%s: variadic in one declaration only (Pascal ends with 'cdecl; varargs;' where C has '...')" % name)
        if (p.kind == "procedure") != (c.ret in ("void", "VOID")):
            err(p.no, "%s: a procedure in Pascal is a void function in C, and only that" % name)
        if len(p.params) != len(c.params):
            err(p.no, "%s: Pascal declares %d parameters, C %d" % (name, len(p.params), len(c.params)))
        elif [x.name for x in p.params] != [x.name for x in c.params]:
            err(p.no, "%s: Pascal parameter names %s differ from the C names %s"
                % (name, ", ".join(x.name for x in p.params), ", ".join(x.name for x in c.params)))
    params = topic.section("Параметры")
    declared = [x.name for x in c.params] if c else [x.name for x in p.params] if p else None
    if params and declared is not None:
        no, content = params
        text = [(n, l) for n, l in content if l]
        if not declared:
            if [l for _, l in text] != [" Нет."]:
                err(no, "%s: without parameters the section holds the single line ' Нет.'" % name)
        else:
            listed = []
            for n, l in text:
                m = PARAM_LINE.match(l)
                if m:
                    listed.append(m.group(1))
                else:
                    err(n, "%s: a parameter line is ' name: text'" % name)
            if listed != declared:
                err(no, "%s: parameter lines %s, declared %s (one line per parameter, in order)"
                    % (name, ", ".join(listed), ", ".join(declared)))
    result = topic.section("Возвращаемое значение")
    if result and p and p.kind == "procedure":
        if [l for _, l in result[1] if l] != [" Нет."]:
            err(result[0], "%s: a procedure returns nothing: the section holds ' Нет.'" % name)


def check_message(err, topic):
    lines = topic.lines
    name = topic.name
    m = MESSAGE_NAME.match(name)
    if not m:
        err(topic.header_no, "the header is 'Сообщение: prefix_Name' (prefix of 2 to 5 lower-case letters): '%s'" % name)
    if len(lines) < 4:
        err(topic.header_no, "%s: topic too short" % name)
        return
    topic.code = lines[1]
    if not lines[1][1].startswith(" Код: "):
        err(lines[1][0], "%s: the second line is ' Код: CONSTANT = value'" % name)
    body = lines[2:]
    split_sections(err, topic, body, vol.MESSAGE_SECTIONS, ["Параметры", "Возвращаемое значение"])
    if not [l for _, l in topic.body if l]:
        err(lines[1][0], "%s: a description follows the Код line" % name)
    check_paragraphs(err, topic, topic.body)
    params = topic.section("Параметры")
    if params:
        text = [l for _, l in params[1] if l]
        # wParam first, then lParam; a split parameter may go on with lines for its words.
        if not text or not text[0].startswith(" wParam: ") or not any(l.startswith(" lParam: ") for l in text[1:]):
            err(params[0], "%s: the parameters start with a ' wParam: ' line, then an ' lParam: ' line" % name)
