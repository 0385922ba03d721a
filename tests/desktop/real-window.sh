#!/usr/bin/env bash
# Starts the game in a real window and works it with a real mouse and keyboard, following its log.
# Usage: xvfb-run -a real-window.sh PATH_OF_ROLLGRAVE
set -euo pipefail

readonly PATIENCE_TENTHS=900
program=$1
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT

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

start() {
    : >"$folder/log"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --storage "$folder/storage" --lang en 2>>"$folder/log" &
    game=$!
    repeat_until : logged onLoadAll
    window=$(xdotool search --name '^Rollgrave$')
    xdotool windowfocus "$window"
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

start
repeat_until "xdotool key Escape" has_ended
finish

start
repeat_until "click 540 1400" logged "[Video] onNetStatus: playback started"
repeat_until "click 540 900" logged "[Video] onClick"
repeat_until : logged mapstrt
kill -TERM "$game"
finish
