#!/usr/bin/env bash
# Builds the benchmarks in Release without sanitizers into build-bench/, runs them on Qt's
# offscreen platform (five repetitions, medians), writes Google Benchmark's JSON report to
# build/bench.json, measures the peak memory of the scenario runner on a 1,000,000-line plan into
# build/memory.json (bench/peak_memory.sh) and prints the medians with the ratios of the speed
# targets and the memory figures.
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=FeedClick.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

# The tests are configured for the scenario runner that the memory figure plays; only the targets
# named below are built.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_SANITIZE=OFF \
    -DKELVANE_BUILD_TESTS=ON -DKELVANE_BUILD_BENCH=ON
cmake --build build-bench --target kelvane-bench kelvane-plan-file scenario-runner \
    --parallel "$(nproc)"

mkdir -p build
export QT_QPA_PLATFORM=offscreen
build-bench/bench/kelvane-bench \
    --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out=build/bench.json \
    --benchmark_out_format=json \
    "$@"

bench/peak_memory.sh build-bench build/memory.json

python3 bench/ratios.py build/bench.json build/memory.json
