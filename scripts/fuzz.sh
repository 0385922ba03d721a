#!/usr/bin/env bash
# Runs every fuzz target, or those named, for SECONDS each (60 unless given), on the preset "fuzz" with seeds made of
# the packed content, of a played game's files and of tests/fuzz/seeds. Each target's corpus grows in
# build/fuzz/corpus from run to run; what breaks a target is written to build/fuzz/found, and the script then fails. A
# fault that is mended keeps its input in tests/fuzz/kept/TARGET, which the other builds replay as a test. The targets
# run side by side, FUZZ_JOBS at once (a third of the cores unless given); those that start the game on each input
# take some seconds for each, and run their seeds whole however few SECONDS are given.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

seconds=60
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
all=(amf3 json levels design texts action_log purchases user_data identity app_settings group resume versions answers
    config wnds social_answers)
parallel=${FUZZ_JOBS:-$(($(nproc) / 3 > 0 ? $(nproc) / 3 : 1))}
targets=("${@:-${all[@]}}")

# The seeds come from the packed content, which the release build packs, and its replaying amf3 target cuts them up.
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target content fuzz_amf3 playtest >/dev/null
[[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" >/dev/null

seeds=build/fuzz/seeds
rm -rf "$seeds"
swf=build/release/swf
build/release/fuzz_amf3 --seeds "$seeds/packed" "$swf"/*.amf
seed() { # seed TARGET FILE...
    mkdir -p "$seeds/$1"
    cp "${@:2}" "$seeds/$1/"
}
seed amf3 "$seeds"/packed/*.amf tests/fuzz/seeds/amf3/*
seed json "$seeds"/packed/*.json "$swf/files_version.json" tests/fuzz/seeds/purchases/*
# Level by level: a fuzzer mutates a small input far faster than the whole table.
seed levels "$seeds"/packed/levels-*.amf "$swf/levels.amf"
seed design "$swf/data.amf"
seed texts "$swf"/lang_*.amf
seed purchases tests/fuzz/seeds/purchases/*
# The files of a player who has won a level and closed the game in the next.
played=$seeds/played
mkdir -p "$played"
printf '%s\n' play win settle play 'shoot -60' 'wait 1' background 'wait 1' |
    build/release/playtest --quiet --storage "$played" - >/dev/null
seed user_data "$played/user_data.amf"
seed identity "$played/user.amf"
seed app_settings "$played/appSettings.amf"
seed group "$played/grp.amf"
seed resume "$played/saveLevel.amf"
seed versions "$swf/files_version.json"
# An answer has the layout of the player's file, or of a design's table.
seed answers "$played/user_data.amf" "$seeds"/packed/data-*.amf
for target in config wnds social_answers; do
    seed $target tests/fuzz/seeds/$target/*
done
# Logs of frames, each an AMF3 byte array around an entry, and one log of the earlier form, a list.
python3 - "$seeds/action_log" "$seeds"/packed/data-*.amf <<'PYTHON'
import pathlib, sys

def u29(value):
    if value < 0x80:
        return bytes([value])
    if value < 0x4000:
        return bytes([value >> 7 | 0x80, value & 0x7F])
    if value < 0x200000:
        return bytes([value >> 14 | 0x80, (value >> 7 & 0x7F) | 0x80, value & 0x7F])
    return bytes([value >> 22 | 0x80, (value >> 15 & 0x7F) | 0x80, (value >> 8 & 0x7F) | 0x80, value & 0xFF])

folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True)
bodies = [pathlib.Path(name).read_bytes() for name in sorted(sys.argv[2:]) if pathlib.Path(name).stat().st_size < 2000]
for start in range(0, len(bodies), 3):
    frames = b"".join(b"\x0c" + u29(len(body) << 1 | 1) + body for body in bodies[start:start + 3])
    (folder / f"frames-{start}.amf").write_bytes(frames)
(folder / "list.amf").write_bytes(b"\x09" + u29(len(bodies[:3]) << 1 | 1) + b"\x01" + b"".join(bodies[:3]))
PYTHON

# Options of a target beyond the common ones. The tables of the data files may be as large as an answer of the server
# can be; a target that plays each input has more time for it.
optionsOf() { # optionsOf TARGET
    case $1 in
    design | texts) echo -max_len=4194304 -timeout=300 ;;
    levels) echo -max_len=4194304 -timeout=60 ;;
    user_data | identity | app_settings | group | resume | versions | config) echo -timeout=120 ;;
    *) echo -timeout=10 ;;
    esac
}

fuzz() { # fuzz TARGET: writes the target's line of the summary to build/fuzz/TARGET.outcome
    local target=$1 corpus=build/fuzz/corpus/$1 found=build/fuzz/found/$1 log=build/fuzz/$1.log outcome runs
    mkdir -p "$corpus" "$found"
    local inputs=("$corpus" "$seeds/$target")
    [[ -d tests/fuzz/kept/$target ]] && inputs+=("tests/fuzz/kept/$target")
    # A blow-up is an input that takes the program past 2 GB, or asks for 1 GB at once.
    # shellcheck disable=SC2046
    if build/fuzz/fuzz_"$target" -max_total_time="$seconds" $(optionsOf "$target") -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$found/" "${inputs[@]}" >"$log" 2>&1; then
        outcome="nothing found"
    else
        outcome="FOUND $(ls -t "$found" | grep -v '^slow-unit' | head -1) (see $log)"
    fi
    runs=$(grep -oP '^stat::number_of_executed_units:\s*\K\d+' "$log" || grep -oP '^#\K\d+' "$log" | tail -1 || echo '?')
    printf '%-14s %5s s %10s inputs  %s\n' "$target" "$seconds" "$runs" "$outcome" >"build/fuzz/$target.outcome"
}

for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n || true
    done
    fuzz "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
    cat "build/fuzz/$target.outcome"
    grep -q FOUND "build/fuzz/$target.outcome" && status=1
done
exit $status
