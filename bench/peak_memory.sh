#!/usr/bin/env bash
# Peak resident memory of scenario-runner after opening a plan whose feeding log holds 1,000,000
# lines and feeding one item 2,000 times ("feed 8 1"), played on the planner and on the window
# (offscreen), each in a process of its own, as read by GNU time. Writes the figures as JSON.
# Usage: bench/peak_memory.sh BUILD_DIR OUTPUT.json
set -euo pipefail

readonly plan_lines=1000000
readonly feeds=2000
build=$(realpath "$1")
output=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/kelvane-plan-file" "$plan_lines" "$work/plan.mag"
{
    echo "open plan.mag"
    for ((k = 0; k < feeds; ++k)); do
        echo "feed 8 1"
    done
} >"$work/feed.scn"

# Prints "KILOBYTES SECONDS" of one run. The scenario prints nothing unless a message box shows
# (a refused file, say), which would make the figure meaningless. The platform's notes on standard
# error are shown only when the run fails.
measure() {
    if ! /usr/bin/time -f "%M %e" -o "$work/time" "$build/tests/scenario-runner" "$@" \
        "$work/feed.scn" >"$work/out" 2>"$work/err"; then
        cat "$work/err" >&2
        return 1
    fi
    if [[ -s "$work/out" ]]; then
        echo "peak_memory.sh: the scenario showed a message:" >&2
        head -c 300 "$work/out" >&2
        return 1
    fi
    cat "$work/time"
}

planner=$(measure)
window=$(QT_QPA_PLATFORM=offscreen measure --window)
read -r planner_kb planner_s <<<"$planner"
read -r window_kb window_s <<<"$window"

cat >"$output" <<JSON
{
  "plan_lines": $plan_lines,
  "feeds": $feeds,
  "plan_file_bytes": $(stat -c %s "$work/plan.mag"),
  "planner": {"peak_kb": $planner_kb, "seconds": $planner_s},
  "window": {"peak_kb": $window_kb, "seconds": $window_s}
}
JSON
