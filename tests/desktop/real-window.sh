#!/usr/bin/env bash
# Starts the game in a real window and works it with a real mouse and keyboard, following its log.
# Usage: xvfb-run -a real-window.sh PATH_OF_ROLLGRAVE
set -euo pipefail

program=$1
source "$(dirname "$0")/../../scripts/drive-window.sh"

start
repeat_until "xdotool key Escape" has_ended
finish

start
consent_and_skip_intro
kill -TERM "$game"
finish

# Some window managers close a window by destroying it.
start
xdotool windowclose "$window"
finish
