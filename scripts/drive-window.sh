# shellcheck shell=bash
# For scripts that work the game in a real window with a real mouse and keyboard, following its log.
# Set `program` to the game's path, then source this file. Options for the game go in the array `program_options`, and
# a turned phone needs `screen_width=1920 screen_height=1080`.

readonly PATIENCE_TENTHS=900
folder=$(mktemp -d)
game=
program_options=()
screen_width=1080 screen_height=1920

clean_up() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    rm -rf "$folder"
}
trap clean_up EXIT

logged() { grep -qF -- "$1" "$folder/log"; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

# Usage: repeat_until ACTION CONDITION...
# A window takes no input while it opens, and how long that lasts depends on the machine; so the action is repeated,
# every `repeat_tenths` tenths of a second.
repeat_tenths=5
repeat_until() {
    local action=$1 tenth
    shift
    for ((tenth = 0; tenth < PATIENCE_TENTHS; ++tenth)); do
        if "$@"; then return; fi
        if ((tenth % repeat_tenths == 0)); then $action || true; fi
        sleep 0.1
    done
    tail -n 30 "$folder/log"
    echo "timed out waiting for: $*"
    exit 1
}

launch() {
    : >"$folder/log"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --storage "$folder/storage" --lang en "${program_options[@]}" \
        2>>"$folder/log" &
    game=$!
}

await_loading() {
    repeat_until : logged onLoadAll
    window=$(xdotool search --name '^Rollgrave$')
    xdotool windowfocus "$window"
}

start() {
    launch
    await_loading
}

# Fails unless the game ends in order.
finish() {
    wait "$game"
    game=
    logged onExiting
}

# Takes a point of the phone's screen, 1080 x 1920 upright.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(($1 * WIDTH / screen_width)) $(($2 * HEIGHT / screen_height)) click 1
}

# From a new player's first window to the map, after watching the intro for $1 seconds. $2 is the point of the
# consent's button, $3 one on the video.
consent_and_skip_intro() {
    repeat_until "click ${2:-540 1400}" logged "[Video] onNetStatus: playback started"
    sleep "${1:-0}"
    repeat_until "click ${3:-540 900}" logged "[Video] onClick"
    repeat_until : logged mapstrt
}
