#!/bin/sh
# Whole-process time of `zebconv import` of the 49,158 puzzles of
# tests/data/sudoku-17-clue.txt (detection, reading, 492 collections installed
# as one set: into a new folder, and over the same set again) and of
# `zebconv export --to line` of those collections back into one text, which
# must give the puzzle lines back in order.
#   formats_bench.sh BUILD_DIR   (the program is BUILD_DIR/bin/zebconv)
set -eu
build=${1:-build-bench}
zebconv="$build/bin/zebconv"
source="$(dirname "$0")/../tests/data/sudoku-17-clue.txt"
runs=5
[ -x "$zebconv" ] || { echo "formats_bench: $zebconv is missing; build it first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-formats-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

# Best and median of $runs runs of the command, in milliseconds.
bench() {
  name=$1
  shift
  times=""
  i=0
  while [ $i -lt $runs ]; do
    start=$(now)
    "$@" > /dev/null
    end=$(now)
    times="$times $(( (end - start) / 1000000 ))"
    i=$((i + 1))
  done
  sorted=$(echo $times | tr ' ' '\n' | sort -n)
  printf '%-56s best %5d ms  median %5d ms\n' "$name" "$(echo "$sorted" | head -1)" \
    "$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")"
}

# Each run into a folder of its own, so that every run makes the whole set.
fresh=0
import_fresh() {
  fresh=$((fresh + 1))
  mkdir "$work/fresh-$fresh"
  "$zebconv" import "$source" "$work/fresh-$fresh/big.zol"
}
bench "import 49158 puzzles into 492 new collections" import_fresh
bench "import 49158 puzzles over the same 492 collections" "$zebconv" import "$source" "$work/big.zol"
collections="$work/big.zol"
n=2
while [ $n -le 492 ]; do
  collections="$collections $(printf '%s/big-%03d.zol' "$work" $n)"
  n=$((n + 1))
done
# shellcheck disable=SC2086
bench "export 492 collections as line" "$zebconv" export --to line $collections "$work/out.txt"
grep -v '^#' "$source" | tr -d '\r' | cmp -s - "$work/out.txt" ||
  { echo "formats_bench: the exported lines differ from the source" >&2; exit 1; }
