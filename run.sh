#!/usr/bin/env bash
# Installs missing packages, builds, installs the suite for this user and starts it.
#   ./run.sh [design]
#   ./run.sh --setup     stops before the start
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    scripts/packages.sh build
    scripts/configure.sh release
    cmake --build --preset release --target deliverables zandor-install
    build/install/zandor-install build/bin
)

[[ ${1-} == --setup ]] && exit 0
if [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} && -z ${QT_QPA_PLATFORM-} ]]; then
    echo "The suite is set up. The viewer needs a desktop session: run ./run.sh again from one." >&2
    exit 1
fi
exec "$root/build/bin/stitchview" "$@"
