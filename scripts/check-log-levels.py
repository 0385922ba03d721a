#!/usr/bin/env python3
"""Fails when a line that reports a problem is logged without a level.

Only `logW` and `logE` tell the run that something went wrong, and the tests and playtest fail on what they tell
unless it was expected; a plain `log` passes every check in silence. What a line reports is judged by where it stands
rather than by its words, since a problem can be worded in any way:

- on a branch: the body of an `if`, `else`, `catch` or `while`, braced or not, a case of a `switch`, its default
  too, and the right of `&&`, `||` or `?`, run only when something is so, and a line written only then reports that
  it is so;
- in a failure handler: the lambda handed to `then` after the one that takes the result, and a function or a lambda
  whose name says that it runs on a fault (`onLoadFailed`, `reportError`);
- an exception or an error object handed over alone.

A plain line in such a place that reports no problem (a switch, a progress line that only some runs reach) carries
`// plain:` and the reason, on the line of the call or as the comment line just above it. The words of a line count too: one that speaks of an error or a
failure is a problem wherever it stands.

    scripts/check-log-levels.py [FOLDER...]
    scripts/check-log-levels.py --fixture FILE...   each line marked `// expect: problem`, and only those, is found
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
BRANCHES = ("if", "else", "catch", "while", "switch")
# The name of a function that runs only when something has gone wrong.
FAULT_NAME = re.compile(r"error|fail|fault|broken|corrupt|invalid|refus|reject|crash|abort|timeout|timedout", re.I)


def code_only(text):
    """The text with comments and the insides of literals blanked, so that braces and calls are found where they are."""
    out = list(text)
    index = 0
    while index < len(text):
        if text.startswith("//", index):
            first, end = index, text.find("\n", index)
        elif text.startswith("/*", index):
            first, end = index, text.find("*/", index) + 2
        elif raw := re.match(r'R"([^(\s]*)\(', text[index : index + 20]):
            first, end = index + 2, text.find(")" + raw.group(1) + '"', index) + len(raw.group(1)) + 1
        elif text[index] in "\"'":
            first, end = index + 1, index + 1
            while end < len(text) and text[end] != text[index]:
                end += 2 if text[end] == "\\" else 1
        else:
            index += 1
            continue
        end = len(text) if end < first else end
        for blank in range(first, end):
            if out[blank] != "\n":
                out[blank] = " "
        index = end + 1
    return "".join(out)


def arguments(text, start):
    """The text between the parenthesis that opens at `start` and the one that closes it."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "(":
            depth += 1
        elif text[index] == ")":
            depth -= 1
            if depth == 0:
                return start + 1, index
    return start + 1, len(text)


def opening(code, position, opens, closes):
    """Where the innermost bracket of `opens` around `position` opens, or -1."""
    depth = 0
    for index in range(position - 1, -1, -1):
        if code[index] in closes:
            depth += 1
        elif code[index] in opens:
            if depth == 0:
                return index
            depth -= 1
    return -1


def word_before(code, end):
    match = re.search(r"(\w+)\s*$", code[:end])
    return match.group(1) if match else ""


def statement_start(code, position):
    """Where the statement that holds `position` begins, inside its block."""
    depth = 0
    for index in range(position - 1, -1, -1):
        char = code[index]
        if char in ")]":
            depth += 1
        elif char in "([":
            if depth == 0:
                return index + 1
            depth -= 1
        elif depth == 0 and char in ";{}":
            return index + 1
    return 0


def is_failure_handler(code, brace):
    """Whether the block at `brace` is the body of a lambda handed to `then` after its first argument."""
    head = code[:brace].rstrip()
    if head.endswith(")"):
        head = code[: opening(code, len(head) - 1, "(", ")")].rstrip()
    if re.search(r"\bmutable$", head):
        head = head[: -len("mutable")].rstrip()
    if not head.endswith("]"):
        return False
    call = opening(code, len(head), "(", ")")
    if call < 0 or word_before(code, call) != "then":
        return False
    depth = 0
    for char in code[call + 1 : len(head)]:
        depth += char in "([{"
        depth -= char in ")]}"
        if char == "," and depth == 0:
            return True
    return False


def is_conditional(code, position):
    """Whether the call at `position` stands on the right of `&&`, `||` or `?` in its statement, at its own level of
    parentheses or an outer one."""
    depth = 0
    for index in range(position - 1, -1, -1):
        char = code[index]
        if char in ")]":
            depth += 1
        elif char in "([":
            depth = max(depth - 1, 0)
        elif char in ";{}" and depth == 0:
            return False
        elif depth == 0 and (code.startswith("&&", index) or code.startswith("||", index) or char == "?"):
            return True
    return False


def function_name(code, brace):
    """The name of the function, or of the variable that holds the lambda, whose body opens at `brace`; "" for any
    other block."""
    head = code[:brace].rstrip()
    # What may stand between the parameters and the body: qualifiers and a trailing return type.
    while stripped := re.sub(r"\s*(\b(const|noexcept|override|final|mutable)|->\s*[\w:<>&*, ]+)$", "", head):
        if stripped == head:
            break
        head = stripped
    if head.endswith(")"):
        head = code[: opening(code, len(head) - 1, "(", ")")].rstrip()
    if head.endswith("]"):
        match = re.search(r"(\w+)\s*=\s*$", code[: opening(code, len(head) - 1, "[", "]")])
        return match.group(1) if match else ""
    if head == code[:brace].rstrip():
        return ""  # no parameters: no function
    name = word_before(code, len(head))
    # A member's initialiser, where the body is a constructor's, tells nothing of when it runs.
    initialiser = re.search(r"(?<!:)[:,]\s*\w+$", head)
    return "" if name in BRANCHES or name in ("for", "return") or initialiser else name


def place_of(code, position):
    """Why a call at `position` reports a problem by where it stands, or None."""
    statement = code[statement_start(code, position) : position].strip()
    if re.match(r"(else\s+)?(if|catch|while)\b|else$|(case\b[^;]*|default)\s*:", statement):
        return "on a branch"
    if is_conditional(code, position):
        return "on a branch"
    brace = opening(code, position, "{", "}")
    if brace < 0:
        return None
    head = code[:brace].rstrip()
    if head.endswith(")"):
        if word_before(code, opening(code, len(head) - 1, "(", ")")) in BRANCHES:
            return "on a branch"
    elif word_before(code, brace) in ("else", "do") or head.endswith(":"):
        # A braced case of a switch.
        return "on a branch"
    if is_failure_handler(code, brace):
        return "in a failure handler"
    while brace >= 0:
        name = function_name(code, brace)
        if FAULT_NAME.search(name):
            return f"in {name}, which runs on a fault"
        brace = opening(code, brace, "{", "}")
    return None


def findings(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    code = code_only(text)
    lines = text.split("\n")
    for match in PLAIN_CALL.finditer(code):
        number = text.count("\n", 0, match.start()) + 1
        if "// plain:" in lines[number - 1] or lines[number - 2].strip().startswith("// plain:"):
            continue
        first, last = arguments(code, match.end() - 1)
        given = text[first:last]
        if re.match(r"\s*(core::)?LogLevel::", given):
            continue  # a logger's own call, which is handed its level
        words = " ".join(literal.group(1) for literal in STRING.finditer(given))
        reason = place_of(code, match.start())
        if not reason and PROBLEM.search(words):
            reason = "in its words"
        if not reason and CAUGHT.fullmatch(given):
            reason = "as an error handed over alone"
        if reason:
            yield number, f"{os.path.relpath(path, ROOT)}:{number}: a problem logged without a level, {reason}: " + lines[
                number - 1
            ].strip()


def sources(folders):
    for folder in folders:
        for parent, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(parent, name)


def check_fixtures(paths):
    """Each fixture's marked lines against what is found in it."""
    wrong = []
    for path in paths:
        with open(path, encoding="utf-8") as source:
            marked = {number for number, line in enumerate(source.read().split("\n"), 1) if "// expect: problem" in line}
        found = {number for number, _ in findings(path)}
        wrong += [f"{path}:{number}: a problem that is not found" for number in sorted(marked - found)]
        wrong += [f"{path}:{number}: found, though it reports no problem" for number in sorted(found - marked)]
    for line in wrong:
        print(line)
    return 1 if wrong else 0


def main():
    if sys.argv[1:2] == ["--fixture"]:
        return check_fixtures(sys.argv[2:])
    found = [line for path in sources(sys.argv[1:] or [os.path.join(ROOT, "src")]) for _, line in findings(path)]
    for line in found:
        print(line)
    if found:
        print(
            f"{len(found)} problem lines have no level: write them with core::logW (a refusal or a failure outside the "
            "program that play survives) or core::logE (a fault of the program or of its data), or say after "
            "`// plain:`, on the line or just above it, why it is no problem"
        )
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
