#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release rollgrave
) >&2
exec "$root/build/release/rollgrave" "$@"
