#!/usr/bin/env python3
"""Parses every source file and every header on its own, as a build without unity units would compile it.

A unity unit lets a file lean on an include or a using of a sibling that the unit puts before it; such a file breaks
as soon as a neighbour is added, renamed or removed. This finds them: it reads the commands of a build configured by
`cmake --preset alone` (-DROLLGRAVE_UNITY=OFF, nothing built) and runs each with -fsyntax-only, which writes nothing.

Most of the time of such a parse goes on the standard and library headers that nearly every file reaches. So for each
set of compiler flags this first lists the headers of the system that each file reaches (`-M`, which only
preprocesses), then compiles the library headers that the sources name and that nine in ten files reach into one
precompiled header. A file is parsed on top of it only if it reaches every header in it by itself, so that the
precompiled header declares nothing the file would not see on its own; any other file is parsed plain. What this can
miss: a header of ours that names a standard type before its own .cpp file includes the standard header for it,
since the precompiled one is read first.

A parse that passed is remembered by what it read: its flags, the compiler, and the bytes of the file and of every
file that it reaches. The same parse of the same bytes passes again, so the next run, even from a clean clone, parses
only what changed. The record is kept beside the compiler cache's, in ROLLGRAVE_ALONE_CACHE or
~/.cache/rollgrave/compile-alone; CCACHE_DISABLE=1 turns both off. A parse that failed is never remembered.

A header is parsed as a file that includes nothing else, with the flags of a source beside it, so that each header
includes what it uses whichever file includes it first. A header that its own .cpp file includes before anything else
is parsed with that file already, and is not parsed again.

The file that opens a unity unit has nothing before it, so a unity build compiles it exactly as it stands alone; given
that build's folder as `--unity`, this leaves those files to it. `./test.sh` builds it right after.

    scripts/compile-alone.py [BUILD_DIR] [--unity UNITY_BUILD_DIR] [--jobs N]
"""

import argparse
import collections
import glob
import hashlib
import json
import os
import re
import shutil
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARES = (0.9, 0.6, 0.3)  # a library header goes into a precompiled one when this share of a flag set's files reach it
SMALLEST_SET = 8  # flag sets with fewer files than this are parsed plain: the precompiled header would cost more


def compiler_words(entry):
    """The entry's command less the cache launcher, the source and what it writes."""
    words = shlex.split(entry["command"])
    start = next(i for i, word in enumerate(words) if word.endswith(("c++", "g++", "clang++")))
    kept, skip = [], False
    for word in words[start:]:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT"):
            skip = True
        elif word not in ("-c", "-MD") and word != entry["file"]:
            kept.append(word)
    return kept


def run(words, directory):
    return subprocess.run(words, cwd=directory, capture_output=True, text=True)


def system_headers(words, source, directory):
    """Every file that `source` reaches, itself included, or None if it does not preprocess."""
    result = run(words + ["-M", source], directory)
    if result.returncode != 0:
        return None
    paths = result.stdout.replace("\\\n", " ").split()[2:]
    return {os.path.realpath(os.path.join(directory, path)) for path in paths}


class PassedParses:
    """The parses that passed before, each filed under a digest of all that it read."""

    def __init__(self):
        self.folder = None
        if os.environ.get("CCACHE_DISABLE", "") in ("", "0", "false"):
            home = os.path.join(os.path.expanduser("~"), ".cache", "rollgrave", "compile-alone")
            self.folder = os.environ.get("ROLLGRAVE_ALONE_CACHE", home)
            os.makedirs(self.folder, exist_ok=True)
        self.digests = {}

    def _digest_of_file(self, path):
        if path not in self.digests:
            with open(path, "rb") as file:
                self.digests[path] = hashlib.sha256(file.read()).hexdigest()
        return self.digests[path]

    def key(self, words, source, reached):
        """The digest of a parse of `source` with `words`, or None where it cannot be told."""
        if self.folder is None or reached is None:
            return None
        compiler = shutil.which(words[0])
        if compiler is None:
            return None
        # Paths inside the checkout are named from its root, so that a clone elsewhere finds the same parses.
        def named(text):
            return text.replace(ROOT, "@")

        state = os.stat(os.path.realpath(compiler))
        digest = hashlib.sha256(f"{os.path.realpath(compiler)} {state.st_size} {state.st_mtime_ns}\n".encode())
        digest.update(named("\0".join(words) + "\n" + os.path.realpath(source) + "\n").encode())
        try:
            for path in sorted(reached):
                digest.update(f"{named(path)} {self._digest_of_file(path)}\n".encode())
        except OSError:
            return None
        return digest.hexdigest()

    def passed(self, key):
        return key is not None and os.path.exists(os.path.join(self.folder, key[:2], key))

    def remember(self, key):
        if key is not None:
            os.makedirs(os.path.join(self.folder, key[:2]), exist_ok=True)
            with open(os.path.join(self.folder, key[:2], key), "w", encoding="utf-8"):
                pass


