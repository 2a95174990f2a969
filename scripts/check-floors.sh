#!/usr/bin/env bash
# The folders of src/ stand on floors: a folder includes only folders below it.
# Fails when the includes between folders go round in a circle (two folders
# including each other, or a longer ring), naming every include on the ring.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' src |
awk '
  {
    # src/<from>/file:line:#include "<to>/..."
    split($0, p, ":"); split(p[1], f, "/"); from = f[2]
    to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
    if (f[3] == "" || from == to) next
    if (!((from, to) in edge)) { edge[from, to] = 1; out[from] = out[from] " " to }
    where[from, to] = where[from, to] "    " $0 "\n"
    node[from] = 1; node[to] = 1
  }
  # Tarjan: every strongly connected group of more than one folder is a ring.
  function visit(v,   n, i, w, list, c) {
    index_[v] = low[v] = next_++; stack[++top] = v; onstack[v] = 1
    n = split(out[v], list, " ")
    for (i = 1; i <= n; i++) {
      w = list[i]
      if (!(w in index_)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
      else if (onstack[w] && index_[w] < low[v]) low[v] = index_[w]
    }
    if (low[v] == index_[v]) {
      c = 0; group = ""
      do { w = stack[top--]; onstack[w] = 0; member[++c] = w; group = group " " w } while (w != v)
      if (c > 1) report(c)
    }
  }
  function report(c,   i, j) {
    rings++
    print "Folders of src/ that include each other round a ring:" group > "/dev/stderr"
    for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++)
      if ((member[i], member[j]) in edge && (member[j], member[i]) in edge)
        print "  " member[i] " <-> " member[j] > "/dev/stderr"
    for (i = 1; i <= c; i++) for (j = 1; j <= c; j++)
      if ((member[i], member[j]) in edge)
        printf "  %s -> %s\n%s", member[i], member[j], where[member[i], member[j]] > "/dev/stderr"
  }
  END {
    next_ = 0; top = 0; rings = 0
    for (v in node) if (!(v in index_)) visit(v)
    if (rings) exit 1
  }
' || { echo "Move the shared part to a folder below both (see the floors in src/CMakeLists.txt)." >&2; exit 1; }
