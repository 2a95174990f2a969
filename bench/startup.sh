#!/usr/bin/env bash
# Start-up to the shown title screen beside a bare Qt window's start: runs
# each one RUNS times in turn (default 15) in a copy of the demo game folder
# and prints the median wall times and their ratio. On X (QT_QPA_PLATFORM=xcb)
# each run ends once the display server has the painted window.
# Usage: bench/startup.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
probe="$(pwd)/$build/bench/editor_startup_probe"
runs="${RUNS:-15}"
game="$(mktemp -d)"
trap 'rm -rf "$game"' EXIT
cp -r data/demo-game/. "$game"
cd "$game"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$probe" bare; "$probe" editor  # warm the caches first
ms() { local s e; s=$(date +%s%N); "$probe" "$1" || exit 1; e=$(date +%s%N); echo $(((e - s) / 1000)); }
bare=() editor=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(ms bare)")
  editor+=("$(ms editor)")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
b=$(median "${bare[@]}") e=$(median "${editor[@]}")
awk -v b="$b" -v e="$e" 'BEGIN { printf "bare Qt window %.1f ms, editor %.1f ms, ratio %.2f\n", b / 1000, e / 1000, e / b }'
