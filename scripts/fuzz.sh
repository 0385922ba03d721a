#!/usr/bin/env bash
# Runs every fuzz target, or those named, for SECONDS each (60 unless given), on the preset "fuzz" with seeds made of
# the packed content and of tests/fuzz/seeds. Each target's corpus grows in build/fuzz/corpus from run to run; what
# breaks a target is written to build/fuzz/found, and the script then fails. A fault that is mended keeps its input in
# tests/fuzz/kept/TARGET, which the other builds replay as a test.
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
all=(amf3 json levels design texts action_log purchases)
targets=("${@:-${all[@]}}")

# The seeds come from the packed content, which the release build packs, and its replaying amf3 target cuts them up.
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target content fuzz_amf3 >/dev/null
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
seed levels "$seeds"/packed/levels-*.amf
seed design "$swf/data.amf"
seed texts "$swf"/lang_*.amf
seed purchases tests/fuzz/seeds/purchases/*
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

status=0
summary=()
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    found=build/fuzz/found/$target
    mkdir -p "$corpus" "$found"
    inputs=("$corpus" "$seeds/$target")
    [[ -d tests/fuzz/kept/$target ]] && inputs+=("tests/fuzz/kept/$target")
    log=build/fuzz/$target.log
    # A hang is an input that takes 10 seconds; a blow-up one that takes the program past 2 GB, or asks for 1 GB at once.
    if build/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$found/" "${inputs[@]}" >"$log" 2>&1; then
        outcome="nothing found"
    else
        outcome="FOUND $(ls -t "$found" | head -1) (see $log)"
        status=1
    fi
    runs=$(grep -oP '^stat::number_of_executed_units:\s*\K\d+' "$log" || grep -oP '^#\K\d+' "$log" | tail -1 || echo '?')
    summary+=("$(printf '%-11s %5s s %10s inputs  %s' "$target" "$seconds" "$runs" "$outcome")")
done
printf '%s\n' "${summary[@]}"
exit $status
