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

[[ ${1-} == --setup ]] || exec "$root/build/bin/stitchview" "$@"
