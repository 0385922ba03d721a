#!/usr/bin/env bash
# Fails when a layer includes a higher one, when the game itself includes a platform library, or when the phone's
# own code includes the dormant adapters.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(engine/base engine/runtime engine/display engine/animation engine/physics
        core extensions social model server mobile toolkit gameplay gui editor app host)
platform='SDL|GLES|EGL|curl/|libsecret|libav|libsw|libwebsockets'

status=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    higher=$(IFS='|'; echo "${layers[*]:i+1}")
    if grep -rsnE "^#include (\"($higher|\.\.)/|<($platform))" "${layers[i]}"; then
        echo "error: ${layers[i]} may include only itself and lower layers, and no platform library" >&2
        status=1
    fi
done

# The dormant adapters stand beside the social layer in a target of their own, which only the host links.
dormant='social/adapters/(direct|stores|web)/'
if grep -rsnE "^#include \"$dormant" "${layers[@]:0:${#layers[@]}-1}" | grep -vE "^$dormant"; then
    echo "error: only the host may include the dormant adapters ($dormant)" >&2
    status=1
fi
exit $status
