#!/usr/bin/env bash
# lint.sh              checks layers, formatting and lint; the release build must have run
# lint.sh PATH...      the same for these files and folders only
# lint.sh format       formats every source in place
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh lint

sources() {
    find "${@:-.}" \( -name 'build*' -o -name .git \) -type d -prune -o \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0
}

if [[ ${1-} == format ]]; then
    sources | xargs -0 clang-format-16 -i
    exit
fi

scripts/check_layers.py
sources "$@" | xargs -0 clang-format-16 --dry-run --Werror
sources "$@" | grep -z '\.cpp$' |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
