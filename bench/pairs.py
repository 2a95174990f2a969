#!/usr/bin/env python3
"""Prints each benchmark of several runs (JSON files of --benchmark_out) with
its median real time and spread (lowest-highest), its files read and written
and syncs, and for each pair of bench/PAIRS.md the ratio of action to twin
or yardstick; ends with an error when a benchmark stopped with one.
Usage: bench/pairs.py run1.json run2.json run3.json"""
import json
import re
import statistics
import sys
from pathlib import Path

runs = [json.load(open(p))["benchmarks"] for p in sys.argv[1:]]
times, counters = {}, {}
for run in runs:
    for b in run:
        if b.get("error_occurred"):
            times.setdefault(b["name"], []).append(float("nan"))
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        times.setdefault(b["name"], []).append(b["real_time"] * scale)
        counters[b["name"]] = b


def fmt(name):
    t = times.get(name)
    if not t:
        return "-"
    return f"{statistics.median(t):.3f} ms ({min(t):.3f}-{max(t):.3f})"


def io(name):
    b = counters.get(name, {})
    return "/".join(f"{b.get(k, 0):g}" for k in ("files_read", "files_written", "syncs"))


print("| benchmark | median (spread) | read/written/syncs |")
print("|---|---|---|")
for name in times:
    print(f"| {name} | {fmt(name)} | {io(name)} |")

table = Path(__file__).with_name("PAIRS.md").read_text()
# Each row's first column names the actions (a trailing * stands for every
# benchmark so named), its second the twin or yardstick they stand beside.
pairs = []
for row in re.findall(r"^\| (`BM_.*?) \| `(BM_[^`]+)`", table, re.M):
    for action in re.findall(r"`(BM_[^`]+)`", row[0]):
        if action.endswith("*"):
            pairs += [(name, row[1]) for name in times if name.startswith(action[:-1]) and name != row[1]]
        elif action in times:
            pairs.append((action, row[1]))
        else:
            # A benchmark run with arguments stands beside its yardstick run
            # with the same ones ("BM_X/1" beside "BM_XRaw/1").
            argued = [name[len(action):] for name in times if name.startswith(action + "/")]
            pairs += [(action + arg, row[1] + arg if row[1] + arg in times else row[1]) for arg in argued] or [(action, row[1])]
print()
print("| action | twin or yardstick | action | twin or yardstick | ratio |")
print("|---|---|---|---|---|")
for action, twin in pairs:
    a, t = times.get(action), times.get(twin)
    ratio = f"{statistics.median(a) / statistics.median(t):.1f}" if a and t else "-"
    print(f"| {action} | {twin} | {fmt(action)} | {fmt(twin)} | {ratio} |")

errors = sorted({f"{b['name']}: {b.get('error_message', '')}" for run in runs for b in run if b.get("error_occurred")})
if errors:
    print()
    print("Benchmarks that stopped with an error:")
    for e in errors:
        print(f"- {e}")
    sys.exit(1)
