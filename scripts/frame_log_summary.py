#!/usr/bin/env python3
"""Sums up a frame log written with TAVIRNA_FRAME_LOG=FILE.

Each line: the interval since the previous present, when the input the frame used was taken in
from the window system (-1 when the frame read none) and when the frame was presented, in
microseconds. Prints the frame count, the intervals and the read-to-present time (how old the
input is when its frame appears), as medians and 90th percentiles in milliseconds.

Usage: frame_log_summary.py FILE [--skip N]   (--skip: leave out the first N frames, the start-up)
"""
import sys


def percentile(values, p):
    if not values:
        return None
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(p / 100 * len(ordered)))]


def ms(value):
    return "-" if value is None else f"{value / 1000:.2f}"


def summarise(lines, skip=0):
    intervals, latencies, bad = [], [], 0
    for n, line in enumerate(lines):
        if n < skip or not line.strip():
            continue
        fields = line.split()
        try:
            numbers = [int(f) for f in fields]
        except ValueError:
            bad += 1
            continue
        if len(numbers) != 3:
            bad += 1
            continue
        interval, taken_in, presented = numbers
        intervals.append(interval)
        if taken_in >= 0 and presented >= taken_in:
            latencies.append(presented - taken_in)
    return [
        f"frames {len(intervals)}, with input {len(latencies)}, unreadable lines {bad}",
        f"interval median {ms(percentile(intervals, 50))} ms, p90 {ms(percentile(intervals, 90))} ms",
        f"read-to-present median {ms(percentile(latencies, 50))} ms, p90 {ms(percentile(latencies, 90))} ms",
    ]


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--skip"):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    skip = int(argv[3]) if len(argv) == 4 else 0
    with open(argv[1], encoding="ascii", errors="replace") as f:
        print("\n".join(summarise(f, skip)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
