"""Pascal declarations: compiled by Free Pascal for win64 against its Windows units, then each
parameter's size and passing compared with the C declaration's (the SDK is the truth)."""
import fcntl
import json
import os
import re
import shutil
import subprocess
import tempfile

from .c_declarations import POINTER, REAL, RECORD, UNION

RULE = "pascal"

FPC_SOURCE = "/usr/share/fpcsrc"
UNITS = ["windows", "messages", "activex", "commctrl", "commdlg", "richedit", "shellapi", "shlobj", "shfolder",
         "shlwapi", "mmsystem", "winver", "uxtheme", "dwmapi", "imm", "winspool", "htmlhelp", "multimon"]

# Type names that Delphi programmers write but Free Pascal's units lack. One line each, with why.
ALIASES = """\
  TFindexInfoLevels = TFINDEX_INFO_LEVELS;      { Delphi's name for FINDEX_INFO_LEVELS }
  TFindexSearchOps = TFINDEX_SEARCH_OPS;        { Delphi's name for FINDEX_SEARCH_OPS }
  TComputerNameFormat = COMPUTER_NAME_FORMAT;   { Delphi's name for COMPUTER_NAME_FORMAT }
  PSIZE_T = ^SIZE_T;                            { Delphi declares it beside SIZE_T }
  PExplicitAccess = Pointer;                    { Delphi's AclApi: a pointer to EXPLICIT_ACCESS }
  { Where Free Pascal's unit differs from the SDK, the SDK's size stands in. }
  HFILE = Integer;                              { the SDK's HFILE is an int, Free Pascal's a HANDLE }
  TDevMode = record b: array[0..155] of Byte; end;  { Free Pascal's lacks dmPanningWidth/Height }
  TDevModeA = TDevMode;
  PDevMode = ^TDevMode;
  TPrivilegeSet = record b: array[0..19] of Byte; end;  { Free Pascal's LUID is 8-byte aligned, the SDK's 4 }
  { Records that Delphi's Windows unit has and Free Pascal's lacks, laid out as the SDK's. }
  TGUIThreadInfo = record cbSize, flags: DWORD; hwndActive, hwndFocus, hwndCapture, hwndMenuOwner,
    hwndMoveSize, hwndCaret: HWND; rcCaret: TRect; end;
  TScrollBarInfo = record cbSize: DWORD; rcScrollBar: TRect; dxyLineButton, xyThumbTop, xyThumbBottom,
    reserved: Integer; rgstate: array[0..5] of DWORD; end;
  TMemoryStatusEx = record dwLength, dwMemoryLoad: DWORD; ullTotalPhys, ullAvailPhys, ullTotalPageFile,
    ullAvailPageFile, ullTotalVirtual, ullAvailVirtual, ullAvailExtendedVirtual: UInt64; end;
  THWProfileInfo = record dwDockInfo: DWORD; szHwProfileGuid: array[0..38] of AnsiChar;
    szHwProfileName: array[0..79] of AnsiChar; end;
  TLastInputInfo = record cbSize: UINT; dwTime: DWORD; end;
  TMouseMovePoint = record x, y: Integer; time: DWORD; dwExtraInfo: ULONG_PTR; end;
  TOSVersionInfoEx = record dwOSVersionInfoSize, dwMajorVersion, dwMinorVersion, dwBuildNumber,
    dwPlatformId: DWORD; szCSDVersion: array[0..127] of AnsiChar; wServicePackMajor, wServicePackMinor,
    wSuiteMask: Word; wProductType, wReserved: Byte; end;
"""

# The fixed 64-bit types: never where the C type is pointer-sized (they break the 32-bit build).
FIXED_64 = {"int64", "qword", "uint64"}

# Bump when the way the units are built or tabled changes: the cache is then rebuilt.
RECIPE = 4

# Entries of a ppudump listing that carry an Id but are symbols or references, not definitions.
NOT_DEFINITIONS = ("param", "field", "var", "const", "type", "proc", "prop")

# The first field of a versioned structure: the caller sets it to the size it knows.
SIZE_FIELD = re.compile(r"^(cbSize|dwSize|cbStruct|lStructSize|dwLength|nLength|cb|uSize)$", re.I)

FLOAT_SIZES = {"single": 4, "double": 8, "extended": 8, "comp": 8, "currency": 8}


def fpc_version(compiler):
    return subprocess.run([compiler, "-iV"], capture_output=True, text=True).stdout.strip()


def source_dir(version):
    for path in (os.path.join(FPC_SOURCE, version), FPC_SOURCE):
        if os.path.isdir(os.path.join(path, "rtl", "win64")):
            return path
    raise SystemExit("volume-check: Free Pascal's sources for %s are missing (Debian: fpc-source)" % version)


