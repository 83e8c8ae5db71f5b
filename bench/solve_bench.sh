#!/bin/sh
# Whole-process speed of `zebconv solve --text` and `zebconv check --text`, one
# core, over the 49,158 known 9x9 problems with 17 givens, the 1,000 costliest
# to search of 200,000 random minimal ones and 1,000 much harder ones
# (bench/data, made as their headers say), one per line.
#   solve_bench.sh BUILD_DIR [OTHER_ZEBCONV]
# (the program is BUILD_DIR/bin/zebconv). With OTHER_ZEBCONV, an older build of
# the program, each figure is given for both, side by side, runs interleaved.
set -eu
build=${1:-build-bench}
other=${2:-}
zebconv="$build/bin/zebconv"
here=$(dirname "$0")
seventeen="$here/../tests/data/sudoku-17-clue.txt"
costly="$here/data/sudoku-costly-1000.txt"
hardest="$here/data/sudoku-hardest-1000.txt"
runs=5
[ -x "$zebconv" ] || { echo "solve_bench: $zebconv is missing; build it first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-solve-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
pin=
command -v taskset >/dev/null && pin="taskset -c 0"

# Seconds of one run of PROGRAM ARGS..., its output in $work/out.
run_once() {
  start=$(now)
  $pin "$@" > "$work/out" 2> "$work/err" || true
  end=$(now)
  echo "$start $end" | awk '{ print $2 - $1 }'
}

# Best of $runs, in problems per second, for this build and the other one.
measure() {
  label=$1 problems=$2
  shift 2
  best= otherBest=
  for run in $(seq $runs); do
    t=$(run_once "$zebconv" "$@")
    best=$(echo "$t $best" | awk '{ print ($2 == "" || $1 < $2) ? $1 : $2 }')
    if [ -n "$other" ]; then
      t=$(run_once "$other" "$@")
      otherBest=$(echo "$t $otherBest" | awk '{ print ($2 == "" || $1 < $2) ? $1 : $2 }')
    fi
  done
  run_once "$zebconv" "$@" > /dev/null
  echo "$best $otherBest" | awk -v n="$problems" -v label="$label" '{
    printf "%-52s %8.3f s %9.0f problems/s", label, $1, n / $1
    if ($2 != "") printf "   other: %8.3f s %9.0f problems/s  (%.2f times as fast)", $2, n / $2, $2 / $1
    printf "\n" }'
}

for data in "$seventeen" "$costly" "$hardest"; do
  problems=$(grep -c '^[0-9.]' "$data")
  name=$(basename "$data" .txt)
  measure "solve --text $name (line to line)" "$problems" solve --text --from line "$data" "$work/solved.txt"
  grep -q '\.' "$work/solved.txt" && { echo "solve_bench: a problem was left unsolved" >&2; exit 1; }
  measure "check --text $name" "$problems" check --text --from line "$data"
  echo "  $(tail -n 1 "$work/out")"
done

# --jobs on eight cores against one: the 17-given set five times over (245,790
# problems, so that the run is long next to the process's start), `check
# --text` and `solve --text`, best of $runs each, on cores 0-7 and on core 0.
# (On a shared machine, the cores others are busy on count against the eight.)
if command -v taskset >/dev/null && [ "$(nproc)" -ge 8 ]; then
  for i in 1 2 3 4 5; do grep -v '^#' "$seventeen"; done > "$work/five.txt"
  problems=$(grep -c '^[0-9.]' "$work/five.txt")
  for work_ in "check --text --from line $work/five.txt" "solve --text --from line $work/five.txt $work/solved.txt"; do
    best_on() {
      cores=$1 best=
      for run in $(seq $runs); do
        start=$(now)
        # shellcheck disable=SC2086
        taskset -c "$cores" "$zebconv" $work_ > /dev/null 2>&1 || true
        end=$(now)
        best=$(echo "$start $end $best" | awk '{ t = $2 - $1; print ($3 == "" || t < $3) ? t : $3 }')
      done
      echo "$best"
    }
    one=$(best_on 0)
    eight=$(best_on 0-7)
    echo "$one $eight" | awk -v n="$problems" -v label="${work_%% *} --text, 245,790 problems" '{
      printf "%-44s 1 core %7.3f s  8 cores %7.3f s  %.2f times the one-core rate\n", label, $1, $2, $1 / $2 }'
  done
fi
