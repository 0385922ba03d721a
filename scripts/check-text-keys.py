#!/usr/bin/env python3
"""Fails when the code asks for a text that no texts file holds.

A text is found by its key at run time, so a key that no file of content/texts/ gives shows up only when something
happens to show it. This reads every `tr(...)` of src/ whose key is written out, alone or as the choices of a `? :`,
and names each key that is missing, with its file and line. Keys that the code puts together at run time (a prefix and
an id) are left to the tests that show them.

    scripts/check-text-keys.py [--stamp FILE]
"""

import argparse
import os
import re

from checks import report

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEY = re.compile(r"^([A-Za-z0-9_.-]+):", re.MULTILINE)
CALL = re.compile(r"(?<![A-Za-z0-9_])tr\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def known_keys():
    keys = set()
    folder = os.path.join(ROOT, "content", "texts")
    for name in os.listdir(folder):
        if name.endswith(".texts"):
            with open(os.path.join(folder, name), encoding="utf-8") as file:
                keys.update(KEY.findall(file.read()))
    return keys


def first_argument(text, start):
    """The text of the first argument of the call whose "(" is just before `start`."""
    depth, index, quoted = 0, start, False
    while index < len(text):
        char = text[index]
        if quoted:
            if char == "\\":
                index += 1
            elif char == '"':
                quoted = False
        elif char == '"':
            quoted = True
        elif char in "([{":
            depth += 1
        elif char in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif char == "," and depth == 0:
            break
        index += 1
    return text[start:index]


def written_keys(argument):
    """The keys that an argument writes out: a literal, or literals chosen between; none when it builds a key."""
    outside = LITERAL.sub('""', argument)
    if "+" in outside or "format" in outside or "(" in outside and "?" not in outside:
        return []
    literals = LITERAL.findall(argument)
    if "?" not in outside and outside.strip() != '""':
        return []
    return literals


def problems():
    keys = known_keys()
    for directory, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8") as file:
                text = file.read()
            for call in CALL.finditer(text):
                for key in written_keys(first_argument(text, call.end())):
                    if key not in keys:
                        line = text.count("\n", 0, call.start()) + 1
                        yield f'{os.path.relpath(path, ROOT)}:{line}: tr("{key}") names a text that no file of content/texts/ holds'


def main():
    options = argparse.ArgumentParser(description="Checks that every text that the code names exists.")
    options.add_argument("--stamp", help="a file to touch when the check passes")
    arguments = options.parse_args()
    report(list(problems()), arguments.stamp)


main()
