#!/bin/sh
# Runs every fuzz target of a fuzz build for SECONDS each, from its seed corpus
# and the corpus that earlier runs grew, and fails when any target found an
# input that breaks a property (kept as BUILD/findings/<target>-crash-...).
# Usage: fuzz/run-fuzzers.sh BUILD [SECONDS]
set -u
build=${1:?usage: run-fuzzers.sh BUILD [SECONDS]}
seconds=${2:-60}
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
findings=$build/findings
logs=$build/fuzz-logs

rm -rf "$seeds"
"$build/fuzz/fuzz_seeds" "$seeds" >/dev/null || exit 1
mkdir -p "$corpus" "$findings" "$logs"

failed=""
printf '%-26s %8s %12s %10s %s\n' target seconds executions "exec/s" result
for fuzzer in "$build"/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer")
  mkdir -p "$corpus/$name"
  log=$logs/$name.log
  # Bounded: time, memory and the time of a single input; any sanitizer
  # report or broken property ends the run with a non-zero status.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$corpus/$name" "$seeds/$name" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  result=ok
  if [ "$status" -ne 0 ]; then
    result="FINDING (see $log)"
    failed="$failed $name"
  fi
  printf '%-26s %8s %12s %10s %s\n' "$name" "$seconds" "${runs:-?}" "${rate:-?}" "$result"
done

if [ -n "$failed" ]; then
  echo "fuzz findings in:$failed" >&2
  exit 1
fi
