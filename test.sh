#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources, runs the ".mag" reader under
# libFuzzer for 20 seconds, builds with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors, and runs every test headless; then builds everything again in Release, as a user
# builds it, also with warnings as errors (the optimiser finds warnings that a Debug build never
# shows), and runs the tests there too.
# Each step shows one line; the output of the builds and runs goes to logs in their build folders.
# The first step that fails shows what to act on (the unformatted files, the compiler's errors, the
# failing tests with their output) and ends the run with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh clang clang-format libclang-rt-14-dev

jobs="$(nproc)"
started=$SECONDS

# A step's line: its name when it starts, and how it went when it ends.
begin() {
    printf '%-34s ' "$1"
    step_started=$SECONDS
}
pass() {
    echo "${1:-ok} ($(elapsed "$step_started"))"
}
# fail LOG [EXTRACT-COMMAND...]: ends the line, shows the part of LOG that says what went wrong
# (the whole log when no extract is given, or when the extract finds nothing) and stops the run.
fail() {
    local log="$1"
    shift
    local extract=""
    echo "FAILED ($(elapsed "$step_started")), log: $log"
    if [ $# -ne 0 ]; then
        extract="$("$@" "$log" || true)"
    fi
    if [ -n "$extract" ]; then
        printf '%s\n' "$extract"
    else
        cat "$log"
    fi
    exit 1
}
elapsed() {
    local s=$((SECONDS - $1))
    if [ $s -ge 60 ]; then
        printf '%d min %02d s' $((s / 60)) $((s % 60))
    else
        printf '%d s' $s
    fi
}

# What a failed ninja build said from its first failing command on: the commands and the
# compiler's errors, without the progress lines of the steps that still finished.
build_errors() {
    sed -n '/^FAILED: /,$p' "$1" | grep -v '^\[[0-9]*/[0-9]*\] '
}
# ctest --output-on-failure's report without the tests that passed: each failing test's line with
# its output, then the summary and the list of failures.
failed_tests() {
    awk '/^[0-9]+% tests passed/ { summary = 1 }
         summary { print; next }
         /^ *Start +[0-9]+: / { show = 0; next }
         /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / { show = ($0 !~ / Passed +[0-9.]+ sec$/) }
         show' "$1"
}
# configure_and_build DIR NAME CMAKE-OPTION...: configures and builds everything in DIR.
configure_and_build() {
    local dir="$1" name="$2"
    shift 2
    begin "$name"
    mkdir -p "$dir"
    cmake -S . -B "$dir" -G Ninja "$@" > "$dir/configure.log" 2>&1 ||
        fail "$dir/configure.log"
    cmake --build "$dir" --parallel "$jobs" > "$dir/build.log" 2>&1 ||
        fail "$dir/build.log" build_errors
    pass
}
# run_tests DIR NAME: runs every test of the build in DIR.
run_tests() {
    local dir="$1"
    begin "$2"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" > "$dir/test.log" 2>&1 ||
        fail "$dir/test.log" failed_tests
    pass "$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1 tests passed/p' \
        "$dir/test.log")"
}

# Every C++ source laid out as the repository's .clang-format says (clang-format 14 of Debian 12).
begin "Format of the C++ sources"
sources=0
unformatted=()
while IFS= read -r -d '' file; do
    if [ -f "$file" ]; then
        sources=$((sources + 1))
        if ! clang-format --dry-run --Werror "$file" > /dev/null 2>&1; then
            unformatted+=("$file")
        fi
    fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "FAILED ($(elapsed "$step_started"))"
    echo "These files are not formatted as .clang-format says ($(clang-format --version)):"
    printf '    %s\n' "${unformatted[@]}"
    echo "Format them with: clang-format -i FILE..."
    exit 1
fi
pass "$sources files as .clang-format says"

# The ".mag" reader under clang's coverage-guided fuzzer, for a short while from the seed files;
# an input that fails it is written beside the log.
begin "Fuzzer of the .mag reader"
mkdir -p build-fuzz/corpus
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKELVANE_SANITIZE=ON -DKELVANE_WERROR=ON -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCH=OFF \
    > build-fuzz/configure.log 2>&1 || fail build-fuzz/configure.log
cmake --build build-fuzz --target fuzz_mag_file --parallel "$jobs" > build-fuzz/build.log 2>&1 ||
    fail build-fuzz/build.log build_errors
build-fuzz/tests/files/fuzz_mag_file -max_total_time=20 -seed=1 -artifact_prefix=build-fuzz/ \
    build-fuzz/corpus tests/files/fuzz_seeds > build-fuzz/fuzz.log 2>&1 ||
    fail build-fuzz/fuzz.log tail -n 60
pass "$(sed -n 's/^Done \([0-9]*\) runs in .*/\1 runs, no failing input/p' build-fuzz/fuzz.log)"

configure_and_build build "Debug build (sanitizers, -Werror)" \
    -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_WERROR=ON
run_tests build "Debug tests"

configure_and_build build-release-check "Release build (-Werror)" \
    -DCMAKE_BUILD_TYPE=Release -DKELVANE_WERROR=ON
run_tests build-release-check "Release tests"

echo "All passed in $(elapsed "$started"); logs in build-fuzz/, build/ and build-release-check/."
