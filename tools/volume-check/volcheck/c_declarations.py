"""C declarations against the SDK: redeclarations (or calls through a macro) in four builds,
then each parameter's size and class read back from the compiler for the Pascal comparison."""
import re

from . import sdk

RULE = "c"

# Checks of a call through a macro: arguments of the declared types must fit without a cast.
CALL_ERRORS = ["-Werror=int-conversion", "-Werror=incompatible-pointer-types", "-Werror=pointer-sign",
               "-Werror=discarded-qualifiers", "-Werror=implicit-function-declaration"]

# __builtin_classify_type: the classes that matter for passing.
POINTER, INTEGER, REAL, RECORD, UNION = 5, 1, 8, 12, 13
CLASS_NAMES = {0: "void", 1: "integer", 2: "char", 3: "enum", 4: "bool", 5: "pointer", 8: "floating",
               12: "structure", 13: "union"}


def is_pure_macro(topic):
    return bool(topic.closing) and topic.closing[1].startswith(" макрос")


class Unit:
    """One translation unit being written: its lines and who owns each of them."""

    def __init__(self, head=""):
        self.lines = (sdk.PROLOGUE + head).split("\n")[:-1]
        self.owner = {}

    def add(self, text, owner):
        self.lines.append(text)
        self.owner[len(self.lines)] = owner

    def source(self):
        return "\n".join(self.lines) + "\n"


def rename_param(param, new):
    """The parameter's declaration with the name replaced (BYTE k[256] -> BYTE vc_a0[256])."""
    text = param.text
    spots = [m for m in re.finditer(r"\b%s\b" % re.escape(param.name), text)]
    m = spots[-1]
    return text[:m.start()] + new + text[m.end():]


def call_line(topic, k):
    c = topic.c
    locals_ = "".join("%s; " % rename_param(p, "vc_a%d" % i) for i, p in enumerate(c.params))
    args = ", ".join("vc_a%d" % i for i in range(len(c.params)))
    call = "%s(%s)" % (c.name, args)
    if c.ret in ("void", "VOID"):
        body = "%s;" % call
    else:
        body = "%s vc_r = %s; (void)vc_r;" % (c.ret, call)
    return "static void vc_call_%d(void) { %s%s }" % (k, locals_, body)


def macro_in(topic, macros, build):
    """True where this build has the name as a function-like macro (CreateWindow, RGB)."""
    table = macros[build.label]
    return table.function_like(table.resolve(topic.c.name, build.unicode))


def conventions_for(c):
    return ["WINAPIV", "WINAPI"] if c.variadic else ["WINAPI", "WINAPIV"]


def check(topics, macros, report):
    topics = [t for t in topics if t.c and t.name]
    for t in topics:
        if re.search(r"[AW]$", t.name) and all(not macro_in(t, macros, b) for b in sdk.BUILDS):
            table = macros[sdk.X64.label]
            if table.resolve(t.name[:-1], False) == t.name[:-1] + "A":
                report.error(t.path, t.header_no, RULE, "%s: the topic is named without the A/W suffix (%s)"
                             % (t.name, t.name[:-1]))
        if is_pure_macro(t):
            m = re.match(r"^ макрос определён в файле (\S+)$", t.closing[1])
            if not sdk.header_defines(m.group(1), t.name):
                report.error(t.path, t.closing[0], RULE, "%s: %s does not define the macro %s"
                             % (t.name, m.group(1), t.name))
    jobs, units = [], []
    for build in sdk.BUILDS:
        unit = Unit()
        for k, t in enumerate(topics):
            if is_pure_macro(t) or macro_in(t, macros, build):
                unit.add(call_line(t, k), (t, "call"))
            else:
                unit.add(t.c.declaration(conventions_for(t.c)[0]), (t, "decl"))
        units.append(unit)
        jobs.append((build, unit.source(), "-fsyntax-only", CALL_ERRORS + ["-Wredundant-decls"]))
    failed, undeclared = {}, {}
    for build, unit, res in zip(sdk.BUILDS, units, sdk.run_all(jobs)):
        if 0 in res.errors:
            raise SystemExit("volume-check: %s: %s" % (build.label, res.errors[0][0]))
        for no, (t, what) in unit.owner.items():
            if no in res.errors:
                failed.setdefault(build.label, []).append((t, what, res.errors[no]))
            elif what == "decl" and not any("redundant redeclaration" in w for w in res.warnings.get(no, [])):
                undeclared.setdefault(t, []).append(build.label)
    for t, labels in undeclared.items():
        report.error(t.path, t.c.no, RULE, "%s: the SDK headers declare no function %s (%s)"
                     % (t.name, t.name, builds_text(labels)))
    retry_conventions(failed, report)


