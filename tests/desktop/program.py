"""The program as a screen reader sees it: started with the AT-SPI bridge on, read through pyatspi.

Run under dbus-run-session, so that the accessibility bus belongs to the test alone.
"""
import os
import subprocess
import time

import pyatspi

TIMEOUT = 60  # seconds; generous for a loaded machine, never waited out when things work


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls `condition` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the object may be gone or not yet exported
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    """The objects of `node` that are on screen, `node` included."""
    return [n for n in walk(node) if "showing" in states(n)]


def find(node, role, name=None):
    for n in walk(node):
        if n.getRoleName() == role and (name is None or n.name == name):
            return n
    return None


def press(node):
    """Runs the object's own action: a button's press, a check box's toggle."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "Toggle"):
            return action.doAction(i)
    raise AssertionError(f"{node.getRoleName()} {node.name!r} cannot be pressed")


def click(node):
    """A real mouse click in the middle of `node` (X11 only)."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True, timeout=TIMEOUT)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Program:
    """The program started with `env` added to the environment, and its application object."""

    def __init__(self, path, env=None, drop=()):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        for name in drop:
            environment.pop(name, None)
        self.process = subprocess.Popen([path], env=environment)
        self.app = wait_for(self._application, "the program on the accessibility bus")

    def _application(self):
        if self.process.poll() is not None:
            raise SystemExit(f"the program ended with {self.process.returncode} before it came up")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        return None

    def window(self, name):
        return wait_for(lambda: next((w for w in self.app if w is not None and w.name == name and "showing" in states(w)), None),
                        f"the window {name!r}")

    def close(self):
        self.process.terminate()
        self.process.wait(TIMEOUT)
