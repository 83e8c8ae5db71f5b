#!/bin/sh
# Whole-process speed of `zebconv make --text`, on one core with --jobs 1 and
# on eight cores with --jobs 8: plain ZOLMAR problems, minimal ones with
# rotational symmetry and 10x10 NukaNuka problems, best of $runs each. The
# output of the two is the same, byte for byte (checked here too).
#   make_bench.sh BUILD_DIR
# (the program is BUILD_DIR/bin/zebconv). On a shared machine, the cores
# others are busy on count against the eight.
set -eu
build=${1:-build-bench}
zebconv="$build/bin/zebconv"
runs=3
[ -x "$zebconv" ] || { echo "make_bench: $zebconv is missing; build it first" >&2; exit 1; }
command -v taskset >/dev/null && [ "$(nproc)" -ge 8 ] || { echo "make_bench: needs taskset and 8 cores"; exit 0; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-make-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
now() { date +%s.%N; }

# Best seconds of $runs of make on CORES with JOBS; the text made in $work/JOBS.txt.
best_on() {
  cores=$1 jobs=$2
  shift 2
  best=
  for run in $(seq $runs); do
    start=$(now)
    taskset -c "$cores" "$zebconv" make --jobs "$jobs" "$@" --text "$work/$jobs.txt" > /dev/null 2>&1
    end=$(now)
    best=$(echo "$start $end $best" | awk '{ t = $2 - $1; print ($3 == "" || t < $3) ? t : $3 }')
  done
  echo "$best"
}

measure() {
  label=$1 count=$2
  shift 2
  one=$(best_on 0 1 --count "$count" --seed 1 "$@")
  eight=$(best_on 0-7 8 --count "$count" --seed 1 "$@")
  cmp -s "$work/1.txt" "$work/8.txt" || { echo "make_bench: --jobs 8 made other problems than --jobs 1" >&2; exit 1; }
  echo "$one $eight" | awk -v n="$count" -v label="$label" '{
    printf "%-44s 1 job %8.0f/s  8 jobs %8.0f/s  %.2f times the one-job rate\n", label, n / $1, n / $2, $1 / $2 }'
}

measure "make zolmar, 20,000 problems" 20000 --kind zolmar
measure "make zolmar, 2,000 minimal rotational" 2000 --kind zolmar --minimal --symmetry rotational
measure "make nukanuka --size 10x10, 600 problems" 600 --kind nukanuka --size 10x10
