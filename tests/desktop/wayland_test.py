"""The program runs natively under a Wayland compositor: weston's headless backend, no X display.

wayland_test.py PROGRAM, under dbus-run-session.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from program import TIMEOUT, Program, find, states, text_of, wait_for


class Wayland(unittest.TestCase):
    def setUp(self):
        self.runtime = tempfile.mkdtemp(prefix="veltron-wayland-")  # private, as Wayland asks
        self.addCleanup(shutil.rmtree, self.runtime, ignore_errors=True)
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        self.addCleanup(self.log.close)
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        environment.pop("DISPLAY", None)
        self.compositor = subprocess.Popen(
            ["weston", "--no-config", "--backend=headless-backend.so", "--socket=wayland-veltron", "--idle-time=0"],
            env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop_compositor)
        socket = os.path.join(self.runtime, "wayland-veltron")
        wait_for(lambda: self.compositor.poll() is None and os.path.exists(socket) or self.compositor.poll() is not None,
                 "the compositor's socket")
        if self.compositor.poll() is not None:
            self.log.seek(0)
            self.fail(f"weston ended with {self.compositor.returncode}:\n{self.log.read()}")

    def stop_compositor(self):
        self.compositor.terminate()
        self.compositor.wait(TIMEOUT)

    def test_comes_up_with_the_functions_volume(self):
        # Neither an X display nor a forced platform: Qt picks Wayland from the session, as on
        # a Wayland desktop, and without X no other platform could show the window.
        program = Program(sys.argv[1], env={"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": "wayland-veltron",
                                            "XDG_SESSION_TYPE": "wayland"},
                          drop=("DISPLAY", "QT_QPA_PLATFORM"))
        self.addCleanup(program.close)
        main = program.window("Вельтрон")
        self.assertIn("checked", states(find(main, "check box", "Функции")))
        self.assertNotIn("checked", states(find(main, "check box", "Сообщения")))
        self.assertRegex(find(main, "status bar").name, r"^Всего функций: \d+$")
        self.assertTrue(text_of(find(main, "text", "Текст статьи")).startswith(" Функция _hread"))
        self.assertIsNone(program.process.poll())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
