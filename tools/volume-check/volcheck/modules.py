"""The module a topic names exports the function (or, for a macro, the function it expands to),
read from the MinGW-w64 import libraries."""
import os
import re
import subprocess

RULE = "modules"
LIBRARIES = "/usr/x86_64-w64-mingw32/lib"


# Functions that a DLL exports but MinGW-w64's import library leaves out, each with why we know.
NOT_IN_IMPORT_LIBRARIES = {
    # comctl32 version 6 exports all four subclass functions; libcomctl32.a lists three of them.
    "comctl32.dll": {"GetWindowSubclass"},
}

# Modules whose import library is not named after them: the HTML Help control's library is
# libhtmlhelp.a, and the DLL it names is hhctrl.ocx.
IMPORT_LIBRARY_OF = {"hhctrl.ocx": "htmlhelp"}


def exports(dll, cache_dir):
    """Names whose __imp_ symbol the import library defines; None without a library."""
    stem = IMPORT_LIBRARY_OF.get(dll.lower(), re.sub(r"\.(dll|drv|ocx)$", "", dll.lower()))
    lib = os.path.join(LIBRARIES, "lib%s.a" % stem)
    if not os.path.exists(lib):
        return None
    cached = os.path.join(cache_dir, "exports-%s-%d.txt" % (os.path.basename(lib), int(os.stat(lib).st_mtime)))
    if not os.path.exists(cached):
        out = subprocess.run(["x86_64-w64-mingw32-nm", "--defined-only", lib], capture_output=True, text=True).stdout
        names = sorted(set(re.findall(r" I __imp_(\S+)$", out, re.M)))
        os.makedirs(cache_dir, exist_ok=True)
        tmp = cached + ".tmp%d" % os.getpid()
        with open(tmp, "w") as f:
            f.write("\n".join(names) + "\n")
        os.replace(tmp, cached)
    return set(open(cached).read().split()) | NOT_IN_IMPORT_LIBRARIES.get(dll.lower(), set())


def expansion_names(name, macros):
    """The functions a macro topic stands for, in every build: CreateWindow -> CreateWindowExA ..."""
    found, todo, seen = set(), [name], set()
    while todo:
        current = todo.pop()
        if current in seen or len(seen) > 40:
            continue
        seen.add(current)
        for table, unicode in macros:
            resolved = table.resolve(current, unicode)
            if resolved != current:
                todo.append(resolved)
            entry = table.table.get(resolved)
            if entry and entry[0]:
                todo.extend(re.findall(r"\b([A-Za-z_]\w*)\s*\(", entry[2]))
            else:
                found.add(resolved)
    return found


def check(topics, macros, cache_dir, report):
    tables = [(m, label.endswith("UNICODE")) for label, m in macros.items()]
    cache = {}
    for t in topics:
        if not t.closing or not t.name:
            continue
        m = re.match(r"^ функция находится в файле (\S+)$", t.closing[1])
        if not m:
            continue
        dll = m.group(1)
        if dll not in cache:
            cache[dll] = exports(dll, cache_dir)
        names = cache[dll]
        if names is None:
            report.error(t.path, t.closing[0], RULE, "%s: no import library for %s (lib%s.a)"
                         % (t.name, dll, dll.rsplit(".", 1)[0]))
            continue
        candidates = {t.name, t.name + "A", t.name + "W"} | expansion_names(t.name, tables)
        if not candidates & names:
            report.error(t.path, t.closing[0], RULE, "%s: %s exports no %s" % (t.name, dll, t.name))
