#!/usr/bin/env bash
# Runs both benchmark programs whole three times, RUNS_APART seconds apart
# (default 60), writes run1..3.json (core and screen results together) into
# the output folder, and prints bench/pairs.py's table of them.
# Usage: bench/three-runs.sh [build folder, default build/release] [output folder, default bench-runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
out="${2:-bench-runs}"
apart="${RUNS_APART:-60}"
mkdir -p "$out"
for run in 1 2 3; do
  [ "$run" -gt 1 ] && sleep "$apart"
  echo "run $run: $(date -u +%H:%M:%S)" >&2
  "$build/bench/editor_bench" --benchmark_out="$out/core$run.json" >&2
  QT_QPA_PLATFORM=offscreen "$build/bench/editor_screen_bench" --benchmark_out="$out/screen$run.json" >&2
  python3 -c 'import json, sys
core, screen = (json.load(open(p)) for p in sys.argv[1:3])
core["benchmarks"] += screen["benchmarks"]
json.dump(core, open(sys.argv[3], "w"), indent=1)' "$out/core$run.json" "$out/screen$run.json" "$out/run$run.json"
done
python3 bench/pairs.py "$out/run1.json" "$out/run2.json" "$out/run3.json"
