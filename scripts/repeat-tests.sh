#!/usr/bin/env bash
# Runs each test program of a build whole, twice over in a shuffled order, so that a test that leans on what another
# test or an earlier run of itself left behind in the process fails. The slow suites are left out.
#
#     scripts/repeat-tests.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: scripts/repeat-tests.sh BUILD_DIR}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

programs=("$build"/*_tests)
for program in "${programs[@]}"; do
    name=$(basename "$program")
    ("$program" --gtest_repeat=2 --gtest_shuffle --gtest_brief=1 --gtest_filter=-Slow* >"$logs/$name" 2>&1 ||
        touch "$logs/$name.failed") &
done
wait

status=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [[ -e $logs/$name.failed ]]; then
        echo "error: $name fails when its tests run twice in a shuffled order:" >&2
        grep -E '^\[  FAILED  \]|Failure|Randomizing' "$logs/$name" | sort -u >&2 || tail -20 "$logs/$name" >&2
        status=1
    fi
done
((status)) || echo "All ${#programs[@]} test programs pass twice over in a shuffled order."
exit $status
