#!/usr/bin/env bash
# Installs missing packages, builds and runs every test.
#   ./test.sh [--sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

scripts/packages.sh build test
scripts/configure.sh $preset
cmake --build --preset $preset
ctest --preset $preset --parallel "$(nproc)" "$@"
