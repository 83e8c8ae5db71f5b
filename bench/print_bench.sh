#!/bin/sh
# Whole-process time of `zebconv print --pdf` for two full collections, and the
# pages each produces: 100 ZOLMAR problems full-width with ruled lines, and 50
# NukaNuka problems of 30 x 30 cells; both in the text layout and in the drawn
# grid layout with their solutions (goal: 500 ms each); and `zebconv export` of
# every problem as SVG and PNG.
#   print_bench.sh BUILD_DIR   (the programs are BUILD_DIR/bin/zebconv and zebconv-gui)
set -eu
build=${1:-build-bench}
zebconv="$build/bin/zebconv"
runs=5
for program in "$zebconv" "$build/bin/zebconv-gui"; do
  [ -x "$program" ] || { echo "print_bench: $program is missing; build it first" >&2; exit 1; }
done
command -v pdfinfo >/dev/null || { echo "print_bench: pdfinfo (poppler-utils) is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-print-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# As in a desktop session, so that Qt does not warn about its absence.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

# The collections, made from text by the program itself.
awk 'BEGIN {
  for (p = 0; p < 100; p++) {
    printf "*ZOLMAR %03d\r\n", p + 1
    for (r = 0; r < 9; r++) {
      line = ""
      for (c = 0; c < 9; c++) line = line ((p + r * 3 + int(r / 3) + c) % 9 + 1)
      printf "%s\r\n", line
    }
    printf "\r\n"
  }
}' > "$work/zolmar.txt"
awk 'BEGIN {
  split("0 0 0 . # 1 2 3 4 5 6 7 8 9", cell, " ")
  for (p = 0; p < 50; p++) {
    printf "* problem %d\r\n", p + 1
    for (r = 0; r < 30; r++) {
      line = ""
      for (c = 0; c < 30; c++) line = line cell[(p * 7 + r * 5 + c * 3) % 14 + 1]
      printf "%s\r\n", line
    }
    printf "\r\n"
  }
}' > "$work/nukanuka.txt"

settings="$work/zebconv.ini"
printf '[ZolmarTextOut]\r\nHankaku=0\r\nKeisen=1\r\n' > "$settings"
"$zebconv" to-collection --settings "$settings" "$work/zolmar.txt" "$work/full.zol"
"$zebconv" to-collection --settings "$settings" "$work/nukanuka.txt" "$work/full.nuk"

now() { date +%s%N; }

# Best and median of $runs whole-process runs, in milliseconds: the command's
# words after the first two arguments.
measure() {
  times=""
  i=0
  while [ $i -lt $runs ]; do
    start=$(now)
    "$zebconv" "$@"
    end=$(now)
    times="$times $(( (end - start) / 1000000 ))"
    i=$((i + 1))
  done
  sorted=$(echo $times | tr ' ' '\n' | sort -n)
  best=$(echo "$sorted" | head -1)
  median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
}

bench() {
  name=$1 collection=$2
  shift 2
  measure print --settings "$settings" "$@" --pdf "$work/out.pdf" "$collection"
  pages=$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ { print $2 }')
  bytes=$(wc -c < "$work/out.pdf")
  printf '%-48s best %5d ms  median %5d ms  %3d pages  %7d bytes\n' "$name" "$best" "$median" \
    "$pages" "$bytes"
}

images() {
  name=$1 collection=$2
  shift 2
  rm -rf "$work/images"
  measure export --settings "$settings" "$@" "$collection" "$work/images"
  files=$(ls "$work/images" | wc -l)
  bytes=$(cat "$work/images"/* | wc -c)
  printf '%-48s best %5d ms  median %5d ms  %3d files  %7d bytes\n' "$name" "$best" "$median" \
    "$files" "$bytes"
}

bench "print zolmar: 100 problems, full-width, ruled" "$work/full.zol"
bench "print nukanuka: 50 problems, 30x30, half-width" "$work/full.nuk"
bench "print grid zolmar: 100 + solutions (goal 500)" "$work/full.zol" --layout grid --solutions
bench "print grid nukanuka: 50 30x30 (goal 500)" "$work/full.nuk" --layout grid
bench "print grid nukanuka: 50 30x30 + solutions" "$work/full.nuk" --layout grid --solutions
bench "print grid zolmar: booklet of 100" "$work/full.zol" --layout grid --booklet
images "export svg zolmar: 100 problems + solutions" "$work/full.zol" --to svg --solutions
images "export png zolmar: 100 problems, 150 dpi" "$work/full.zol" --to png
