# Standard streams full or closed: cash5-replay says so and exits 1, and no
# file of its data folder takes a closed stream's descriptor.
. "$(dirname "$0")/common.inc"

# Under valgrind (make memcheck) a closed descriptor is soon one of
# valgrind's own: that scenario is left to the uninstrumented run.
if [ -z "${CASH5_MEMCHECK:-}" ]; then
  printf 'snap -\n' >"$WORK/script"
  "$REPLAY" --data-dir "$DATA" "$WORK/script" >&- 2>"$WORK/err"
  rc=$?
  expect_rc 1 "snap - with standard output closed"
  expect_in "$WORK/err" "standard output" "snap - with standard output closed"
  [ -s "$DATA/.lock" ] && fail "the snapshot went into .lock"
fi

printf 'state -\n' | "$REPLAY" --data-dir "$DATA" - <&- 2>"$WORK/err"
rc=$?
expect_rc 1 "script - with standard input closed"
expect_in "$WORK/err" "cannot read the script from standard input" "script - with standard input closed"

if [ -w /dev/full ]; then
  printf 'state -\n' >"$WORK/script"
  "$REPLAY" --data-dir "$DATA" "$WORK/script" >/dev/full 2>"$WORK/err"
  rc=$?
  expect_rc 1 "state - into /dev/full"
  expect_in "$WORK/err" "cannot write to standard output" "state - into /dev/full"
  "$REPLAY" --help >/dev/full 2>"$WORK/err"
  rc=$?
  expect_rc 1 "--help into /dev/full"
fi
finish
