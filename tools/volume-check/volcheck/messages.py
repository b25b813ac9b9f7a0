"""Messages and notification codes: each constant's value against the SDK's, and where a
notification code arrives (WM_COMMAND or WM_NOTIFY)."""
import re

from . import sdk

RULE = "messages"

MESSAGE_CODE = re.compile(r"^ Код: ([A-Za-z0-9_]+) = 0x([0-9A-F]{4})$")
NOTIFICATION_CODE = re.compile(r"^ Код: ([A-Za-z0-9_]+) = (-?[0-9]+)(?: \((.+)\))?, приходит в (WM_COMMAND|WM_NOTIFY)$")
LITERAL = re.compile(r"^-?(?:0[xX][0-9A-Fa-f]+|[0-9]+)[uUlL]*$")

# Notification families that the standard controls send inside WM_COMMAND; every other family
# (nm_, lvn_, tvn_, cben_, ...) arrives in WM_NOTIFY. Rich Edit's own en_ codes (those that
# richedit.h defines) arrive in WM_NOTIFY too.
COMMAND_FAMILIES = {"bn", "en", "lbn", "cbn", "stn", "acn"}


# Codes whose MinGW-w64 definition differs from the value the controls send; the volume gives the
# real value and says so in the topic. constant -> (value, expression).
HEADER_ERRATA = {
    "MCN_GETDAYSTATE": (-747, "MCN_FIRST-1"),  # MinGW-w64 writes (MCN_FIRST+3), that is -743
}


def family(name):
    return name.split("_", 1)[0].lower()


def is_notification(name):
    prefix = family(name)
    return prefix == "nm" or prefix.endswith("n")


def carrier(name):
    prefix = family(name)
    if prefix == "en" and sdk.header_defines("richedit.h", name.upper()):
        return "WM_NOTIFY"
    return "WM_COMMAND" if prefix in COMMAND_FAMILIES else "WM_NOTIFY"


def normalize(expr):
    expr = re.sub(r"\s+", "", expr)
    while expr.startswith("(") and expr.endswith(")") and balanced(expr[1:-1]):
        expr = expr[1:-1]
    return expr


def balanced(text):
    depth = 0
    for ch in text:
        depth += {"(": 1, ")": -1}.get(ch, 0)
        if depth < 0:
            return False
    return depth == 0


def sdk_expressions(table, const):
    """The normalized definitions along the alias chain of an ANSI build, the last the plainest."""
    found, name = [], const
    for _ in range(6):
        body = table.body(name)
        if body is None:
            break
        m = re.match(r"^__MINGW_NAME_AW\((\w+)\)$", body)
        if m:
            name = m.group(1) + "A"
            continue
        found.append(normalize(body))
        if not re.match(r"^\w+$", normalize(body)) or LITERAL.match(normalize(body)):
            break
        name = normalize(body)
    return found


def check(topics, macros, report):
    table = macros[sdk.X64.label]
    asserts = []  # (line text, topic, what)
    for t in topics:
        if not t.code or not t.name:
            continue
        no, line = t.code
        m, n = MESSAGE_CODE.match(line), NOTIFICATION_CODE.match(line)
        notification = is_notification(t.name)
        if notification and not n:
            report.error(t.path, no, RULE, "%s: a notification code is written ' Код: %s = N (EXPR), приходит в %s'"
                         % (t.name, t.name.upper(), carrier(t.name)))
            continue
        if not notification and not m:
            report.error(t.path, no, RULE, "%s: a message code is written ' Код: %s = 0xHHHH' (four hexadecimal digits)"
                         % (t.name, t.name.upper()))
            continue
        const = (m or n).group(1)
        if const != t.name.upper():
            report.error(t.path, no, RULE, "%s: the constant is %s (the name upper-cased)" % (t.name, t.name.upper()))
        if m:
            asserts.append(("_Static_assert((%s) == 0x%s, \"\");" % (const, m.group(2)), t,
                            "%s is not 0x%s in the SDK" % (const, m.group(2))))
            continue
        value, expr, where = int(n.group(2)), n.group(3), n.group(4)
        if const in HEADER_ERRATA:
            if (value, normalize(expr or "")) != HEADER_ERRATA[const]:
                report.error(t.path, no, RULE, "%s: the control sends %d (%s)" % ((t.name,) + HEADER_ERRATA[const]))
            if where != carrier(t.name):
                report.error(t.path, no, RULE, "%s: this notification code arrives in %s" % (t.name, carrier(t.name)))
            continue
        asserts.append(("_Static_assert((int)(%s) == %d, \"\");" % (const, value), t,
                        "%s is not %d in the SDK" % (const, value)))
        # The SDK's expression: the constant's own definition or that of an alias it stands for
        # (TTN_NEEDTEXT is TTN_GETDISPINFO, which is TTN_GETDISPINFOA, (TTN_FIRST - 0), in ANSI).
        chain = sdk_expressions(table, const)
        if chain:
            if expr is None and not LITERAL.match(chain[-1]):
                report.error(t.path, no, RULE, "%s: the SDK writes the value as (%s): give it in brackets after the number"
                             % (t.name, chain[-1]))
            elif expr is not None and normalize(expr) not in chain:
                report.error(t.path, no, RULE, "%s: the expression in brackets is the SDK's: (%s), not (%s)"
                             % (t.name, chain[-1], expr))
        if where != carrier(t.name):
            report.error(t.path, no, RULE, "%s: this notification code arrives in %s" % (t.name, carrier(t.name)))
    unit = []
    base = sdk.prologue_lines()
    for text, _, _ in asserts:
        unit.append(text)
    res = sdk.run(sdk.X64, sdk.PROLOGUE + "\n".join(unit) + "\n")
    for k, (_, t, what) in enumerate(asserts):
        errors = res.errors.get(base + k + 1)
        if errors:
            if any("undeclared" in e for e in errors):
                what = "%s is not a constant of the SDK headers" % t.code[1].split()[1]
            report.error(t.path, t.code[0], RULE, "%s: %s" % (t.name, what))
