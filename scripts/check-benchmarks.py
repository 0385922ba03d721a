#!/usr/bin/env python3
"""Fails when a benchmark that matters has become twice as slow or more, naming it.

A time alone says more of the machine than of the code, so each benchmark is taken as a ratio to a reference workload
measured in the same run, and held against the ratio kept in benchmarks/reference-ratios.json. Of several runs the
least ratio counts, since load only ever adds time: a machine whose every core is busy passes, and a real slowdown
shows in every run. A pair, such as members added in falling order against the same added in rising order, is held
to a bound of its own.

    scripts/check-benchmarks.py BUILD_FOLDER            check
    scripts/check-benchmarks.py BUILD_FOLDER --record   write the ratios of this machine into the file
"""

import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIGURES = os.path.join(ROOT, "benchmarks", "reference-ratios.json")


def measure(program, names, runs):
    """For each run, each benchmark's CPU time in the run's unit-free seconds."""
    pattern = "^(" + "|".join(re.escape(name) for name in names) + ")$"
    measured = []
    for _ in range(runs):
        output = subprocess.run(
            [program, f"--benchmark_filter={pattern}", "--benchmark_format=json", "--benchmark_min_time=0.2"],
            check=True,
            capture_output=True,
            text=True,
        ).stdout
        times = {}
        for benchmark in json.loads(output)["benchmarks"]:
            if benchmark.get("error_occurred"):
                sys.exit(f"benchmark {benchmark['name']} failed: {benchmark.get('error_message', '')}")
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[benchmark["time_unit"]]
            times[benchmark["name"]] = benchmark["cpu_time"] * scale
        missing = [name for name in names if name not in times]
        if missing:
            sys.exit("no such benchmark: " + ", ".join(missing))
        measured.append(times)
    return measured


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.join(sys.argv[1], "benchmarks")
    with open(FIGURES, encoding="utf-8") as source:
        figures = json.load(source)
    reference = figures["reference"]
    kept = figures["ratios"]
    pairs = figures["pairs"]
    names = sorted({reference, *kept, *pairs, *(pair["of"] for pair in pairs.values())})
    runs = measure(program, names, figures["runs"])

    ratios = {name: min(run[name] / run[reference] for run in runs) for name in kept}
    pairings = {name: min(run[name] / run[pair["of"]] for run in runs) for name, pair in pairs.items()}
    if sys.argv[2:] == ["--record"]:
        figures["ratios"] = {name: float(f"{ratio:.4g}") for name, ratio in sorted(ratios.items())}
        with open(FIGURES, "w", encoding="utf-8") as out:
            json.dump(figures, out, indent=2)
            out.write("\n")
        return 0

    failed = []
    bound = figures["slowdown"]
    for name, ratio in ratios.items():
        if ratio >= bound * kept[name]:
            failed.append(
                f"benchmark {name} is {ratio / kept[name]:.1f} times as slow as its kept figure: {ratio:.4f} of "
                f"{reference} against {kept[name]}"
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
        f"{len(kept) + len(pairs)} benchmarks against {reference} over {len(runs)} runs: "
        + ("failed" if failed else f"passed; the nearest to its bound is {slowest} at "
           f"{ratios[slowest] / kept[slowest]:.2f} times its kept figure")
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
