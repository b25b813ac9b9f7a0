"""The MinGW-w64 Windows headers: the four builds, batch compilation, the macro tables."""
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import tempfile

INCLUDE = "/usr/x86_64-w64-mingw32/include"

# Windows 10 as the target, so that the newer prototypes are visible; then every header family
# that the volumes describe.
PROLOGUE = """\
#define _WIN32_WINNT 0x0A00
#define WINVER 0x0A00
#define _WIN32_IE 0x0A00
#define NTDDI_VERSION 0x0A000006
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <knownfolders.h>
#include <winver.h>
#include <tlhelp32.h>
#include <psapi.h>
#include <uxtheme.h>
#include <dwmapi.h>
#include <imm.h>
#include <wtsapi32.h>
#include <winspool.h>
#include <oleacc.h>
#include <htmlhelp.h>
#include <dbt.h>
#include <winsvc.h>
#include <sddl.h>
#include <aclapi.h>
#include <userenv.h>
#include <mmsystem.h>
#include <dde.h>
#include <ddeml.h>
#include <lzexpand.h>
#include <winnetwk.h>
#include <shellscalingapi.h>
#include <powrprof.h>
#include <usp10.h>
#define SECURITY_WIN32
#include <secext.h>
"""


class Build:
    def __init__(self, arch, unicode):
        self.arch = arch              # "x86_64" or "i686"
        self.unicode = unicode
        self.compiler = "%s-w64-mingw32-gcc" % arch
        self.defines = ["-DUNICODE", "-D_UNICODE"] if unicode else []
        self.label = "%s %s" % ("64-bit" if arch == "x86_64" else "32-bit", "UNICODE" if unicode else "ANSI")


BUILDS = [Build("i686", False), Build("i686", True), Build("x86_64", False), Build("x86_64", True)]
X64 = BUILDS[2]
I686 = BUILDS[0]


def require_compilers():
    missing = [b.compiler for b in BUILDS if not shutil.which(b.compiler)]
    if missing:
        raise SystemExit("volume-check: %s not found (Debian: gcc-mingw-w64-i686, gcc-mingw-w64-x86-64)"
                         % ", ".join(sorted(set(missing))))


class Result:
    def __init__(self, errors, warnings, output):
        self.errors = errors          # line -> [message] for the source's own lines
        self.warnings = warnings      # line -> [message]
        self.output = output          # the assembly for -S, the preprocessed text for -E


def run(build, source, mode="-fsyntax-only", extra=()):
    """Compiles one translation unit; diagnostics by line of the source."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "unit.c")
        with open(path, "w") as f:
            f.write(source)
        out = os.path.join(tmp, "unit.out")
        cmd = [build.compiler, mode, "-std=gnu11", "-ftrack-macro-expansion=0", "-fmax-errors=0",
               "-fno-diagnostics-show-caret", "-Wno-attributes"] + build.defines + list(extra) + [path]
        if mode != "-fsyntax-only":
            cmd += ["-o", out]
        proc = subprocess.run(cmd, capture_output=True, text=True)
        output = open(out, encoding="utf-8", errors="replace").read() if os.path.exists(out) else ""
    errors, warnings = {}, {}
    for m in re.finditer(r"^%s:(\d+):\d+: (error|warning): (.*)$" % re.escape(path), proc.stderr, re.M):
        (errors if m.group(2) == "error" else warnings).setdefault(int(m.group(1)), []).append(m.group(3))
    if proc.returncode and not errors:
        errors[0] = [proc.stderr.strip()[-2000:] or "the compiler failed"]
    return Result(errors, warnings, output)


def run_all(jobs):
    """Runs [(build, source, mode, extra)] two at a time (the machines have two cores)."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        return list(pool.map(lambda job: run(*job), jobs))


def prologue_lines():
    return PROLOGUE.count("\n")


class Macros:
    """The macros one build sees: name -> (function-like, parameters, body)."""

    def __init__(self, text):
        self.table = {}
        for m in re.finditer(r"^#define ([A-Za-z_][A-Za-z0-9_]*)(\(([^)]*)\))?[ \t]*(.*)$", text, re.M):
            self.table[m.group(1)] = (m.group(2) is not None, m.group(3), m.group(4).strip())

    def body(self, name):
        entry = self.table.get(name)
        return entry[2] if entry and not entry[0] else None

    def resolve(self, name, unicode):
        """The name after the object-like aliases (GetWindowLongPtr -> GetWindowLongPtrA ...)."""
        return self.aliases(name, unicode)[-1]

    def aliases(self, name, unicode):
        """The name and every object-like alias it passes through, in order."""
        chain = [name]
        for _ in range(6):
            entry = self.table.get(name)
            if not entry or entry[0]:
                break
            m = re.match(r"^(?:__MINGW_NAME_AW\((\w+)\)|__MINGW_NAME_UAW\((\w+)\)|(\w+))$", entry[2])
            if not m:
                break
            if m.group(1):
                name = m.group(1) + ("W" if unicode else "A")
            elif m.group(2):
                name = m.group(2) + ("_W" if unicode else "_A")
            else:
                name = m.group(3)
            chain.append(name)
        return chain

    def function_like(self, name):
        entry = self.table.get(name)
        return bool(entry and entry[0])


def cache_key(*parts):
    h = hashlib.sha1()
    for part in parts:
        h.update(repr(part).encode())
    return h.hexdigest()[:16]


def compiler_identity(build):
    path = shutil.which(build.compiler) or build.compiler
    st = os.stat(os.path.realpath(path))
    return (path, st.st_mtime, os.stat(INCLUDE + "/windows.h").st_mtime if os.path.exists(INCLUDE) else 0)


def macros(cache_dir):
    """Macros per build, from the preprocessor's -dM listing; cached beside the other tables."""
    result, jobs, paths = {}, [], {}
    for build in BUILDS:
        key = cache_key(PROLOGUE, build.compiler, build.defines, compiler_identity(build))
        path = os.path.join(cache_dir, "macros-%s-%s.txt" % (build.arch, key))
        paths[build.label] = path
        if os.path.exists(path):
            result[build.label] = Macros(open(path, encoding="utf-8", errors="replace").read())
        else:
            jobs.append((build, PROLOGUE, "-E", ["-dM"]))
    for job, res in zip(jobs, run_all(jobs)):
        build = job[0]
        if res.errors:
            raise SystemExit("volume-check: the SDK headers do not compile (%s): %s" % (build.label, res.errors))
        os.makedirs(cache_dir, exist_ok=True)
        tmp = paths[build.label] + ".tmp%d" % os.getpid()
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(res.output)
        os.replace(tmp, paths[build.label])
        result[build.label] = Macros(res.output)
    return result


def header_defines(header, name):
    """True where the SDK header NAME.h itself defines the macro."""
    for base in (INCLUDE, "/usr/i686-w64-mingw32/include"):
        path = os.path.join(base, header)
        if os.path.exists(path):
            text = open(path, encoding="utf-8", errors="replace").read()
            return re.search(r"^\s*#\s*define\s+%s\b" % re.escape(name), text, re.M) is not None
    return False
