#!/usr/bin/env python3
"""Prints the medians of a Google Benchmark JSON report and the ratios that the planner's speed
targets are set in, each computed from medians of the same run, and, when given the report of
bench/peak_memory.sh, the peak memory figures beside them.

Usage: bench/ratios.py build/bench.json [build/memory.json]
"""
import json
import sys

# (what, numerator, denominator, highest allowed ratio or None for a figure shown for information)
TARGETS = [
    ("count-100 click, window: 10,000 / 10 lines",
     "BM_FeedClickWindow/10000", "BM_FeedClickWindow/10", 1.5),
    ("count-100 click, planner: 10,000 / 10 lines",
     "BM_FeedClickPlanner/10000", "BM_FeedClickPlanner/10", 1.5),
    ("count-100 click, window: 1,000,000 / 10 lines",
     "BM_FeedClickWindow/1000000", "BM_FeedClickWindow/10", 1.5),
    ("count-100 click, planner: 1,000,000 / 10 lines",
     "BM_FeedClickPlanner/1000000", "BM_FeedClickPlanner/10", 1.5),
    ("undo / window click, 10,000 lines",
     "BM_Undo/10000", "BM_FeedClickWindow/10000", 0.05),
    ("undo / window click, 1,000,000 lines",
     "BM_Undo/1000000", "BM_FeedClickWindow/1000000", 0.05),
    ("open: 1 MiB log in one line / 30-char lines",
     "BM_OpenLogWindow/1048576", "BM_OpenLogWindow/30", 3),
    ("start-up: main window / one-label window",
     "BM_StartupWindow", "BM_StartupTextWindow", 1.5),
    ("start-up: main window / bare window",
     "BM_StartupWindow", "BM_StartupBareWindow", None),
]

# The peak resident memory of the scenario runner on the planner after opening the long plan and
# feeding, in MB (10^6 bytes); the window's figure is shown for information.
MEMORY_LIMIT_MB = 150

# Start-up is timed by the child process it starts; the CPU time of this process says nothing.
MANUAL_SUFFIX = "/manual_time"

TO_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def readable(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def load(path):
    with open(path, encoding="utf-8") as report:
        data = json.load(report)
    medians, spreads, failed = {}, {}, []
    for run in data["benchmarks"]:
        name = run["run_name"]
        manual = name.endswith(MANUAL_SUFFIX)
        if manual:
            name = name[: -len(MANUAL_SUFFIX)]
        if run.get("error_occurred"):
            failed.append(f"{name}: {run.get('error_message', 'failed')}")
            continue
        scale = TO_SECONDS[run["time_unit"]]
        aggregate = run.get("aggregate_name")
        if aggregate == "median":
            cpu = None if manual else run["cpu_time"] * scale
            medians[name] = (run["real_time"] * scale, cpu)
        elif aggregate == "cv":
            spreads[name] = run["real_time"]  # a fraction, not a time
    return medians, spreads, failed


def print_memory(path):
    with open(path, encoding="utf-8") as report:
        data = json.load(report)
    print()
    print(f"peak memory: a {data['plan_lines']:,}-line plan ({data['plan_file_bytes'] / 1e6:.3g} MB"
          f" on disk) opened and fed {data['feeds']:,} times by scenario-runner")
    print(f"{'mode':<46}{'peak':>10}{'time':>10}{'limit':>7}  result")
    for mode, limit in (("planner", MEMORY_LIMIT_MB), ("window", None)):
        run = data[mode]
        megabytes = run["peak_kb"] * 1024 / 1e6
        if limit is None:
            result, limit_text = "information", "-"
        else:
            result = "met" if megabytes <= limit else "MISSED"
            limit_text = f"{limit}"
        print(f"{mode:<46}{megabytes:>7.0f} MB{run['seconds']:>8.2f} s{limit_text:>7}  {result}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    medians, spreads, failed = load(sys.argv[1])

    print()
    print(f"{'benchmark':<28}{'median time':>14}{'median CPU':>14}{'spread (cv)':>13}")
    for name, (real, cpu) in medians.items():
        cpu_text = readable(cpu) if cpu is not None else "-"
        spread = f"{spreads[name] * 100:.1f} %" if name in spreads else "-"
        print(f"{name:<28}{readable(real):>14}{cpu_text:>14}{spread:>13}")

    print()
    print(f"{'target':<46}{'ratio':>10}{'by CPU':>10}{'limit':>7}  result")
    for what, top, bottom, limit in TARGETS:
        limit_text = "-" if limit is None else f"{limit}"
        if top not in medians or bottom not in medians:
            print(f"{what:<46}{'-':>10}{'-':>10}{limit_text:>7}  not measured")
            continue
        (top_real, top_cpu), (bottom_real, bottom_cpu) = medians[top], medians[bottom]
        ratio = top_real / bottom_real
        by_cpu = f"{top_cpu / bottom_cpu:.3g}" if top_cpu and bottom_cpu else "-"
        if limit is None:
            result = "information"
        else:
            result = "met" if ratio <= limit else "MISSED"
        print(f"{what:<46}{ratio:>10.3g}{by_cpu:>10}{limit_text:>7}  {result}")

    if len(sys.argv) == 3:
        print_memory(sys.argv[2])

    for failure in failed:
        print(f"FAILED {failure}", file=sys.stderr)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
