# The command line shared by cash5, cash5-replay and cash5-data: --help and
# --version (exit 0), the same complaint about a wrong command line (exit 2),
# and the one version of the project in every program.
. "$(dirname "$0")/common.inc"

BIN=$(dirname "$REPLAY")
export XDG_DATA_HOME="$WORK/xdg"
version=$(sed -n 's/^project(cash5 VERSION \([0-9.]*\) .*/\1/p' "$SRC/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in $SRC/CMakeLists.txt"

# run PROGRAM ARGS...: its output in $WORK/out and $WORK/err, the exit code in $rc.
run() {
  timeout 20 "$@" >"$WORK/out" 2>"$WORK/err"
  rc=$?
}

# expect_line FILE N TEXT WHAT: line N of FILE is exactly TEXT.
expect_line() {
  got=$(sed -n "$2p" "$1")
  [ "$got" = "$3" ] || fail "$4: line $2 is '$got', not '$3'"
}

# expect_usage_error PROGRAM WHAT-IS-WRONG ARGS...: exit 2, nothing on standard
# output, and on standard error the complaint, the usage line and the hint.
expect_usage_error() {
  p=$1
  what=$2
  shift 2
  run "$BIN/$p" "$@"
  expect_rc 2 "$p $*"
  [ -s "$WORK/out" ] && fail "$p $*: wrote to standard output"
  expect_line "$WORK/err" 1 "$p: $what" "$p $*"
  grep -q "^Usage: $p " "$WORK/err" || fail "$p $*: no usage line in $(cat "$WORK/err")"
  expect_line "$WORK/err" 3 "Try '$p --help' for more information." "$p $*"
  [ "$(sed -n '$=' "$WORK/err")" -eq 3 ] || fail "$p $*: more than three lines on standard error"
}

for p in cash5 cash5-replay cash5-data; do
  [ -x "$BIN/$p" ] || { fail "no $p beside $REPLAY"; continue; }

  run "$BIN/$p" --help
  expect_rc 0 "$p --help"
  [ -s "$WORK/err" ] && fail "$p --help wrote to standard error"
  grep -q "^Usage: $p " "$WORK/out" || fail "$p --help: no usage line"
  for section in "Options:" "Exit status:" "  --help, -h " "  --version "; do
    expect_in "$WORK/out" "$section" "$p --help"
  done
  cp "$WORK/out" "$WORK/help"
  run "$BIN/$p" -h
  cmp -s "$WORK/out" "$WORK/help" || fail "$p -h differs from $p --help"

  run "$BIN/$p" --version
  expect_rc 0 "$p --version"
  [ "$(cat "$WORK/out")" = "$p $version" ] || fail "$p --version printed '$(cat "$WORK/out")', not '$p $version'"
  if [ -w /dev/full ]; then
    "$BIN/$p" --version >/dev/full 2>"$WORK/err"
    rc=$?
    expect_rc 1 "$p --version >/dev/full"
    expect_in "$WORK/err" "$p: standard output cannot be written" "$p --version >/dev/full"
  fi

  expect_usage_error "$p" "unknown option '--bogus'" --bogus
  expect_usage_error "$p" "unknown option '--bogus'" --help --bogus=1
  expect_usage_error "$p" "unknown option '-x'" -x
  expect_usage_error "$p" "option --version takes no value" --version=1
done

# cash5-replay's own options and operand.
printf 'state -\n' >"$WORK/script"
expect_usage_error cash5-replay "no SCRIPT given" --data-dir "$DATA"
expect_usage_error cash5-replay "only one SCRIPT may be given" --data-dir "$DATA" "$WORK/script" "$WORK/script"
expect_usage_error cash5-replay "option --data-dir needs a value" "$WORK/script" --data-dir
expect_usage_error cash5-replay "option --data-dir needs a folder" --data-dir= "$WORK/script"
expect_usage_error cash5-replay "option --random-seed needs a value" "$WORK/script" --random-seed
for seed in x -1 1.5 18446744073709551616; do
  expect_usage_error cash5-replay "option --random-seed takes a whole number, not '$seed'" --random-seed "$seed" \
    "$WORK/script"
done
[ -e "$DATA" ] && fail "a wrong command line made the data folder"

# Values after '=' or in the next argument, options after the operand, and
# '--' before a script whose name begins with '-'.
cp "$WORK/script" "$WORK/-script"
run "$REPLAY" "$WORK/script" --data-dir="$DATA" --random-seed=18446744073709551615
expect_rc 0 "cash5-replay with --name=value"
expect_in "$WORK/out" '"drawCount":1593' "cash5-replay with --name=value"
(cd "$WORK" && "$REPLAY" --data-dir "$DATA" -- -script >"$WORK/out" 2>"$WORK/err")
rc=$?
expect_rc 0 "cash5-replay -- -script"
expect_in "$WORK/out" '"drawCount":1593' "cash5-replay -- -script"
run "$REPLAY" --data-dir "$DATA" "$WORK/no-such-script"
expect_rc 1 "cash5-replay with a missing script"
finish
