#!/usr/bin/env python3
"""Fails when a benchmark that matters has become half as slow again or more, or when a kept figure has been raised
with no reason written beside it, naming it.

A time alone says more of the machine than of the code, so each benchmark is taken as a ratio to a reference workload
measured in the same run, and held against the ratio kept in benchmarks/reference-ratios.json. Each benchmark runs
several times, its repetitions shuffled among those of the others, so that a stretch of load falls on the reference as
much as on the rest; of each benchmark's repetitions the quickest counts, since load only ever adds time. So a busy
machine reads within a tenth or so of a quiet one, and the bound of half as slow again leaves room both ways: a
benchmark twice as slow fails on any machine, and one as fast as it was passes. What the benchmarks write goes to a
folder in memory (/dev/shm), since the disk's traffic from other work would show in their times. A pair, such as members added in
falling order against the same added in rising order, is held to a bound of its own.

A figure of the file may fall freely, but one that rises, a bound included, loosens the gate: each rise, in the file
as it stands against the last commit and in every commit that changed the file against its first parent, needs a
reason of its own under "raised", keyed by the benchmark's name (or "slowdown"), written in the same change. A
benchmark new to the file is no rise.

    scripts/check-benchmarks.py BUILD_FOLDER            check
    scripts/check-benchmarks.py BUILD_FOLDER --record   write the ratios of this machine into the file
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RELATIVE = "benchmarks/reference-ratios.json"
FIGURES = os.path.join(ROOT, RELATIVE)


def measure(program, names, repetitions):
    """Each benchmark's least CPU time over its repetitions, in seconds."""
    pattern = "^(" + "|".join(re.escape(name) for name in names) + ")$"
    memory = tempfile.mkdtemp(prefix="benchmarks-", dir="/dev/shm") if os.access("/dev/shm", os.W_OK) else None
    if not memory:
        print("no /dev/shm: the benchmarks write to the disk, and other work's traffic may show in their times")
    try:
        output = run_benchmarks(program, pattern, repetitions, memory)
    finally:
        if memory:
            shutil.rmtree(memory, ignore_errors=True)
    times = {}
    for benchmark in json.loads(output)["benchmarks"]:
        if benchmark.get("error_occurred"):
            sys.exit(f"benchmark {benchmark['name']} failed: {benchmark.get('error_message', '')}")
        if benchmark.get("run_type", "iteration") != "iteration":
            continue
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[benchmark["time_unit"]]
        name = benchmark.get("run_name", benchmark["name"])
        times[name] = min(times.get(name, float("inf")), benchmark["cpu_time"] * scale)
    missing = [name for name in names if name not in times]
    if missing:
        sys.exit("no such benchmark: " + ", ".join(missing))
    return times


def run_benchmarks(program, pattern, repetitions, temporary):
    """The JSON that the benchmark program writes; what it writes to files goes below `temporary` when given."""
    return subprocess.run(
        [
            program,
            f"--benchmark_filter={pattern}",
            "--benchmark_format=json",
            "--benchmark_min_time=0.1",
            f"--benchmark_repetitions={repetitions}",
            "--benchmark_enable_random_interleaving=true",
        ],
        check=True,
        capture_output=True,
        text=True,
        env=dict(os.environ, TMPDIR=temporary) if temporary else None,
    ).stdout


def bounds(figures):
    """What a rise would loosen: each kept ratio, each pair's bound and the slowdown, by the name a reason takes."""
    loosened = dict(figures.get("ratios", {}))
    loosened.update({name: pair["within"] for name, pair in figures.get("pairs", {}).items()})
    loosened["slowdown"] = figures.get("slowdown", 0)
    return loosened


def unexplained_rises(before, after, where):
    """A line for each figure that `after` holds higher than `before` without a reason new in `after`."""
    reasons_before = before.get("raised", {})
    reasons_after = after.get("raised", {})
    old = bounds(before)
    lines = []
    for name, figure in bounds(after).items():
        reason = reasons_after.get(name)
        if name in old and figure > old[name] and (not reason or reason == reasons_before.get(name)):
            lines.append(
                f"benchmark {name}: its kept figure rose from {old[name]} to {figure} in {where} with no reason "
                f'beside it; if that is meant, write why under "raised" in {RELATIVE}, keyed by "{name}"'
            )
    return lines


def git(*arguments):
    """The output of git in the repository; None when git fails, as outside a repository or past a shallow clone."""
    run = subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else None


def committed(revision):
    """The figures at `revision`; None where it has no such file."""
    text = git("show", f"{revision}:{RELATIVE}")
    return json.loads(text) if text is not None else None


def rises(current):
    """The unexplained rises of the file as it stands and along the commits that changed it. The walk ends at a
    version with no "raised", which the file held before rises needed a reason."""
    lines = []
    head = committed("HEAD")
    if head is not None and head != current:
        lines += unexplained_rises(head, current, "the file as it stands")
    for commit in (git("log", "--first-parent", "--format=%H", "--", RELATIVE) or "").split():
        after = committed(commit)
        before = committed(f"{commit}^1")
        if after is None or "raised" not in after:
            break
        if before is not None:
            lines += unexplained_rises(before, after, f"commit {commit[:10]}")
    return lines


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.join(sys.argv[1], "benchmarks")
    with open(FIGURES, encoding="utf-8") as source:
        figures = json.load(source)
    if not isinstance(figures.get("raised"), dict):
        sys.exit(f'{RELATIVE} has no "raised", where the reasons for raised figures go')
    reference = figures["reference"]
    kept = figures["ratios"]
    pairs = figures["pairs"]
    names = sorted({reference, *kept, *pairs, *(pair["of"] for pair in pairs.values())})
    times = measure(program, names, figures["repetitions"])

    ratios = {name: times[name] / times[reference] for name in kept}
    pairings = {name: times[name] / times[pair["of"]] for name, pair in pairs.items()}
    if sys.argv[2:] == ["--record"]:
        recorded = dict(figures, ratios={name: float(f"{ratio:.4g}") for name, ratio in sorted(ratios.items())})
        for line in unexplained_rises(figures, recorded, "this record"):
            print(line)
        with open(FIGURES, "w", encoding="utf-8") as out:
            json.dump(recorded, out, indent=2, ensure_ascii=False)
            out.write("\n")
        return 0

    failed = rises(figures)
    bound = figures["slowdown"]
    for name, ratio in ratios.items():
        if ratio >= bound * kept[name]:
            failed.append(
                f"benchmark {name} is {ratio / kept[name]:.2f} times as slow as its kept figure: {ratio:.4g} of "
                f"{reference} against {kept[name]}, and {bound} times is the bound"
            )
    for name, ratio in pairings.items():
        if ratio >= pairs[name]["within"]:
            failed.append(
                f"benchmark {name} takes {ratio:.1f} times the time of {pairs[name]['of']}, "
                f"more than the {pairs[name]['within']} that it may"
            )
    for line in failed:
        print(line)
    slowest = max(ratios, key=lambda name: ratios[name] / kept[name])
    print(
        f"{len(kept) + len(pairs)} benchmarks against {reference}, {figures['repetitions']} repetitions each: "
        + ("failed" if failed else f"passed; the nearest to its bound is {slowest} at "
           f"{ratios[slowest] / kept[slowest]:.2f} times its kept figure")
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
