#!/usr/bin/env bash
# The long forms of what ./test.sh runs in short; run that first, for its builds.
# Usage: scripts/soak.sh [campaign] [kills] [monkeys]    (all three by default)
set -euo pipefail
cd "$(dirname "$0")/.."

# A new player, by real touches, through 150 levels, 12 bonus levels and 6 bosses.
campaign() {
    printf 'autoplay 168\nsettle\nexpect level 151\nstate\n' | build/release/playtest --quiet -
}

# 200 kills at random moments.
kills() {
    build/release/app_tests --gtest_brief=1 --gtest_filter='*BeingKilled*' --gtest_repeat=20 --gtest_break_on_failure
}

# 20,000 random actions under the sanitizers, by a player somewhere in the game.
monkey() {
    printf 'given level %d\ngiven item Money1 %d\nmonkey 20000\n' $((1 + ($1 - 1) * 7)) $(($1 % 2 * 5000)) |
        "build/${PRESET:-sanitize}/playtest" --quiet --seed "$1" - && echo "seed $1: sound"
}
export -f monkey

monkeys() {
    seq 20 | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c 'monkey SEED || { echo "seed SEED: FAILED"; exit 1; }'
}

(($#)) || set -- campaign kills monkeys
for part; do
    case $part in
    campaign | kills | monkeys) $part ;;
    *) echo "soak.sh: there is no part \"$part\"" >&2 && exit 2 ;;
    esac
done