def named_library_headers():
    """Every `#include <...>` that a source of ours writes."""
    named = set()
    pattern = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.MULTILINE)
    for folder in ("src", "tools", "tests", "benchmarks"):
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    with open(os.path.join(directory, name), encoding="utf-8") as file:
                        named.update(pattern.findall(file.read()))
    return named


def outside_repository(path):
    return not path.startswith(ROOT + os.sep)


class Precompiled:
    """A precompiled header of library headers for the files of one set of flags, and what it stands for."""

    def __init__(self, build, words, directory, names):
        self.words = words
        digest = hashlib.sha1(" ".join(words + names).encode()).hexdigest()[:12]
        self.header = os.path.join(os.path.abspath(build), "precompiled", digest + ".h")
        os.makedirs(os.path.dirname(self.header), exist_ok=True)
        with open(self.header, "w", encoding="utf-8") as file:
            file.writelines(f"#include <{name}>\n" for name in names)
        built = run(words + ["-x", "c++-header", self.header, "-o", self.header + ".gch"], directory)
        covers = system_headers(words, self.header, directory) if built.returncode == 0 else None
        self.covers = None if covers is None else covers - {self.header}

    def serves(self, headers):
        return self.covers is not None and headers is not None and self.covers <= headers

    def words_for(self):
        return self.words + ["-include", self.header, "-Winvalid-pch"]


def precompile(build, members, named):
    """Precompiled headers for the files of one set of flags, from the fewest headers to the most."""
    words, directory = list(members[0]["words"]), members[0]["directory"]
    counts = collections.Counter(header for entry in members for header in entry["reached"] or ())
    levels = []
    for share in SHARES:
        common = {header for header, count in counts.items() if count >= share * len(members)}
        names = sorted({name for header in common for name in named if header.endswith("/" + name)})
        if names and (not levels or names != levels[-1][0]):
            levels.append((names, share))
    return members[0]["words"], [Precompiled(build, words, directory, names) for names, _ in levels]


def unit_openers(build):
    """The first file of each unity unit of a configured unity build."""
    openers = set()
    for unit in glob.glob(os.path.join(build, "**", "Unity", "unity_*.cxx"), recursive=True):
        with open(unit, encoding="utf-8") as file:
            first = re.search(r'^#include "([^"]+)"', file.read(), re.MULTILINE)
        if first:
            openers.add(os.path.realpath(first.group(1)))
    return openers


def opens_with(source, header):
    """Whether the first include of `source` names `header`."""
    with open(source, encoding="utf-8") as file:
        first = re.search(r'^\s*#\s*include\s*["<]([^">]+)[">]', file.read(), re.MULTILINE)
    return first is not None and header.endswith(os.sep + os.path.normpath(first.group(1)))


