#!/usr/bin/env bash
# fuzz.sh SECONDS [target...]     runs each fuzz target (all by default) for that long
# An input that breaks a target is left in fuzz/corpus/<target>/, from where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift

scripts/packages.sh build fuzz
scripts/configure.sh fuzz
if (($#)); then
    cmake --build build-fuzz --target "${@/#/fuzz_}"
else
    cmake --build --preset fuzz
    set -- $(ls fuzz/corpus)
fi

fuzz() {
    local grown=build-fuzz/corpus/$1 log=build-fuzz/$1.log
    mkdir -p "$grown"
    if "build-fuzz/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=512 \
        -artifact_prefix="fuzz/corpus/$1/" "$grown" "fuzz/corpus/$1" >"$log" 2>&1; then
        echo "$1: $(tail -n 1 "$log")"
    else
        echo "$1: FAILED, see $log"
        return 1
    fi
}
export -f fuzz
export seconds
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'fuzz "$0"'
