#!/usr/bin/env bash
# Redraws the form pictures and PB icons committed under assets/, then lays them side by side in
# build/contact-sheet.png so the set can be judged at a glance.
# Usage: tools/generate-pictures.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" --target picture-generator
"$build/tools/picture-generator" assets
"$build/tools/picture-generator" --contact-sheet "$build/contact-sheet.png" assets
