#!/usr/bin/env bash
# Configures a CMake preset.
#   scripts/configure.sh release|sanitize|fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
[[ $1 == release ]] || build=build-$1

# A build folder is full of absolute paths, so one that has moved with the project is of no use.
if [[ -f $build/CMakeCache.txt ]]; then
    made_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
    [[ $made_for -ef . ]] || rm -rf "$build"
fi
cmake --preset "$1" >/dev/null