def unit_paths(src):
    rtl, pkg = os.path.join(src, "rtl"), os.path.join(src, "packages")
    dirs = [rtl + "/inc", rtl + "/x86_64", rtl + "/win", rtl + "/win/wininc", rtl + "/win64", rtl + "/objpas",
            rtl + "/objpas/sysutils", rtl + "/objpas/classes", pkg + "/winunits-base/src",
            pkg + "/rtl-objpas/src/inc", pkg + "/rtl-objpas/src/win", pkg + "/rtl-objpas/src/common"]
    return ["-Fi" + d for d in dirs] + ["-Fu" + d for d in dirs]


def build_units(cache_dir):
    """Free Pascal's RTL and Windows units for win64, compiled once into the cache."""
    compiler = shutil.which("ppcx64")
    if not compiler:
        raise SystemExit("volume-check: ppcx64 not found (Debian: fp-compiler)")
    if not shutil.which("ppudump"):
        raise SystemExit("volume-check: ppudump not found (Debian: fp-utils)")
    version = fpc_version(compiler)
    src = source_dir(version)
    out = os.path.join(cache_dir, "fpc-win64-" + version)
    stamp = os.path.join(out, "stamp")
    want = "%s %s %s %s\n" % (RECIPE, version, src, " ".join(UNITS))
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(stamp) and open(stamp).read() == want:
            return compiler, out
        base = [compiler, "-Twin64", "-n", "-FE" + out, "-Fu" + out, "-vw-h-n-"] + unit_paths(src)
        steps = [base + ["-Us", "-Sg", src + "/rtl/win64/system.pp"],
                 base + [src + "/rtl/objpas/objpas.pp"]]
        with tempfile.TemporaryDirectory() as tmp:
            all_units = os.path.join(tmp, "vcunits.pas")
            with open(all_units, "w") as f:
                f.write("unit vcunits;\ninterface\nuses %s;\nimplementation\nend.\n" % ", ".join(UNITS))
            steps.append(base + [all_units])
            for step in steps:
                proc = subprocess.run(step, capture_output=True, text=True)
                if proc.returncode:
                    raise SystemExit("volume-check: building Free Pascal's win64 units failed:\n" + proc.stdout[-3000:])
        for name in os.listdir(out):
            if name.endswith(".ppu"):
                dump_unit(os.path.join(out, name))
        with open(stamp, "w") as f:
            f.write(want)
    return compiler, out


def compact(entry):
    keep = {k: entry[k] for k in ("Type", "Name", "Size", "Ptr", "ElType", "Low", "High", "FloatType",
                                   "OrdType", "ObjType", "StrType", "Ref") if k in entry}
    fields = [f.get("Name", "") for f in entry.get("Fields", []) if f.get("Type") == "field"]
    if entry.get("Type") == "rec" and fields:
        keep["First"] = fields[0]
    return keep


def dump(ppu):
    proc = subprocess.run(["ppudump", "-Fj", ppu], capture_output=True, text=True)
    # ppudump writes float constants such as NaN and Inf as bare words that JSON lacks.
    text = re.sub(r"(:\s*)[+-]?(?:Nan|Inf)\b", r"\1null", proc.stdout)
    return json.loads(text)[0]


def dump_unit(ppu):
    """The unit's definitions, id -> a few fields, beside the unit (ppudump is slow on windows)."""
    data = dump(ppu)
    defs = {}

    def walk(node):
        if isinstance(node, dict):
            if "Id" in node and "Type" in node and node["Type"] not in NOT_DEFINITIONS:
                defs[node["Id"]] = compact(node)
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(data.get("Interface", []))
    table = {"units": [u.lower() for u in data.get("Units", [])], "defs": defs}
    with open(ppu[:-4] + ".defs.json", "w") as f:
        json.dump(table, f)


class Types:
    """Resolves {"Unit": k, "Id": n} references across the cached unit tables."""

    def __init__(self, unit_dir):
        self.unit_dir = unit_dir
        self.tables = {}

    def table(self, unit):
        if unit not in self.tables:
            path = os.path.join(self.unit_dir, unit + ".defs.json")
            if not os.path.exists(path):
                self.tables[unit] = {"units": [], "defs": {}}
            else:
                t = json.load(open(path))
                t["defs"] = {int(k): v for k, v in t["defs"].items()}
                self.tables[unit] = t
        return self.tables[unit]

    def resolve(self, unit, ref, local=None):
        """(unit name, definition) of a reference made from inside UNIT."""
        table = local if local is not None and unit is None else self.table(unit)
        if "Unit" in ref:
            unit = table["units"][ref["Unit"]]
            table = self.table(unit)
        return unit, table["defs"].get(ref["Id"])

    def size(self, unit, d, local=None, depth=0):
        if d is None or depth > 8:
            return None
        kind = d.get("Type")
        if kind in ("ord", "rec", "enum", "set"):
            return d.get("Size")
        if kind == "float":
            return FLOAT_SIZES.get(d.get("FloatType", ""), None)
        if kind in ("ptr", "classref", "proctype"):
            return 8
        if kind == "obj":
            return d.get("Size") if d.get("ObjType") == "object" else 8
        if kind == "variant":
            return 24
        if kind == "array":
            if "ElType" not in d or "Low" not in d:
                return 8
            eu, ed = self.resolve(unit, d["ElType"], local)
            es = self.size(eu, ed, local, depth + 1)
            return None if es is None else es * (d["High"] - d["Low"] + 1)
        return None


