"""The command: volume-check [options] VOLUME..."""
import argparse
import os
import sys
import time

from . import ansi_wide, c_declarations, conventions, cross_references, format, messages, modules, pascal, sdk
from . import volume as vol
from .report import Report

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))


def arguments(argv):
    parser = argparse.ArgumentParser(prog="volume-check", description=(
        "Checks reference volumes (UTF-8 sources) against their content rules and the Windows SDK "
        "(MinGW-w64 headers and import libraries, Free Pascal's Windows units for win64). "
        "Prints file:line: [rule] message for every fault; exits 1 if there is any."))
    parser.add_argument("volumes", nargs="+", metavar="VOLUME", help="a volume or a batch of topics")
    parser.add_argument("--with", dest="others", action="append", default=None, metavar="VOLUME",
                        help="a volume whose topic names count for see-also references (default: both "
                             "shipped volumes)")
    parser.add_argument("--cache", default=os.environ.get("VOLUME_CHECK_CACHE", os.path.join(ROOT, "build", "volume-check")),
                        help="where the Free Pascal units and the SDK tables are kept (default: build/volume-check)")
    parser.add_argument("--no-sdk", action="store_true", help="only the rules that need no compiler")
    parser.add_argument("--lenient-references", action="store_true",
                        help="list see-also names without a topic instead of failing on them")
    parser.add_argument("--times", action="store_true", help="print how long each stage takes")
    return parser.parse_args(argv)


def main(argv):
    args = arguments(argv)
    report = Report()
    started = time.monotonic()
    stages = []

    def stage(name):
        stages.append((name, time.monotonic()))

    checked = []
    for path in args.volumes:
        volume, problems = vol.read(path)
        format.check(volume, problems, report)
        conventions.check(volume, report)
        checked.append(volume)
    others = args.others if args.others is not None else [
        os.path.join(ROOT, "data", "functions.txt"), os.path.join(ROOT, "data", "messages.txt")]
    names_from = list(checked)
    for path in others:
        if os.path.abspath(path) not in [os.path.abspath(v.path) for v in checked] and os.path.exists(path):
            names_from.append(vol.read(path)[0])
    missing = cross_references.check(checked, names_from, report,
                                     strict=cross_references.MISSING_TOPIC_IS_ERROR and not args.lenient_references)
    stage("format")
    if not args.no_sdk:
        sdk.require_compilers()
        functions = [t for v in checked if v.kind == "functions" for t in v.topics if t.name]
        message_topics = [t for v in checked if v.kind == "messages" for t in v.topics if t.name]
        macros = sdk.macros(args.cache)
        stage("macros")
        if functions:
            c_declarations.check(functions, macros, report)
            stage("C declarations")
            ansi_wide.check(functions, macros, report)
            modules.check(functions, macros, args.cache, report)
            stage("modules")
            callable_ = [t for t in functions if t.c and not c_declarations.is_pure_macro(t)]
            c64 = c_declarations.probe(callable_, sdk.X64)
            c32 = c_declarations.probe(callable_, sdk.I686)
            stage("C sizes")
            by_ref = {}
            compiled_refs = pascal_refs(callable_)
            for t in callable_:
                by_ref[t] = [i for i in compiled_refs.get(t, []) if t in c64 and c64[t].get(i, (0, 0))[1] == c_declarations.POINTER]
            pointees = c_declarations.probe(callable_, sdk.X64, by_ref)
            stage("C pointees")
            pascal.check([t for t in functions if t.pascal], c64, c32, pointees, args.cache, report)
            stage("Pascal")
        if message_topics:
            messages.check(message_topics, macros, report)
            stage("messages")
    report.print(sys.stdout)
    if missing:
        print("%d see-also names have no topic yet (listed above as notes; not an error until the volumes "
              "cover them)" % missing)
    counts = report.counts()
    summary = ", ".join("%s %d" % (rule, n) for rule, n in sorted(counts.items())) or "none"
    print("%s: %d faults (%s)" % (", ".join(v.path for v in checked), len(report.findings), summary))
    if args.times:
        last = started
        for name, at in stages:
            print("  %s: %.1f s" % (name, at - last))
            last = at
        print("  total: %.1f s" % (time.monotonic() - started))
    return 1 if report.findings else 0


def pascal_refs(topics):
    """Parameter indexes that the Pascal side may pass by reference: var/out/const (the C pointee
    size is read for these only, to compare with what Pascal passes)."""
    refs = {}
    for t in topics:
        if t.pascal:
            refs[t] = [i for i, p in enumerate(t.pascal.params) if p.mode in ("var", "out", "const", "constref")]
    return refs
