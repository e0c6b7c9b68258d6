#!/usr/bin/env python3
"""Whole-program start-up: from the launch of the program to the first paint of its main window,
on the display the environment names (e.g. DISPLAY=:93 QT_QPA_PLATFORM=xcb for an X server).

The program launched is the benchmark's start-up child, which starts the planner's window exactly
as main.cpp does and reports the monotonic clock at the window's first paint; the launch is read
from the same clock just before the program is started, so the figure includes loading the
program and its libraries. Prints the medians of RUNS launches (default 21), from launch and from
the QApplication's creation, for the main window and the one-label window.

Usage: bench/launch_to_paint.py BUILD_DIR [RUNS]
"""
import statistics
import subprocess
import sys
import time

# The size of the one-label window; the main window's own size on the offscreen platform.
TEXT_WINDOW_SIZE = ("754", "476")


def launch(program, kind):
    arguments = [program, "--startup-child", kind]
    if kind != "main":
        arguments += TEXT_WINDOW_SIZE
    started = time.monotonic_ns()
    child = subprocess.run(arguments, capture_output=True, text=True, check=True)
    in_app, paints, painted = (int(field) for field in child.stdout.split())
    if paints < 1:
        sys.exit(f"{kind}: the window was never painted")
    return (painted - started) / 1e6, in_app / 1e6


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = f"{sys.argv[1]}/bench/kelvane-bench"
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 21
    print(f"{'window':<14}{'from launch':>14}{'from QApplication':>20}   (medians of {runs})")
    for kind, name in (("main", "main window"), ("text", "one label")):
        readings = [launch(program, kind) for _ in range(runs)]
        from_launch = statistics.median(r[0] for r in readings)
        from_app = statistics.median(r[1] for r in readings)
        print(f"{name:<14}{from_launch:>11.1f} ms{from_app:>17.1f} ms")


if __name__ == "__main__":
    main()
