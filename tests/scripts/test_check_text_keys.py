#!/usr/bin/env python3
"""Runs scripts/check-text-keys.py on a small tree of its own, whose sources name their texts in each way it follows."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "scripts")

TEXTS = """\
ok: OK ~ Хорошо
got_it: Got it ~ Понятно
coin_one: coin ~ монета
coin_many: coins ~ монет
boss_1: Gravedigger ~ Могильщик
boss_2: Witch ~ Ведьма
tab_0: Common ~ Обычные
"""

# Each key that no texts file holds is named "lost_..." and stands alone on its line.
SOURCES = {
    "gui/Window.h": """\
        #pragma once
        #include <string_view>
        class Window {
        public:
            void show();
        protected:
            void hideOnTap(std::string_view button, std::string_view textKey);
            void addChoice(std::string_view button, std::string_view textKey);
        private:
            std::string text(const std::string& prefix) const;
        };
        """,
    "gui/Window.cpp": """\
        #include "gui/Window.h"
        void Window::hideOnTap(std::string_view button, std::string_view textKey) {
            content().setText(button, core::tr(textKey));
        }
        // A key handed on to another helper.
        void Window::addChoice(std::string_view button, std::string_view textKey) { hideOnTap(button, textKey); }
        std::string Window::text(const std::string& prefix) const { return core::tr(prefix + "_" + id_); }
        """,
    "gui/Card.cpp": """\
        #include "gui/Window.h"
        namespace {
        constexpr std::string_view PROMPT =
            "lost_prompt";
        std::string_view suffix(int count) { return count == 1 ? "_one" : "_four"; }
        }
        void Card::fill() {
            hideOnTap("btn", "ok");
            hideOnTap("btn",
                      "lost_plain");
            addChoice("btn",
                      "lost_handed_on");
            hideOnTap("btn", PROMPT);
            content().text("title").setColor(0);
            const auto answer = [&](std::string_view skin, const std::string& key) { return core::tr(key); };
            answer("green",
                   "lost_in_lambda");
            setText(core::tr(fmt::format("{}{}",
                                         "coin", suffix(count))));
            setText(core::tr(fmt::format("boss_{}", id_)));
            setText(core::tr("nothing_" + id_));
            const std::string key = "maybe_" + id_;
            setText(core::Localization::exists(key) ? core::tr(key) : core::tr("got_it"));
            setText(core::tr(tabs.titlePrefix + std::to_string(page)));
        }
        """,
    "gui/Tabs.h": """\
        #pragma once
        struct Tabs {
            int count;
            std::string_view titlePrefix;
        };
        """,
    "gui/Shop.h": """\
        #pragma once
        #include "gui/Tabs.h"
        constexpr Tabs TABS{.count = 1, .titlePrefix = "tab_"};
        """,
}


def lines_of(path, marker):
    with open(path, encoding="utf-8") as file:
        return [number for number, line in enumerate(file, 1) if marker in line]


class CheckTextKeysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(cls.root, "scripts"))
        for script in ("check-text-keys.py", "checks.py"):
            shutil.copy(os.path.join(SCRIPTS, script), os.path.join(cls.root, "scripts"))
        os.makedirs(os.path.join(cls.root, "content", "texts"))
        with open(os.path.join(cls.root, "content", "texts", "all.texts"), "w", encoding="utf-8") as file:
            file.write(TEXTS)
        for name, text in SOURCES.items():
            path = os.path.join(cls.root, "src", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as file:
                file.write(textwrap.dedent(text))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def run_check(self, *options):
        script = os.path.join(self.root, "scripts", "check-text-keys.py")
        return subprocess.run([sys.executable, script, *options], capture_output=True, text=True, check=False)

    def test_names_each_lost_key_where_it_is_written_however_it_reaches_tr(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 1, result.stderr)
        card = os.path.join(self.root, "src", "gui", "Card.cpp")
        expected = [
            f'error: src/gui/Card.cpp:{line}: the text "{key}" is in no file of content/texts/'
            for key in ("lost_prompt", "lost_plain", "lost_handed_on", "lost_in_lambda")
            for line in lines_of(card, f'"{key}"')
        ]
        expected.append(
            f'error: src/gui/Card.cpp:{lines_of(card, chr(34) + "coin" + chr(34))[0]}: '
            'the text "coin_four" is in no file of content/texts/'
        )
        self.assertEqual(sorted(result.stderr.splitlines()), sorted(expected))

    def test_lists_each_built_key_with_the_keys_that_it_may_take(self):
        listed = self.run_check("--list").stdout.splitlines()
        card = os.path.join(self.root, "src", "gui", "Card.cpp")
        place = lambda marker: f"src/gui/Card.cpp:{lines_of(card, marker)[0]}"
        self.assertIn(f"{place('boss_{}')}: boss_* -> boss_1 boss_2", listed)
        self.assertIn(f"{place('nothing_')}: nothing_* -> (none)", listed)
        self.assertIn(f"{place('maybe_')}: maybe_* (if it exists) -> (none)", listed)
        self.assertIn("src/gui/Shop.h:3: tab_* -> tab_0", listed)
        # The window's own `text`, which nothing outside it can call, takes no key of a clip's `text`.
        self.assertFalse([line for line in listed if "title" in line], listed)

    def test_a_built_key_that_can_take_no_text_is_noted_without_failing_on_it(self):
        noted = self.run_check().stdout.splitlines()
        card = os.path.join(self.root, "src", "gui", "Card.cpp")
        line = lines_of(card, "nothing_")[0]
        self.assertEqual(
            noted,
            [f'note: src/gui/Card.cpp:{line}: the key "nothing_*" is built of parts, '
             "and no file of content/texts/ holds one"],
        )


if __name__ == "__main__":
    unittest.main()
