#!/usr/bin/env bash
# Builds the benchmarks in Release without sanitizers into build-bench/, runs them on Qt's
# offscreen platform (five repetitions, medians), writes Google Benchmark's JSON report to
# build/bench.json and prints the medians with the ratios of the speed targets.
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=FeedClick.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_SANITIZE=OFF \
    -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=ON
cmake --build build-bench --target kelvane-bench --parallel "$(nproc)"

mkdir -p build
export QT_QPA_PLATFORM=offscreen
build-bench/bench/kelvane-bench \
    --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out=build/bench.json \
    --benchmark_out_format=json \
    "$@"

python3 bench/ratios.py build/bench.json
