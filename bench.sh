#!/usr/bin/env bash
# Prints each figure beside its limit, and fails when one is over.
#   ./bench.sh [name...]     only these benchmarks
set -euo pipefail
cd "$(dirname "$0")"

scripts/packages.sh build test
scripts/configure.sh release
cmake --build --preset release --target benchmarks >/dev/null

programs=(build/bench/bench_*)
(($# == 0)) || programs=("${@/#/build/bench/bench_}")
status=0
for program in "${programs[@]}"; do
    "$program" || status=1
done
exit $status
