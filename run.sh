#!/usr/bin/env bash
# Installs what is missing, builds the planner in Release into build-release/ and opens it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
cmake --build build-release --target kelvane-mag --parallel "$(nproc)"

exec build-release/kelvane-mag
