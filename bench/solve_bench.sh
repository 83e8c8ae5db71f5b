#!/bin/sh
# Whole-process speed of `zebconv solve --text` and `zebconv check --text` over
# the 49,158 known 9x9 problems with 17 givens (one per line), one core.
#   solve_bench.sh BUILD_DIR   (the program is BUILD_DIR/bin/zebconv)
set -eu
build=${1:-build-bench}
zebconv="$build/bin/zebconv"
here=$(dirname "$0")
data="$here/../tests/data/sudoku-17-clue.txt"
runs=5
[ -x "$zebconv" ] || { echo "solve_bench: $zebconv is missing; build it first" >&2; exit 1; }
problems=$(grep -c '^[0-9.]' "$data")

work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-solve-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

# Best of $runs, in puzzles per second; pinned to one core when taskset is there.
measure() {
  label=$1
  shift
  best=
  pin=
  command -v taskset >/dev/null && pin="taskset -c 0"
  for run in $(seq $runs); do
    start=$(now)
    $pin "$@" > "$work/out" 2> "$work/err" || true
    end=$(now)
    best=$(echo "$start $end $best" | awk '{ t = $2 - $1; if ($3 == "" || t < $3) print t; else print $3 }')
  done
  echo "$best" | awk -v n="$problems" -v label="$label" '{ printf "%-44s %8.3f s  %9.0f problems/s\n", label, $1, n / $1 }'
}

measure "solve --text (line to line), count to two" "$zebconv" solve --text --from line "$data" "$work/solved.txt"
solved=$(grep -c . "$work/solved.txt")
echo "  solved text: $solved lines"
grep -q '\.' "$work/solved.txt" && { echo "solve_bench: a problem was left unsolved" >&2; exit 1; }
measure "check --text (line), count to two" "$zebconv" check --text --from line "$data"
echo "  $(tail -n 1 "$work/out")"
