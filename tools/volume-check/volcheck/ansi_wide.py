"""ANSI and wide forms: the sentence that names both, and the string types of each form."""
import re

from . import sdk

RULE = "forms"

ANSI = {"LPCSTR", "LPSTR", "PCSTR", "PSTR", "LPCCH", "LPCH", "PCCH", "PCH", "PCHAR", "char*", "CHAR*"}
WIDE = {"LPCWSTR", "LPWSTR", "PCWSTR", "PWSTR", "LPCWCH", "LPWCH", "PCWCH", "PWCH", "PWCHAR", "WCHAR*", "wchar_t*"}
TCHAR = {"LPCTSTR", "LPTSTR", "PCTSTR", "PTSTR", "LPCTCH", "LPTCH", "PTCH", "PTCHAR", "TCHAR*"}
PASCAL_FOR = [(ANSI, "PAnsiChar"), (WIDE, "PWideChar"), (TCHAR, "PChar")]
STRING_TYPES = {"pchar", "pansichar", "pwidechar"}


def has_both_forms(name, macros):
    """NameA and NameW, or (GetEnvironmentStrings) an ANSI form under the plain name that NameA
    stands for. The forms may be aliases themselves (psapi.h maps GetModuleBaseNameW to
    K32GetModuleBaseNameW), so the whole chain of aliases counts."""
    ansi, wide = macros[sdk.X64.label], macros[sdk.X64.label.replace("ANSI", "UNICODE")]
    if name + "W" not in wide.aliases(name, True):
        return False
    return name + "A" in ansi.aliases(name, False) or ansi.resolve(name + "A", False) == name


def c_string_kind(type_text):
    text = re.sub(r"\bconst\b|\s+", "", type_text)
    for kinds, pascal in PASCAL_FOR:
        if text in kinds:
            return pascal
    return None


def check(topics, macros, report):
    for t in topics:
        if not t.name or not t.c or (t.closing and t.closing[1].startswith(" макрос")):
            continue
        both = has_both_forms(t.name, macros)
        sentence = "Есть две формы: %sA и %sW." % (t.name, t.name)
        comments = t.section("Комментарии")
        lines = comments[1] if comments else []
        said = [no for no, l in lines if sentence in l]
        other = [no for no, l in lines if "Есть две формы" in l and sentence not in l]
        if both and not said:
            report.error(t.path, comments[0] if comments else t.header_no, RULE,
                         "%s: the SDK has both forms, so Комментарии says ' %s'" % (t.name, sentence))
        if not both and (said or other):
            report.error(t.path, (said or other)[0], RULE, "%s: the SDK has no %sA and %sW forms" % (t.name, t.name, t.name))
        elif other:
            report.error(t.path, other[0], RULE, "%s: the sentence is ' %s'" % (t.name, sentence))
        if not t.pascal or len(t.pascal.params) != len(t.c.params):
            continue
        for pp, cp in zip(t.pascal.params, t.c.params):
            want = c_string_kind(cp.type)
            if want and pp.type and pp.type.lower() in STRING_TYPES and pp.type.lower() != want.lower():
                report.error(t.path, t.pascal.no, RULE, "%s: %s: the C type %s is written %s in Pascal, not %s"
                             % (t.name, pp.name, cp.type, want, pp.type))