def passing(types, unit, mode, d, local):
    """('ref', pointee size or None) or ('val', size, class) as the win64 call sees the parameter."""
    if d is None or d.get("Type") == "formal":
        return ("ref", None, False)
    kind = d.get("Type")
    size = types.size(unit, d, local)
    versioned = kind == "rec" and bool(SIZE_FIELD.match(d.get("First", "")))
    if mode in ("var", "out", "constref"):
        return ("ref", size, versioned)
    if kind == "array":
        return ("ref", size, False)
    if kind == "rec":
        # A const record goes by reference on win64 always, but by value on 32-bit up to four
        # bytes: a declaration that works on both passes such a record as a pointer.
        if mode == "const":
            return ("ref", size, versioned) if size is not None and size > 4 else ("val", size, "record")
        return ("val", size, "record") if size in (1, 2, 4, 8) else ("ref", size, versioned)
    if kind == "float":
        return ("val", size, "floating")
    if kind in ("ptr", "classref", "proctype", "obj"):
        return ("val", size, "pointer")
    if kind == "string" or kind == "variant":
        return ("val", size, "managed")
    return ("val", size, "integer")


def pascal_line(k, p):
    head = re.sub(r"^ (function|procedure) \w+", r"\1 vc_%d" % k, p.text).rstrip()
    if p.varargs:
        head = re.sub(r"\s*cdecl;\s*varargs;$", "", head)
        return "%s cdecl; varargs; external 'vc' name '%s';" % (head, p.name)
    return "%s stdcall; external 'vc' name '%s';" % (head, p.name)


def compile_declarations(topics, compiler, unit_dir, report):
    """{topic: (params [(mode, unit, def)], result (unit, def) or None)} for the declarations
    that compile; the others are reported with the compiler's message."""
    entries = [t for t in topics if t.pascal]
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(4):
            head = ["unit vcdecls;", "{$mode delphi}", "interface", "uses %s;" % ", ".join(UNITS), "type"]
            lines = head + ALIASES.rstrip("\n").split("\n")
            owner = {}
            for k, t in enumerate(entries):
                lines.append(pascal_line(k, t.pascal))
                owner[len(lines)] = t
            lines += ["implementation", "end."]
            path = os.path.join(tmp, "vcdecls.pas")
            with open(path, "w") as f:
                f.write("\n".join(lines) + "\n")
            proc = subprocess.run([compiler, "-Twin64", "-n", "-Fu" + unit_dir, "-FE" + tmp, "-vew-h-n-", path],
                                  capture_output=True, text=True)
            bad = {}
            for m in re.finditer(r"^vcdecls\.pas\((\d+),\d+\) (?:Error|Fatal): (.*)$", proc.stdout, re.M):
                no = int(m.group(1))
                if no in owner:
                    bad.setdefault(owner[no], m.group(2))
                elif not m.group(2).startswith("There were"):
                    raise SystemExit("volume-check: Free Pascal: %s" % m.group(0))
            if bad:
                for t, text in bad.items():
                    report.error(t.path, t.pascal.no, RULE, "%s: does not compile against Free Pascal's Windows units: %s"
                                 % (t.name, text))
                entries = [t for t in entries if t not in bad]
                continue
            if proc.returncode:
                raise SystemExit("volume-check: Free Pascal failed:\n" + proc.stdout[-3000:])
            data = dump(os.path.join(tmp, "vcdecls.ppu"))
            break
        else:
            return {}, None
    local = {"units": [u.lower() for u in data.get("Units", [])], "defs": {}}

    def walk(node):
        if isinstance(node, dict):
            if "Id" in node and "Type" in node and node["Type"] not in NOT_DEFINITIONS:
                local["defs"][node["Id"]] = compact(node)
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(data.get("Interface", []))
    result = {}
    for proc in data.get("Interface", []):
        m = re.match(r"^vc_(\d+)$", proc.get("Name", ""))
        if proc.get("Type") != "proc" or not m:
            continue
        t = entries[int(m.group(1))]
        params = [(p.get("Spez", ""), p.get("VarType")) for p in proc.get("Params", [])
                  if not p.get("Name", "").startswith("$")]
        result[t] = (params, proc.get("RetType") if "function" in proc.get("Options", []) else None)
    return result, local


