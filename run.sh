#!/usr/bin/env bash
# Installs what is missing, builds the planner in Release into build-release/ and opens it. It says
# nothing when nothing needs installing or building: cmake's configure output goes to
# build-release/configure.log and is shown only when configuring fails, and the build's output
# shows only when there is something to build.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build=build-release
if [ ! -f "$build/build.ninja" ]; then
    mkdir -p "$build"
    if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF >"$build/configure.log" 2>&1; then
        cat "$build/configure.log" >&2
        exit 1
    fi
fi
# A dry run lists what is out of date; ninja would otherwise say "no work to do".
if ! ninja -C "$build" -n kelvane-mag | grep -qx 'ninja: no work to do.'; then
    cmake --build "$build" --target kelvane-mag --parallel "$(nproc)"
fi

exec "$build/kelvane-mag"
