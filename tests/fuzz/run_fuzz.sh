#!/bin/sh
# Runs fuzz targets of a CASH5_FUZZ build for a bounded time each, on working
# corpora kept in the build folder that start from the committed seeds. A
# crash, a broken check, a leak or an input taking over 10 s fails the run.
# Usage: run_fuzz.sh BUILD SECONDS TARGET...
set -eu
build=$1
seconds=$2
shift 2
src=$(cd "$(dirname "$0")" && pwd)
for t in "$@"; do
  work=$build/fuzz-corpus/$t
  mkdir -p "$work" "$build/fuzz-artifacts"
  dict=""
  [ -f "$src/$t.dict" ] && dict="-dict=$src/$t.dict"
  log=$build/fuzz-$t.log
  # shellcheck disable=SC2086
  if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$t-" $dict "$work" "$src/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $t: $seconds s, $runs runs, nothing found"
  else
    tail -n 40 "$log"
    echo "fuzz $t: FAILED (whole log: $log; the input is in $build/fuzz-artifacts)"
    exit 1
  fi
done