def header_entries(entries, build):
    """An entry for each header of ours that its own source does not open with: a file of one include of it, parsed
    with the flags of a source near it."""
    by_folder = collections.defaultdict(list)
    for entry in entries:
        by_folder[os.path.dirname(os.path.realpath(entry["file"]))].append(entry)
    stubs = os.path.join(os.path.abspath(build), "headers")
    os.makedirs(stubs, exist_ok=True)
    made = []
    for folder in ("src", "tools", "tests", "benchmarks"):
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                header = os.path.join(directory, name)
                near, stem = directory, os.path.splitext(header)[0]
                while near.startswith(ROOT) and not by_folder.get(near):
                    near = os.path.dirname(near)
                if not by_folder.get(near):
                    continue
                own = [entry for entry in by_folder[near] if os.path.splitext(os.path.realpath(entry["file"]))[0] == stem]
                if own and opens_with(own[0]["file"], header):
                    continue
                borrowed = (own or by_folder[near])[0]
                stub = os.path.join(stubs, hashlib.sha1(os.path.relpath(header, ROOT).encode()).hexdigest()[:16] + ".cpp")
                with open(stub, "w", encoding="utf-8") as file:
                    file.write(f'#include "{header}"\n')
                made.append({"file": stub, "directory": borrowed["directory"], "command": borrowed["command"]
                             .replace(borrowed["file"], stub), "header": os.path.relpath(header, ROOT)})
    return made


def main():
    options = argparse.ArgumentParser(description="Parses every source file on its own.")
    options.add_argument("build", nargs="?", default="build/alone", help="a build configured by `cmake --preset alone`")
    options.add_argument("--unity", help="a configured unity build that compiles the first file of each unit")
    options.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = options.parse_args()
    build, jobs = arguments.build, arguments.jobs
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    if not entries or any("/Unity/unity_" in entry["file"] for entry in entries):
        sys.exit(f"{build} is not configured with -DROLLGRAVE_UNITY=OFF")
    # What the build writes itself, such as the built-in texts, exists only once something is built.
    root = os.path.realpath(build) + os.sep
    entries = [entry for entry in entries if not os.path.realpath(entry["file"]).startswith(root)]
    total = len(entries)
    headers = header_entries(entries, build)
    if arguments.unity:
        openers = unit_openers(arguments.unity)
        if not openers:
            sys.exit(f"{arguments.unity} is not a configured unity build")
        entries = [entry for entry in entries if os.path.realpath(entry["file"]) not in openers]
    entries += headers
    for entry in entries:
        entry["words"] = tuple(word for word in compiler_words(entry) if not word.startswith("-g"))

    cache = PassedParses()

    def reach(entry):
        headers = system_headers(list(entry["words"]), entry["file"], entry["directory"])
        entry["reached"] = None if headers is None else {path for path in headers if outside_repository(path)}
        entry["key"] = cache.key(entry["words"], entry["file"], headers)

    def parse(entry):
        served = [header for header in precompiled.get(entry["words"], ()) if header.serves(entry["reached"])]
        entry["served"] = bool(served)
        words = served[-1].words_for() if served else list(entry["words"])
        result = run(words + ["-fsyntax-only", entry["file"]], entry["directory"])
        if result.returncode == 0:
            cache.remember(entry["key"])
        return entry.get("header", entry["file"]), result.returncode, result.stderr

    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(reach, entries))
        remembered = [entry for entry in entries if cache.passed(entry["key"])]
        for entry in remembered:
            entry["served"] = False
        waiting = [entry for entry in entries if not cache.passed(entry["key"])]
        sets = collections.defaultdict(list)
        for entry in waiting:
            sets[entry["words"]].append(entry)
        named = named_library_headers()
        big = [members for members in sets.values() if len(members) >= SMALLEST_SET]
        precompiled = dict(pool.map(lambda members: precompile(build, members, named), big))
        failed = []
        for name, code, errors in pool.map(parse, waiting):
            if code != 0:
                failed.append(name)
                sys.stderr.write(errors)
    shutil.rmtree(os.path.join(build, "precompiled"), ignore_errors=True)  # over a gigabyte, and of no further use
    shutil.rmtree(os.path.join(build, "headers"), ignore_errors=True)
    if failed:
        sys.exit(f"{len(failed)} of {len(entries)} files do not compile on their own:\n  " + "\n  ".join(failed))
    served = sum(entry["served"] for entry in entries)
    sources = len(entries) - len(headers)
    print(
        f"All {total} source files and {len(headers)} headers compile on their own: {len(waiting)} parsed here, {served}"
        f" of them after the library headers they reach, {len(remembered)} passed before as they stand, and"
        f" {total - sources} sources that open a unity unit left to the unity build."
    )


main()
