#!/usr/bin/env python3
"""Fails when a line that reports a problem is logged without a level.

Only `logW` and `logE` tell the run that something went wrong, and the tests and playtest fail on what they tell
unless it was expected; a plain `log` passes every check in silence. So a plain `log` whose text speaks of an error, a
failure or something missing is taken for a problem that lost its level, and named with its file and line. A plain line
that only sounds like one carries `// plain:` and the reason on the line of the call.

    scripts/check-log-levels.py [FOLDER...]
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# A call of the plain log: `core::log(` or, inside the namespace, `log(`; not `logW(`, `x.log(`, `std::log(`.
PLAIN_CALL = re.compile(r"(?<![\w:.>])(?:core::)?log\(")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PROBLEM = re.compile(
    r"\b(error|errors|fail|fails|failed|failure|not found|wrong|warning|invalid|can't|cannot|unknown|broken|corrupt)\b"
    r"|error\b",
    re.IGNORECASE,
)

# An exception or an error object handed over alone.
CAUGHT = re.compile(r"\s*(error|exception|failure)\s*")


def arguments(text, start):
    """The text between the parenthesis that opens at `start` and the one that closes it."""
    depth = 0
    index = start
    while index < len(text):
        char = text[index]
        if char == '"':
            match = STRING.match(text, index)
            index = match.end() if match else index + 1
            continue
        if char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1 : index]
        index += 1
    return text[start + 1 :]


def findings(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    lines = text.split("\n")
    for match in PLAIN_CALL.finditer(text):
        number = text.count("\n", 0, match.start()) + 1
        if "// plain:" in lines[number - 1]:
            continue
        given = arguments(text, match.end() - 1)
        words = " ".join(literal.group(1) for literal in STRING.finditer(given))
        if PROBLEM.search(words) or CAUGHT.fullmatch(given):
            yield f"{os.path.relpath(path, ROOT)}:{number}: a problem logged without a level: {lines[number - 1].strip()}"


def main():
    folders = sys.argv[1:] or [os.path.join(ROOT, "src")]
    found = []
    for folder in folders:
        for parent, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    found.extend(findings(os.path.join(parent, name)))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} problem lines have no level: write them with core::logW (a refusal or a failure outside "
              ""
              "the program that play survives) or core::logE (a fault of the program or of its data)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