def builds_text(labels):
    return "any build" if len(labels) == len(sdk.BUILDS) else ", ".join(labels) + " build" + "s" * (len(labels) > 1)


def retry_conventions(failed, report):
    """A 32-bit redeclaration that fails with WINAPI may be a function the SDK declares __cdecl:
    the other convention is tried, and it stands where the header itself declares it so."""
    jobs, units, faults = [], [], {}
    for build in sdk.BUILDS:
        unit = Unit()
        for t, what, errors in failed.get(build.label, []):
            if what == "decl" and build.arch == "i686":
                unit.add(t.c.declaration(conventions_for(t.c)[1]), (t, what, errors))
            else:
                faults.setdefault((t, what), []).append((build.label, errors[0]))
        if unit.owner:
            units.append((build, unit))
            jobs.append((build, unit.source(), "-fsyntax-only", []))
    for (build, unit), res in zip(units, sdk.run_all(jobs)):
        for no, (t, what, errors) in unit.owner.items():
            if no in res.errors:
                faults.setdefault((t, what), []).append((build.label, errors[0]))
    for (t, what), entries in faults.items():
        labels = [label for label, _ in entries]
        if what == "call":
            text = "a call through the macro with arguments of the declared types does not compile"
        else:
            text = "does not match the SDK's declaration"
        report.error(t.path, t.c.no, RULE, "%s: %s (%s): %s" % (t.name, text, builds_text(labels), entries[0][1]))


# --- sizes for the Pascal comparison ----------------------------------------------------------

def probe_line(k, c, index=None):
    """A function whose parameters are the declared ones; asm comments carry size and class
    (or, for one pointer parameter, the size of what it points to and whether that is void)."""
    params = ", ".join(p.text for p in c.params) or "void"
    marks = []
    if index is not None:
        name = c.params[index].name
        marks.append('__asm__ volatile ("#VC %d %d %%c0 %%c1" :: "i"((int)sizeof(*%s)), '
                     '"i"(__builtin_types_compatible_p(__typeof__(*%s), void)));' % (k, index, name, name))
    else:
        for i, p in enumerate(c.params):
            marks.append('__asm__ volatile ("#VC %d %d %%c0 %%c1" :: "i"((int)sizeof(%s)), '
                         '"i"(__builtin_classify_type(%s)));' % (k, i, p.name, p.name))
        if c.ret not in ("void", "VOID"):
            marks.append('__asm__ volatile ("#VC %d -1 %%c0 %%c1" :: "i"((int)sizeof(%s)), '
                         '"i"(__builtin_classify_type(*(%s *)0)));' % (k, c.ret, c.ret))
    return "void vc_probe_%d_%s(%s) { %s }" % (k, "r" if index is None else index, params, " ".join(marks))


def probe(topics, build, pointees=None):
    """{topic: {index: (size, class)}} (index -1 the result); with pointees {topic: [index]},
    {topic: {index: (pointee size, pointee is void)}}. A probe that does not compile (a C line
    that is wrong, reported elsewhere, or a pointer to an incomplete type) is left out."""
    if pointees is None:
        entries = [(t, None) for t in topics if t.c]
    else:
        entries = [(t, i) for t in topics if t.c for i in pointees.get(t, [])]
    for _ in range(4):
        unit = Unit()
        for k, (t, i) in enumerate(entries):
            unit.add(probe_line(k, t.c, i), (t, i))
        res = sdk.run(build, unit.source(), "-S", ["-w"])
        if 0 in res.errors:
            raise SystemExit("volume-check: %s: %s" % (build.label, res.errors[0][0]))
        bad = {unit.owner[no] for no in res.errors if no in unit.owner}
        if bad and len(bad) * 2 > len(entries) > 4:
            raise SystemExit("volume-check: the C probes do not compile (%s): %s"
                             % (build.label, next(iter(res.errors.values()))[0]))
        if bad:
            entries = [e for e in entries if e not in bad]
            continue
        result = {}
        for m in re.finditer(r"#VC (\d+) (-?\d+) (\d+) (\d+)", res.output):
            t = entries[int(m.group(1))][0]
            result.setdefault(t, {})[int(m.group(2))] = (int(m.group(3)), int(m.group(4)))
        return result
    return {}
