#!/usr/bin/env bash
# The long forms of what ./test.sh runs in short; run that first, for its builds.
# Usage: scripts/soak.sh [campaign] [kills] [monkeys] [offline]    (all four by default)
set -euo pipefail
cd "$(dirname "$0")/.."

# A new player, by real touches, through every level of the map: its common levels, bonus levels and bosses.
campaign() {
    printf 'autoplay all\nsettle\nstate\n' | build/release/playtest --quiet -
}

# 200 kills at random moments.
kills() {
    build/release/app_tests --gtest_brief=1 --gtest_filter='*BeingKilled*' --gtest_repeat=20 --gtest_break_on_failure
}

# 20,000 random actions under the sanitizers, by a player somewhere in the game, who cancels what the store asks.
monkey() {
    printf 'given level %d\ngiven item Money1 %d\nmonkey 20000\n' $((1 + ($1 - 1) * 7)) $(($1 % 2 * 5000)) |
        "build/${PRESET:-sanitize}/playtest" --quiet --seed "$1" --expect "purchase error: Cancelled by the user" - &&
        echo "seed $1: sound"
}
export -f monkey

monkeys() {
    seq 20 | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c 'monkey SEED || { echo "seed SEED: FAILED"; exit 1; }'
}

# 100,000 random actions with no network, so that nothing of the action log is taken; then what they leave behind: the
# waiting log, and the time and memory of the next start. The memory after 1,000 actions is the one to compare with.
# Of the game's log only the last line is kept, which tells why a run failed; --quiet would keep all of it in memory.
offline() {
    local storage
    storage=$(mktemp -d)
    trap 'rm -rf "$storage" "$storage.time" "$storage.log"' RETURN
    # What a game with no network tells of itself: the failed calls, uploads and purchases, and the oldest entries of
    # the action log giving way to the newest.
    local expected=(onError "the device is offline" "[ServerController] error" "Sending logs to server failed"
        "Error while save logs_tmp.amf" "purchase error" "have given way while no server took them")
    local run=(build/release/playtest --offline --storage "$storage")
    for problem in "${expected[@]}"; do
        run+=(--expect "$problem")
    done
    run+=(-)
    measured() {
        /usr/bin/time -o "$storage.time" -f "$1" "${run[@]}" 2> >(tail -n 1 >"$storage.log") && cat "$storage.time" ||
            { sleep 0.1 && cat "$storage.log" >&2 && return 1; }
    }
    printf 'given level 20\nmonkey 1000\n' | measured 'after 1,000 actions: %M KB resident at the peak'
    printf 'monkey 99000\n' | measured 'after 100,000 actions: %M KB resident at the peak'
    echo "the waiting action log: $(stat -c %s "$storage/logs.amf") bytes"
    printf 'until screen map\n' | measured 'the next start: %e s to the map, %M KB resident at the peak'
}

(($#)) || set -- campaign kills monkeys offline
for part; do
    case $part in
    campaign | kills | monkeys | offline) $part ;;
    *) echo "soak.sh: there is no part \"$part\"" >&2 && exit 2 ;;
    esac
done
