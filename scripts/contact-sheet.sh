#!/usr/bin/env bash
# Draws every picture of the gallery and lays them out on one sheet: docs/gallery.jpg upright, and with --turned
# docs/gallery-turned.jpg. Needs the release build's playtest and ImageMagick's montage.
#
#     scripts/contact-sheet.sh [--turned]
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT

if [[ ${1:-} == --turned ]]; then
    build/release/playtest --quiet --gallery "$pictures" --turned --scale 0.25
    montage "$pictures"/*.png -tile 10x -geometry 196x110+0+0 -background '#1b1235' -quality 82 docs/gallery-turned.jpg
else
    build/release/playtest --quiet --gallery "$pictures" --scale 0.25
    montage "$pictures"/*.png -tile 18x -geometry 108x192+0+0 -background '#1b1235' -quality 82 docs/gallery.jpg
fi
