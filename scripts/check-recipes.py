#!/usr/bin/env python3
"""Follows the recipes of docs/recipes.md on a copy of the tree, then builds it and runs the tests that they name, so
that a recipe which no longer works, or which turns a test red, fails here, naming its step.

Each recipe takes its code from the blocks of docs/recipes.md as they stand: a level (the bonus level after level 2,
and level 151 at the end of the map), a field object (the gravestone), a window (the greeting) and a language
(Dutch). All four go into one copy and one build. The copy and its build stay in the scratch folder between runs, so
that only what the recipes touch is built again, and ccache brings most of that; the first run builds everything.

    scripts/check-recipes.py [SCRATCH]     by default build/recipes
"""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RECIPES = os.path.join(ROOT, "docs", "recipes.md")
# The test programs that the recipes' steps name, and the targets that check what the build checks.
TARGETS = ["content", "check_text_keys", "check_layers", "model_tests", "gameplay_tests", "gui_tests", "tools_tests"]
TESTS = r"^(model|gameplay|gui|tools)\."


class Drift(Exception):
    """A recipe's step that cannot be followed any more."""


def blocks(section):
    """The code blocks of a section of the recipes, each without the indent of its list item."""
    with open(RECIPES, encoding="utf-8") as source:
        text = source.read()
    match = re.search(rf"^## {re.escape(section)}\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not match:
        raise Drift(f'docs/recipes.md has no section "{section}"')
    found = []
    for indent, body in re.findall(r"^( *)```[a-z]*\n(.*?)^ *```", match.group(1), re.S | re.M):
        found.append("".join(line[len(indent):] + "\n" for line in body.rstrip("\n").split("\n")))
    return found


class Tree:
    """The files of the repository as the recipes leave them: each that they edit or make, by name."""

    def __init__(self):
        self.edited = {}

    def read(self, name):
        if name not in self.edited:
            with open(os.path.join(ROOT, name), encoding="utf-8") as source:
                self.edited[name] = source.read()
        return self.edited[name]

    def write(self, name, text):
        self.edited[name] = text

    def names(self, folder):
        on_disk = os.listdir(os.path.join(ROOT, folder))
        return sorted({*on_disk, *(os.path.basename(name) for name in self.edited if os.path.dirname(name) == folder)})

    def insert(self, step, name, anchor, addition, before=False):
        """Puts `addition`, whole lines, after (or before) the line that holds `anchor`."""
        lines = self.read(name).splitlines(keepends=True)
        at = next((index for index, line in enumerate(lines) if anchor in line), None)
        if at is None:
            raise Drift(f"{step}: {name} has no line with {anchor!r}")
        lines.insert(at if before else at + 1, addition if addition.endswith("\n") else addition + "\n")
        self.write(name, "".join(lines))

    def replace(self, step, name, old, new):
        text = self.read(name)
        if old not in text:
            raise Drift(f"{step}: {name} has no {old!r}")
        self.write(name, text.replace(old, new, 1))


def indented(block, indent):
    return "".join(indent + line if line.strip() else line for line in block.splitlines(keepends=True))


def add_level(tree):
    drawing = blocks("Add a level")[0]
    tree.insert("a level, step 1", "content/tables/bonus_levels.table", "20012 | 144", "20013 | 2")
    tree.write("content/levels/bonus.levels", tree.read("content/levels/bonus.levels").rstrip("\n") + "\n\n" + drawing)
    # The level at the end of the map.
    tree.replace("a common level, step 1", "content/tables/areas.table", "| 126-150 |", "| 126-151 |")
    tree.replace("a common level, step 1", "content/tables/areas.table", "| 151-175 |", "| 152-175 |")
    area = tree.read("content/levels/area_6.levels")
    last = re.search(r"^level 151 .*$", area, re.M)
    if not last:
        raise Drift("a common level, step 2: content/levels/area_6.levels has no level 151 to renumber")
    new = 'level 151 "One more" balls=30 life=4\n  ...........\n  .2222.2222.\n  ..33...33..\n\n'
    tree.write("content/levels/area_6.levels",
               area[: last.start()] + new + area[last.start():].replace("level 151 ", "level 152 ", 1))


def add_field_object(tree):
    enum, row, declaration, definition, case, art, glyph, _ = blocks("Add a field object")
    step = "a field object, step {}".format
    tree.insert(step(1), "src/model/tables/levels/GameObjectType.h", "FREEZE_GENERATOR = 133,", indented(enum, "    "))
    tree.replace(step(1), "src/model/tables/levels/GameObjectType.h", "within(ROTATABLE_ROCKET, FREEZE_GENERATOR)",
                 "within(ROTATABLE_ROCKET, FREEZE_GENERATOR) || within(GRAVESTONE, GRAVESTONE)")
    tree.insert(step(2), "src/gameplay/level/ObjectKinds.cpp", "{FREEZE_GENERATOR,", indented(row, "        "))
    count = re.search(r"All (\d+) kinds", tree.read("src/gameplay/level/ObjectKinds.h"))
    if not count:
        raise Drift(f"{step(2)}: src/gameplay/level/ObjectKinds.h no longer counts the kinds")
    tree.replace(step(2), "src/gameplay/level/ObjectKinds.h", count.group(0), f"All {int(count.group(1)) + 1} kinds")
    # At the end of each file, inside the game's namespace rather than a file's own unnamed one.
    closing = "} // namespace rollgrave::gameplay"
    tree.insert(step(3), "src/gameplay/objects/Obstacles.h", closing, declaration + "\n", before=True)
    tree.insert(step(3), "src/gameplay/objects/Obstacles.cpp", closing, definition + "\n", before=True)
    tree.insert(step(4), "src/gameplay/objects/GameObjectFactory.cpp", "case TURNSTILE_22_4_CC:",
                indented(case, "    "))
    tree.write("content/art/field/gadgets.art", tree.read("content/art/field/gadgets.art").rstrip("\n") + "\n\n" + art)
    tree.insert(step(6), "tools/packer/levels/Glyphs.cpp", "{'T', TICKET_INGAME},", indented(glyph, "        "))
    tree.replace(step(7), "content/levels/area_1.levels", 'stars=260,500\n  ...........\n',
                 'stars=260,500\n  .....g.....\n')
    for test, count in [("tests/gameplay/field/FieldObjectsTest.cpp", "getAllTraps().size(), "),
                        ("tests/gameplay/level/LevelRecordTest.cpp", "allEditor().size(), ")]:
        found = re.search(re.escape(count) + r"(\d+)u", tree.read(test))
        if not found:
            raise Drift(f"{step(8)}: {test} no longer counts the kinds with {count!r}")
        tree.replace(step(8), test, found.group(0), f"{count}{int(found.group(1)) + 1}u")


def add_window(tree):
    art, title, header, declaration, definition, gallery, _ = blocks("Add a window")
    step = "a window, step {}".format
    tree.write("content/art/windows/greeting.art", art)
    tree.write("content/texts/general.texts", tree.read("content/texts/general.texts").rstrip("\n") + "\n" + title)
    tree.write("src/gui/windows/common/GreetingWindow.h", header)
    tree.insert(step(4), "src/model/ports/Windows.h", "virtual void showEnergy() {}", indented(declaration, "    "))
    tree.insert(step(4), "src/gui/ports/ModelWindows.h", "void showEnergy() override;",
                "    void showGreeting() override;")
    tree.insert(step(4), "src/gui/ports/ModelWindows.cpp", '#include "gui/ports/ModelWindows.h"',
                '#include "gui/windows/common/GreetingWindow.h"')
    tree.insert(step(4), "src/gui/ports/ModelWindows.cpp", "} // namespace rollgrave::gui", definition + "\n", before=True)
    # Where the model calls it is the window's own business: the check leaves the game as it plays.
    tree.insert(step(5), "tools/playtest/gallery/LevelWindows.cpp", '#include "gui/',
                '#include "gui/windows/common/GreetingWindow.h"', before=True)
    tree.insert(step(5), "tools/playtest/gallery/LevelWindows.cpp", "void addQuestions(Gallery& gallery) {",
                indented(gallery, "    "))


def add_language(tree):
    step = "a language, step {}".format
    code = "nl"
    tree.write("content/texts/languages.txt", tree.read("content/texts/languages.txt").rstrip("\n") + f"\n{code}\n")
    tree.insert(step(2), "content/versions.txt", "lang_pl.amf", f"lang_{code}.amf 1")
    for name in tree.names("content/texts"):
        if name.endswith(".texts"):
            tree.write(f"content/texts/{name}", translated(tree.read(f"content/texts/{name}"), code))


def translated(text, code):
    """Each text with more than one translation gets its English once more, at the end of its last line."""
    lines = text.split("\n")
    ends = []  # the last line of each text that has several translations
    start = None
    for index, line in enumerate(lines + [""]):
        if line.lstrip().startswith("~") and start is not None:
            continue
        if start is not None and "~" in "\n".join(lines[start:index]):
            ends.append((start, index - 1))
        start = index if re.match(r"^[A-Za-z0-9_.]+:", line) else None
        if line.startswith("# key:"):
            lines[index] = line + f" ~ {code}"
    for first, last in ends:
        english = lines[first].split(":", 1)[1].split("~")[0].strip()
        lines[last] += f" ~ {english}"
    return "\n".join(lines)


def copy_tree(tree, scratch):
    """Makes `scratch` hold the tracked files and the new ones that git does not ignore, as the recipes leave them. A
    file that is the same as in the last run is not touched, so that the build in the copy does again only what
    changed."""
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "-co", "--exclude-standard"], check=True,
                            capture_output=True).stdout.decode().split("\0")
    names = {name for name in listed if name and os.path.isfile(os.path.join(ROOT, name))} | set(tree.edited)
    for folder, _, files in os.walk(scratch):
        if os.path.relpath(folder, scratch).split(os.sep)[0] == "build":
            continue
        for file in files:
            if os.path.relpath(os.path.join(folder, file), scratch) not in names:
                os.remove(os.path.join(folder, file))
    for name in names:
        target = os.path.join(scratch, name)
        if name in tree.edited:
            content = tree.edited[name].encode("utf-8")
        else:
            with open(os.path.join(ROOT, name), "rb") as source:
                content = source.read()
        if os.path.exists(target):
            with open(target, "rb") as present:
                if present.read() == content:
                    continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(content)
        if name not in tree.edited:
            shutil.copymode(os.path.join(ROOT, name), target)


def run(step, command, cwd):
    print("+", " ".join(command), flush=True)
    if subprocess.run(command, cwd=cwd).returncode != 0:
        sys.exit(f"the recipes fail at {step}: {' '.join(command)}")


def main():
    scratch = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "recipes"))
    tree_root = os.path.join(scratch, "tree")
    tree = Tree()
    try:
        # The window's title has its translations before the language adds one to every text.
        for recipe in (add_level, add_field_object, add_window, add_language):
            recipe(tree)
    except Drift as drift:
        sys.exit(f"the recipes cannot be followed: {drift}")
    os.makedirs(tree_root, exist_ok=True)
    copy_tree(tree, tree_root)
    jobs = os.environ.get("RECIPE_JOBS", "3")
    if not os.path.exists(os.path.join(tree_root, "build", "release", "build.ninja")):
        run("configuring", ["cmake", "--preset", "release"], tree_root)
    run("the build", ["cmake", "--build", "--preset", "release", "--parallel", jobs, "--target", *TARGETS],
        tree_root)
    run("the tests", ["ctest", "--preset", "release", "-R", TESTS, "-LE", "slow", "--parallel", jobs], tree_root)
    print("the recipes for a level, a field object, a window and a language work as written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
