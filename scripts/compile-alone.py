#!/usr/bin/env python3
"""Parses every source file on its own, as a build without unity units would compile it.

A unity unit lets a file lean on an include or a using of a sibling that the unit puts before it; such a file breaks
as soon as a neighbour is added, renamed or removed. This finds them for about a third of the cost of a build file by
file: it reads the commands of a build configured by `cmake --preset alone` (-DROLLGRAVE_UNITY=OFF, nothing built)
and runs each with -fsyntax-only, which writes nothing.

    scripts/compile-alone.py [BUILD_DIR [JOBS]]
"""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_only(entry):
    """The entry's command less the cache launcher and what it writes; returns the file, the exit code, the errors."""
    words = shlex.split(entry["command"])
    start = next(i for i, word in enumerate(words) if word.endswith(("c++", "g++", "clang++")))
    kept, skip = [], False
    for word in words[start:]:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT"):
            skip = True
        elif word not in ("-c", "-MD"):
            kept.append(word)
    result = subprocess.run(kept + ["-fsyntax-only"], cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], result.returncode, result.stderr


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/alone"
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    if not entries or any("/Unity/unity_" in entry["file"] for entry in entries):
        sys.exit(f"{build} is not configured with -DROLLGRAVE_UNITY=OFF")
    failed = []
    with ThreadPoolExecutor(jobs) as pool:
        for name, code, errors in pool.map(syntax_only, entries):
            if code != 0:
                failed.append(name)
                sys.stderr.write(errors)
    if failed:
        sys.exit(f"{len(failed)} of {len(entries)} files do not compile on their own:\n  " + "\n  ".join(failed))
    print(f"All {len(entries)} files compile on their own.")


main()
