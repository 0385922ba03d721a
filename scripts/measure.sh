#!/usr/bin/env bash
# Measures the release build under software rendering; build it first, and leave the machine alone meanwhile.
# Usage: scripts/measure.sh [start] [session] [turned] [levels] [benchmarks] [floor]    (all six by default)
# "turned" is the session with the phone on its side. "floor" is what the GL driver costs at the least in the same
# window, for frames that draw next to nothing, upright and turned.
# DESKTOP=3840x2160 chooses the virtual desktop, and with it the size of the window.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly BUILD=${BUILD:-build/release} DESKTOP=${DESKTOP:-1920x1080}
program=$BUILD/rollgrave
source scripts/drive-window.sh

# A display of our own, whose pixels are a file.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${DESKTOP}x24" -fbdir "$folder" -noreset 3>"$folder/display" 2>/dev/null &
server=$!
trap 'kill "$server"; clean_up' EXIT
read -r display <"$folder/display"
export DISPLAY=:$display LIBGL_ALWAYS_SOFTWARE=1

milliseconds() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
megabytes() { awk -v key="$2:" '$1 == key { printf "%.0f", $2 * 1024 / 1e6 }' "/proc/$1/status"; }
cpu_milliseconds() { awk '{ total += $1 } END { printf "%.0f", total / 1e6 }' "/proc/$game/task/"*/schedstat; }
times_logged() { grep -cF -- "$1" "$folder/log" || true; }
logged_more_than() { (($(times_logged "$2") > $1)); }

quit() {
    kill -TERM "$game"
    finish
}

# Looks at the middle of the desktop.
is_black() {
    local width=${DESKTOP%x*} height=${DESKTOP#*x} size
    size=$(stat -c %s "$folder/Xvfb_screen0")
    [[ $(od -An -tx1 -N3 -j $((size - (height / 2 * width + width / 2) * 4)) "$folder/Xvfb_screen0") == " 00 00 00" ]]
}

measure_start() {
    local run began shown cpu
    for run in 1 2 3 4 5; do
        repeat_until : is_black
        began=$(milliseconds)
        launch
        while is_black && ! has_ended; do sleep 0.01; done
        shown=$(milliseconds) cpu=$(cpu_milliseconds)
        await_loading
        echo "start $run: first screen after $((shown - began)) ms ($cpu ms of CPU), loaded after $(($(milliseconds) - began)) ms"
        quit
    done
}

# Usage: watch WHAT SECONDS
watch() {
    local began cpu rates
    began=$(milliseconds) cpu=$(cpu_milliseconds) rates=$(wc -l <"$folder/fps")
    sleep "$2"
    printf '%-19s %3d MB resident, %3d at the peak, ' "$1" "$(megabytes "$game" VmRSS)" "$(megabytes "$game" VmHWM)"
    tail -n +$((rates + 1)) "$folder/fps" |
        awk -v cpu=$(($(cpu_milliseconds) - cpu)) -v time=$(($(milliseconds) - began)) '{ sum += $1 }
            END { printf "%5.1f %% of a core, %2.0f frames a second\n", 100 * cpu / time, NR ? sum / NR : 0 }'
}

# Usage: until_next LOG_TEXT ACTION
until_next() { repeat_until "$2" logged_more_than "$(times_logged "$1")" "$1"; }

# Windows that opened by themselves, such as an offer on a slow start, would take the clicks meant for the map.
close_windows() {
    local tries
    for ((tries = 0; tries < 20; ++tries)); do
        (($(times_logged "action = winOpen") > $(times_logged "action = winClose"))) || return 0
        xdotool key Escape
        sleep 1
    done
}

# Usage: visit_window NAME "X Y"
# A shop is logged once it has opened, which on a busy machine can take seconds; a second click meanwhile would land on
# whatever the shop has under the button, such as a price.
visit_window() {
    close_windows
    repeat_tenths=80 until_next "action = winOpen" "click $2"
    watch "$1" 3
    until_next "action = winClose" "xdotool key Escape"
}

# The points of the buttons and of the field that the session clicks, upright and turned.
# shellcheck disable=SC2034 # play_session takes them by name
declare -A UPRIGHT=([consent]="540 1400" [video]="540 900" [shop]="260 1780" [subscription]="490 1780"
    [balls]="715 1780" [play]="540 1560" [start]="540 1720" [left]="300 700" [right]="800 700")
# shellcheck disable=SC2034
declare -A TURNED=([consent]="960 786" [video]="960 540" [shop]="680 940" [subscription]="906 940"
    [balls]="1133 940" [play]="1527 426" [start]="960 968" [left]="760 400" [right]="1160 400")

# Usage: play_session POINTS PREFIX
play_session() {
    local -n at=$1
    local prefix=$2
    # The driver notes the frame rate twice a second in the file "fps".
    local -x GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR=$folder
    rm -rf "$folder/storage"
    start
    watch "${prefix}consent" 3
    consent_and_skip_intro 4 "${at[consent]}" "${at[video]}"
    watch "${prefix}first map" 3
    quit

    rm -rf "$folder/storage"
    printf 'given level 40\nsettle\n' | "$BUILD/playtest" --quiet --storage "$folder/storage" --clock "$EPOCHSECONDS" -
    start
    watch "${prefix}map" 5
    visit_window "${prefix}shop" "${at[shop]}"
    visit_window "${prefix}subscription" "${at[subscription]}"
    visit_window "${prefix}balls" "${at[balls]}"
    close_windows
    until_next "action = winOpen" "click ${at[play]}"
    watch "${prefix}level start" 3
    until_next moveAllDown "click ${at[start]}"
    until_next moveAllDown "click ${at[left]}"
    eval "click ${at[right]}"
    watch "${prefix}level" 5
    xdotool windowunmap --sync "$window"
    sleep 2
    watch "${prefix}minimised" 10
    quit
}

measure_session() { play_session UPRIGHT ""; }

measure_turned() {
    program_options=(--turned) screen_width=1920 screen_height=1080
    play_session TURNED "turned "
    program_options=() screen_width=1080 screen_height=1920
}

# The bot wins 100 levels; the real renderer draws each level, what follows it and the map, off screen.
measure_levels() {
    local level
    coproc BOT { exec "$BUILD/playtest" --quiet -; }
    game=$BOT_PID
    for level in $(seq 100); do
        printf "%s\nshot $folder/shot.png 0.5\n" play $'autoplay 1\nwait 4' settle >&"${BOT[1]}"
        echo state >&"${BOT[1]}"
        read -r _ <&"${BOT[0]}"
        if ((level % 10 == 0)); then
            echo "after $level levels: $(megabytes "$game" VmRSS) MB resident, $(megabytes "$game" VmHWM) at the peak"
        fi
    done
    exec {BOT[1]}>&-
    wait "$game"
    game=
}

measure_benchmarks() { "$BUILD/benchmarks"; }

measure_floor() {
    "$BUILD/draw_floor"
    "$BUILD/draw_floor" --turned
}

(($#)) || set -- start session turned levels benchmarks floor
for part; do
    case $part in
    start | session | turned | levels | benchmarks | floor) "measure_$part" ;;
    *) echo "measure.sh: there is no part \"$part\"" >&2 && exit 2 ;;
    esac
done
