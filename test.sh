#!/usr/bin/env bash
# Installs what is missing, checks the formatting and that each source compiles on its own, and runs the tests
# optimised and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
find src tools tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

# Each source file must compile without the siblings of its unity unit, and each header with nothing before it; this
# parses each one alone, except the first file of each unit, which the release build below compiles as it stands.
[[ -f build/alone/compile_commands.json ]] || cmake --preset alone >/dev/null
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
scripts/compile-alone.py build/alone --unity build/release

build release
ctest --preset release --parallel "$(nproc)"
scripts/repeat-tests.sh build/release

# The benchmarks that matter, each as a ratio to a reference workload of the same run, against the figures kept in
# benchmarks/reference-ratios.json: half as slow again or more fails, naming the benchmark, and so does a kept figure
# raised with no reason beside it. About half a minute.
scripts/check-benchmarks.py build/release

# The recipes of docs/recipes.md (a level, a field object, a window, a language), followed on a copy of the tree in
# build/recipes, built and tested there, so that a recipe that no longer works as written fails, naming its step. The
# first run builds the copy whole; a later one builds only what changed since, and runs the tests in a minute or less.
RECIPE_JOBS="$(nproc)" scripts/check-recipes.py

# Under the sanitizers, only what the tests outside the label "slow" run (tests/CMakeLists.txt names it), with the
# content that the release build packed: the packed files do not depend on the flags.
cmake --preset sanitize -DROLLGRAVE_PACKED_CONTENT="$PWD/build/release/swf" >/dev/null
build sanitize test_programs
ctest --preset sanitize --parallel "$(nproc)"

# A few seconds of each fuzz target; scripts/fuzz.sh runs them longer.
scripts/fuzz.sh 5
