#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources, builds with AddressSanitizer
# and UndefinedBehaviorSanitizer, warnings as errors, and runs every test headless; then builds
# everything again in Release, as a user builds it, also with warnings as errors (the optimiser
# finds warnings that a Debug build never shows), and runs the tests there too. Exits non-zero
# when anything fails.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh clang clang-format libclang-rt-14-dev

jobs="$(nproc)"

# Every C++ source laid out as the repository's .clang-format says (clang-format 14 of Debian 12).
unformatted=()
while IFS= read -r -d '' file; do
    if [ -f "$file" ] && ! clang-format --dry-run --Werror "$file" > /dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "These files are not formatted as .clang-format says ($(clang-format --version)):"
    printf '    %s\n' "${unformatted[@]}"
    echo "Format them with: clang-format -i FILE..."
    exit 1
fi

# The ".mag" reader under clang's coverage-guided fuzzer, for a short while from the seed files.
mkdir -p build-fuzz/corpus
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKELVANE_SANITIZE=ON -DKELVANE_WERROR=ON -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCH=OFF \
    > build-fuzz/build.log 2>&1 ||
    { cat build-fuzz/build.log; exit 1; }
cmake --build build-fuzz --target fuzz_mag_file --parallel "$jobs" >> build-fuzz/build.log 2>&1 ||
    { cat build-fuzz/build.log; exit 1; }
if ! build-fuzz/tests/files/fuzz_mag_file -max_total_time=20 -seed=1 build-fuzz/corpus \
    tests/files/fuzz_seeds > build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log
    echo "The .mag reader fuzzer found a failing input (see above)."
    exit 1
fi
echo "Fuzzer: $(grep -E '^Done' build-fuzz/fuzz.log || tail -n 1 build-fuzz/fuzz.log)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_WERROR=ON
cmake --build build --parallel "$jobs"

ctest --test-dir build --output-on-failure --parallel "$jobs"

mkdir -p build-release-check
cmake -S . -B build-release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_WERROR=ON \
    > build-release-check/configure.log 2>&1 || { cat build-release-check/configure.log; exit 1; }
cmake --build build-release-check --parallel "$jobs"
ctest --test-dir build-release-check --output-on-failure --parallel "$jobs"
