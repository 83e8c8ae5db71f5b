#!/bin/sh
# Whole-process speed of `zebconv solve --text` and `zebconv check --text`, one
# core, over the 49,158 known 9x9 problems with 17 givens, the 1,000 costliest
# to search of 200,000 random minimal ones and 1,000 much harder ones
# (bench/data, made as their headers say), one per line.
#   solve_bench.sh BUILD_DIR [OTHER_ZEBCONV]
# (the program is BUILD_DIR/bin/zebconv). With OTHER_ZEBCONV, an older build of
# the program, each figure is given for both, side by side, runs interleaved.
set -eu
# The whole script runs on core 0, the one-core rate being the figure (the
# --jobs runs at its end choose their cores themselves).
if [ -z "${ZEB_SOLVE_BENCH_CORES:-}" ] && command -v taskset >/dev/null; then
  ZEB_SOLVE_BENCH_CORES=$(nproc) exec taskset -c 0 sh "$0" "$@"
fi
machineCores=${ZEB_SOLVE_BENCH_CORES:-$(nproc)}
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

# Seconds of one run of PROGRAM ARGS..., its output in $work/out: the mean
# of $batch runs back to back, so that starting `date` for the clock (about a
# millisecond here) weighs little against a run of a few milliseconds. The
# whole script runs on core 0 (see its start), so no run starts a
# `taskset` of its own either.
run_once() {
  start=$(now)
  for i in $(seq "$batch"); do "$@" > "$work/out" 2> "$work/err" || true; done
  end=$(now)
  echo "$start $end $batch" | awk '{ print ($2 - $1) / $3 }'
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
  batch=1
  [ "$problems" -lt 10000 ] && batch=10
  measure "solve --text $name (line to line)" "$problems" solve --text --from line "$data" "$work/solved.txt"
  grep -q '\.' "$work/solved.txt" && { echo "solve_bench: a problem was left unsolved" >&2; exit 1; }
  measure "check --text $name" "$problems" check --text --from line "$data"
  echo "  $(tail -n 1 "$work/out")"
done

# --jobs on eight cores against one, whole process, best of $runs each, on
# cores 0-7 and on core 0, with the CPU time of the best eight-core run beside
# its wall clock: the 17-given set five times over (245,790 problems), the
# costly set a hundred times and the hardest forty times, so that each run is
# long next to the process's start; the 17-given set also without --from (its
# format detected first, which reads the whole text once more).
# (On a shared machine, the cores others are busy on count against the eight.)
if command -v taskset >/dev/null && [ "$machineCores" -ge 8 ]; then
  repeat() { for i in $(seq "$1"); do grep -v '^#' "$2"; done; }
  repeat 5 "$seventeen" > "$work/seventeen-x5.txt"
  repeat 100 "$costly" > "$work/costly-x100.txt"
  repeat 40 "$hardest" > "$work/hardest-x40.txt"
  # The CPU seconds of this shell's finished children, as `times` wrote them
  # to the file $1 (`times` is run by the shell itself, not in a subshell).
  children_cpu() {
    awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$1"
  }
  # The best wall clock on cores $1 of the rest as a command, and its CPU time.
  best_on() {
    cores=$1 best= bestCpu=
    shift
    for run in $(seq $runs); do
      times > "$work/times-before"
      start=$(now)
      taskset -c "$cores" "$zebconv" "$@" > /dev/null 2>&1 || true
      end=$(now)
      times > "$work/times-after"
      before=$(children_cpu "$work/times-before")
      after=$(children_cpu "$work/times-after")
      if [ -z "$best" ] || [ "$(echo "$start $end $best" | awk '{ print ($2 - $1 < $3) }')" = 1 ]; then
        best=$(echo "$start $end" | awk '{ print $2 - $1 }')
        bestCpu=$(echo "$before $after" | awk '{ print $2 - $1 }')
      fi
    done
    echo "$best $bestCpu"
  }
  for data in seventeen-x5 costly-x100 hardest-x40; do
    text="$work/$data.txt"
    problems=$(grep -c '^[0-9.]' "$text")
    for what in "check --text --from line" "solve --text --from line" "check --text"; do
      [ "$what" = "check --text" ] && [ "$data" != seventeen-x5 ] && continue
      # shellcheck disable=SC2086  # $what is words
      case $what in
        solve*) one=$(best_on 0 $what "$text" "$work/solved.txt"); eight=$(best_on 0-7 $what "$text" "$work/solved.txt") ;;
        *) one=$(best_on 0 $what "$text"); eight=$(best_on 0-7 $what "$text") ;;
      esac
      echo "$one $eight" | awk -v n="$problems" -v label="$what $data ($problems)" '{
        printf "%-52s 1 core %6.3f s  8 cores %6.3f s (CPU %6.3f s)  %.2f times the one-core rate\n", label, $1, $3, $4, $1 / $3 }'
    done
  done
fi