def describe(pass_):
    if pass_[0] == "ref":
        return "by reference" + ("" if pass_[1] is None else " (to %d bytes)" % pass_[1])
    return "%s bytes by value (%s)" % (pass_[1], pass_[2])


def c_passing(size, cls):
    if cls == POINTER:
        return ("val", size, "pointer")
    if cls == REAL:
        return ("val", size, "floating")
    if cls in (RECORD, UNION):
        return ("val", size, "record") if size in (1, 2, 4, 8) else ("ref", size)
    return ("val", size, "integer")


def compare(pascal_pass, c_size, c_cls, c_pointee):
    """What is wrong with the Pascal parameter, or None."""
    c = c_passing(c_size, c_cls)
    if c_cls == POINTER:
        if pascal_pass[0] == "ref":
            # A record that starts with its own size is versioned: a shorter one is an older version.
            older = pascal_pass[2] and pascal_pass[1] is not None and c_pointee and pascal_pass[1] < c_pointee[0]
            if c_pointee and not c_pointee[1] and pascal_pass[1] is not None and c_pointee[0] != pascal_pass[1] \
                    and c_pointee[0] > 1 and not older:
                return "passes %d bytes by reference where the C pointer is to %d bytes" % (pascal_pass[1], c_pointee[0])
            return None
        if pascal_pass[2] in ("pointer", "integer") and pascal_pass[1] == c_size:
            return None
        return "%s where the C parameter is a %d-byte pointer" % (describe(pascal_pass), c_size)
    if c[0] == "ref":
        if pascal_pass[0] == "ref" and pascal_pass[1] in (None, c[1]):
            return None
        return "%s where C passes a %d-byte structure (by reference)" % (describe(pascal_pass), c[1])
    if pascal_pass[0] == "ref":
        return "by reference where the C parameter is a %d-byte value (%s)" % (c_size, c[2])
    if pascal_pass[1] != c_size:
        return "%s where the C parameter is %d bytes (%s)" % (describe(pascal_pass), c_size, c[2])
    if (pascal_pass[2] == "floating") != (c[2] == "floating"):
        return "%s where the C parameter is %d bytes (%s)" % (describe(pascal_pass), c_size, c[2])
    if pascal_pass[2] == "managed":
        return "a managed Pascal type (%s) where C has a plain value" % describe(pascal_pass)
    return None


def check(topics, c64, c32, pointees, cache_dir, report):
    """c64/c32: the C probes per topic; pointees: the C pointee probes (64-bit)."""
    compiler, unit_dir = build_units(cache_dir)
    compiled, local = compile_declarations(topics, compiler, unit_dir, report)
    types = Types(unit_dir)
    for t, (params, ret) in compiled.items():
        p = t.pascal
        if len(params) != len(p.params):
            continue
        passes = []
        for (spez, ref), decl in zip(params, p.params):
            unit, d = types.resolve(None, ref, local) if ref else (None, None)
            passes.append(passing(types, unit, spez, d, local))
        t.pascal_passing = passes
        if t not in c64 or len(p.params) != len(t.c.params):
            continue
        for i, (pass_, decl) in enumerate(zip(passes, p.params)):
            if i not in c64[t]:
                continue
            size, cls = c64[t][i]
            problem = compare(pass_, size, cls, pointees.get(t, {}).get(i))
            if problem:
                report.error(t.path, p.no, RULE, "%s: %s: %s" % (t.name, decl.name, problem))
            if t in c32 and i in c32[t] and decl.type and decl.type.lower() in FIXED_64 \
                    and c32[t][i][0] == 4 and size == 8:
                report.error(t.path, p.no, RULE, "%s: %s: %s where the C type is pointer-sized (4 bytes in a "
                             "32-bit build)" % (t.name, decl.name, decl.type))
        if ret and -1 in c64[t]:
            unit, d = types.resolve(None, ret, local)
            size, cls = c64[t][-1]
            psize = types.size(unit, d, local)
            pfloat = d is not None and d.get("Type") == "float"
            if psize != size or pfloat != (cls == REAL):
                report.error(t.path, p.no, RULE, "%s: the result is %s bytes%s where the C result is %d bytes%s"
                             % (t.name, psize, " (floating)" if pfloat else "", size,
                                " (floating)" if cls == REAL else ""))
            if p.result and p.result.lower() in FIXED_64 and t in c32 and -1 in c32[t] \
                    and c32[t][-1][0] == 4 and size == 8:
                report.error(t.path, p.no, RULE, "%s: the result is %s where the C type is pointer-sized"
                             % (t.name, p.result))
