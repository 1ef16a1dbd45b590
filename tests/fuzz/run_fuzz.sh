#!/bin/sh
# Runs fuzz targets of a CASH5_FUZZ build side by side for a bounded time each,
# on working corpora kept in the build folder that start from the committed
# seeds. A crash, a broken check, a leak or an input taking over 10 s fails the
# run.
# Usage: run_fuzz.sh BUILD SECONDS TARGET...
set -eu
build=$1
seconds=$2
shift 2
src=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-artifacts"

# fuzz TARGET: one target's run; its exit code is the fuzzer's.
fuzz() {
  work=$build/fuzz-corpus/$1
  mkdir -p "$work"
  dict=""
  [ -f "$src/$1.dict" ] && dict="-dict=$src/$1.dict"
  # shellcheck disable=SC2086
  "$build/tests/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$1-" $dict "$work" "$src/corpus/$1" >"$build/fuzz-$1.log" 2>&1
}

for t in "$@"; do
  (
    status=0
    fuzz "$t" || status=$?
    echo "$status" >"$build/fuzz-$t.status"
  ) &
done
wait

failed=0
for t in "$@"; do
  log=$build/fuzz-$t.log
  if [ "$(cat "$build/fuzz-$t.status")" = 0 ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $t: $seconds s, $runs runs, nothing found"
  else
    tail -n 40 "$log"
    echo "fuzz $t: FAILED (whole log: $log; the input is in $build/fuzz-artifacts)"
    failed=1
  fi
done
exit $failed
