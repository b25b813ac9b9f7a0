"""Every control of the running program has a name a screen reader can speak.

accessibility_test.py PROGRAM, under Xvfb and dbus-run-session.
"""
import re
import sys
import unittest

from program import Program, click, find, press, showing, states, text_of, wait_for

# Roles a screen reader announces as something the user can read or operate.
# (A split pane and fillers only hold other objects.)
CONTROLS = {"push button", "check box", "radio button", "text", "list", "tree", "page tab", "page tab list",
            "status bar", "tool bar", "label", "frame", "dialog", "unknown", "combo box"}


class Accessibility(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = Program(sys.argv[1])
        cls.main = cls.program.window("Вельтрон")

    @classmethod
    def tearDownClass(cls):
        cls.program.close()

    def assertNamed(self, window):
        for node in showing(window):
            role = node.getRoleName()
            if role == "separator":
                self.assertEqual(node.name, "", "a separator is not announced")
            elif role in CONTROLS:
                self.assertTrue(node.name.strip(), f"a {role} without a name in {window.name!r}")

    def test_main_window_controls_are_named(self):
        expected = [  # role, name, description
            ("tool bar", "Панель инструментов", None),
            ("check box", "Функции", "F2"),
            ("check box", "Сообщения", "F3"),
            ("push button", "Назад", "F6"),
            ("push button", "Вперед", "F7"),
            ("push button", "Уменьшить шрифт", None),
            ("push button", "Увеличить шрифт", None),
            ("push button", "Копировать в буфер обмена", "Ctrl+C"),
            ("push button", "Поиск", "Ctrl+F"),
            ("push button", "Помощь", "F1"),
            ("push button", "О программе", None),
            ("tree", "Содержание", None),
            ("text", "Текст статьи", None),
            ("page tab", "Содержание", None),
            ("page tab", "Указатель", None),
        ]
        for role, name, description in expected:
            with self.subTest(name=name):
                node = find(self.main, role, name)
                self.assertIsNotNone(node, f"no {role} {name!r}")
                if description is not None:
                    self.assertEqual(node.description, description)
        self.assertNamed(self.main)
        separators = [n for n in showing(self.main) if n.getRoleName() == "separator"]
        self.assertEqual(len(separators), 6)
        toolbar = find(self.main, "tool bar")
        self.assertEqual(sorted({n.getRoleName() for n in showing(toolbar)}),
                         ["check box", "push button", "separator", "tool bar"])
        self.assertTrue(text_of(find(self.main, "text", "Текст статьи")).startswith(" Функция "))

    def test_index_page_controls_are_named(self):
        click(find(self.main, "page tab", "Указатель"))
        wait_for(lambda: "showing" in states(find(self.main, "list", "Указатель")), "the index page")
        self.assertIsNotNone(find(self.main, "text", "Быстрый поиск по указателю"))
        self.assertNamed(self.main)
        click(find(self.main, "page tab", "Содержание"))
        wait_for(lambda: "showing" in states(find(self.main, "tree", "Содержание")), "the contents page")

    def test_volume_buttons_toggle_and_the_status_bar_speaks_its_text(self):
        functions = find(self.main, "check box", "Функции")
        messages = find(self.main, "check box", "Сообщения")
        bar = find(self.main, "status bar")
        # Qt 6.4 has no AT-SPI toggle-button role: a two-state button is a check box whose
        # "checked" state says which volume is shown.
        self.assertIn("checked", states(functions))
        self.assertNotIn("checked", states(messages))
        self.assertRegex(bar.name, r"^Всего функций: \d+$")
        press(messages)
        wait_for(lambda: "checked" in states(messages), "the Messages volume")
        self.assertNotIn("checked", states(functions))
        wait_for(lambda: re.match(r"^Всего сообщений: \d+$", bar.name), "the status bar's new text")
        press(functions)
        wait_for(lambda: "checked" in states(functions), "the Functions volume")
        wait_for(lambda: bar.name.startswith("Всего функций:"), "the status bar's text")

    def test_find_dialog_and_about_window_are_named(self):
        press(find(self.main, "push button", "Поиск"))
        dialog = self.program.window("Найти")
        self.assertIsNotNone(find(dialog, "text", "Найти:"))
        for name in ("Найти далее", "Отмена"):
            self.assertIsNotNone(find(dialog, "push button", name), name)
        self.assertNamed(dialog)
        press(find(dialog, "push button", "Отмена"))
        wait_for(lambda: "showing" not in states(dialog), "the find dialog to close")

        # A click, as the window runs modally and would hold up the press action's reply.
        click(find(self.main, "push button", "О программе"))
        about = self.program.window("О программе")
        try:
            self.assertNamed(about)
        finally:
            press(find(about, "push button", "OK"))
            wait_for(lambda: "showing" not in states(about), "the About window to close")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
