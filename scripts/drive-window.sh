# shellcheck shell=bash
# For scripts that work the game in a real window with a real mouse and keyboard, following its log.
# Set `program` to the game's path, then source this file.

readonly PATIENCE_TENTHS=900
folder=$(mktemp -d)
game=

clean_up() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    rm -rf "$folder"
}
trap clean_up EXIT

logged() { grep -qF -- "$1" "$folder/log"; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

# Usage: repeat_until ACTION CONDITION...
# A window takes no input while it opens, and how long that lasts depends on the machine; so the action is repeated.
repeat_until() {
    local action=$1 tenth
    shift
    for ((tenth = 0; tenth < PATIENCE_TENTHS; ++tenth)); do
        if "$@"; then return; fi
        if ((tenth % 5 == 0)); then $action || true; fi
        sleep 0.1
    done
    tail -n 30 "$folder/log"
    echo "timed out waiting for: $*"
    exit 1
}

launch() {
    : >"$folder/log"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --storage "$folder/storage" --lang en 2>>"$folder/log" &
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

# Takes a point of the 1080 x 1920 screen.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) click 1
}

# From a new player's first window to the map, after watching the intro for $1 seconds.
consent_and_skip_intro() {
    repeat_until "click 540 1400" logged "[Video] onNetStatus: playback started"
    sleep "${1:-0}"
    repeat_until "click 540 900" logged "[Video] onClick"
    repeat_until : logged mapstrt
}
