#!/usr/bin/env python3
"""The volume checker against small fixture volumes: each fault fixture holds one fault, and the
checker reports it (and nothing else there) at its line; the clean fixtures pass."""
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")
CHECKER = os.path.join(HERE, "..", "..", "tools", "volume-check", "volume-check")
CLEAN = ["clean-functions.txt", "clean-messages.txt"]

# fixture -> the findings it must give: (line, rule, text the message contains)
EXPECTED = {
    "format-order.txt": [(22, "format", "out of alphabetical order: GetWindow after VirtualAlloc")],
    "format-parameters.txt": [(11, "format", "parameter lines uCmd, hWnd, declared hWnd, uCmd")],
    "mixed-script.txt": [(12, "format", "mixes Latin and Cyrillic letters: 'Опиcатель'")],
    "conventions.txt": [(14, "conventions", "write сочетание флагов")],
    "c-wrong-type.txt": [(8, "c", "GetWindow: does not match the SDK's declaration (any build)")],
    "c-not-in-sdk.txt": [(8, "c", "the SDK headers declare no function GetWindowFoo (any build)"),
                         (18, "modules", "user32.dll exports no GetWindowFoo")],
    "macro-call.txt": [(8, "c", "CreateWindow: a call through the macro with arguments of the declared types "
                                "does not compile (32-bit ANSI, 64-bit ANSI builds)")],
    "macro-header.txt": [(19, "c", "winuser.h does not define the macro RGB")],
    "pascal-longint.txt": [(7, "pascal", "dwSize: 4 bytes by value (integer) where the C parameter is 8 bytes")],
    "pascal-const-record.txt": [(7, "pascal", "prgbq: 4 bytes by value (record) where the C parameter is a 8-byte pointer")],
    "pascal-int64.txt": [(7, "pascal", "dwSize: Int64 where the C type is pointer-sized")],
    "aw-sentence.txt": [(4, "forms", "so Комментарии says ' Есть две формы: GetWindowTextA и GetWindowTextW.'")],
    "ansi-only.txt": [(7, "forms", "lpCmdLine: the C type LPCSTR is written PAnsiChar in Pascal, not PChar")],
    "module.txt": [(18, "modules", "gdi32.dll exports no GetWindow")],
    "message-value.txt": [(2, "messages", "WM_SETTEXT is not 0x000D in the SDK")],
    "notification-carrier.txt": [(2, "messages", "this notification code arrives in WM_COMMAND")],
    "notification-expression.txt": [(2, "messages", "the SDK writes the value as (LVN_FIRST-1)")],
    "see-also.txt": [(19, "references", "see-also name NoSuchTopic has no topic in either volume"),
                     (19, "references", "see-also name getWindowText is spelled GetWindowText in its topic")],
}

FINDING = re.compile(r"^(.*?):(\d+): (note: )?\[(\w+)\] (.*)$")


def run(*args):
    names = ["--with", os.path.join(FIXTURES, CLEAN[0]), "--with", os.path.join(FIXTURES, CLEAN[1])]
    proc = subprocess.run([sys.executable, CHECKER] + names + list(args), capture_output=True, text=True)
    findings, notes = {}, {}
    for line in proc.stdout.splitlines():
        m = FINDING.match(line)
        if m:
            target = notes if m.group(3) else findings
            target.setdefault(os.path.basename(m.group(1)), []).append((int(m.group(2)), m.group(4), m.group(5)))
    return proc, findings, notes


class FaultFixtures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        files = [os.path.join(FIXTURES, name) for name in CLEAN + sorted(EXPECTED)]
        cls.proc, cls.findings, cls.notes = run(*files)

    def test_each_fault_is_found_at_its_line_and_nothing_else(self):
        for name, expected in EXPECTED.items():
            with self.subTest(fixture=name):
                got = self.findings.get(name, [])
                for line, rule, text in expected:
                    self.assertTrue(any(g[0] == line and g[1] == rule and text in g[2] for g in got),
                                    "%s: no [%s] '%s' at line %d in %s" % (name, rule, text, line, got))
                self.assertEqual(len(got), len(expected), "%s: other findings: %s" % (name, got))

    def test_clean_fixtures_pass_every_rule(self):
        for name in CLEAN:
            self.assertEqual(self.findings.get(name, []), [], name)

    def test_a_fault_fails_the_run(self):
        self.assertEqual(self.proc.returncode, 1, self.proc.stderr)

    def test_a_name_without_a_topic_is_an_error(self):
        self.assertTrue(any("NoSuchTopic has no topic" in f[2] for f in self.findings.get("see-also.txt", [])))


class Switches(unittest.TestCase):
    def test_lenient_references_list_a_missing_topic_without_failing(self):
        proc, findings, notes = run("--no-sdk", "--lenient-references", os.path.join(FIXTURES, "see-also.txt"))
        self.assertFalse(any("NoSuchTopic" in f[2] for f in findings.get("see-also.txt", [])), proc.stdout)
        self.assertTrue(any("NoSuchTopic has no topic" in n[2] for n in notes.get("see-also.txt", [])))
        self.assertIn("1 see-also names have no topic yet", proc.stdout)

    def test_clean_volumes_exit_zero(self):
        proc, findings, _ = run("--no-sdk", *[os.path.join(FIXTURES, n) for n in CLEAN])
        self.assertEqual((proc.returncode, findings), (0, {}), proc.stdout + proc.stderr)


if __name__ == "__main__":
    unittest.main()
