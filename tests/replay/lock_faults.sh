# A lock that cannot be taken is a refusal in every program: .lock as a folder
# or a link stops cash5-replay, cash5 and cash5-data with a message, and a
# .lock removed while a run holds the folder frees nothing.
. "$(dirname "$0")/common.inc"

CASH5="$(dirname "$REPLAY")/cash5"
DATA_TOOL="$(dirname "$REPLAY")/cash5-data"

for kind in folder link; do
  rm -rf "$DATA"
  mkdir -p "$DATA"
  if [ $kind = folder ]; then
    mkdir "$DATA/.lock"
  else
    : >"$WORK/target"
    ln -s "$WORK/target" "$DATA/.lock"
  fi
  replay "state -"
  expect_rc 1 ".lock is a $kind: cash5-replay"
  expect_in "$WORK/err" "$DATA/.lock is a" ".lock is a $kind: cash5-replay names it"
  [ -s "$WORK/out" ] && fail ".lock is a $kind: cash5-replay ran its script"
  if [ -x "$CASH5" ]; then
    mkdir -p "$WORK/xdg"
    rm -f "$WORK/xdg/tesk-cash5"
    ln -s "$DATA" "$WORK/xdg/tesk-cash5"
    XDG_DATA_HOME="$WORK/xdg" timeout 20 "$CASH5" >"$WORK/out" 2>"$WORK/err"
    rc=$?
    expect_rc 1 ".lock is a $kind: cash5"
    expect_in "$WORK/err" "cash5: $WORK/xdg/tesk-cash5/.lock is a" ".lock is a $kind: cash5 names it"
  fi
  "$DATA_TOOL" --data-dir "$DATA" undo >"$WORK/out" 2>"$WORK/err"
  rc=$?
  expect_rc 1 ".lock is a $kind: cash5-data undo"
  expect_in "$WORK/err" "$DATA/.lock is a" ".lock is a $kind: cash5-data names it"
done

# The first instance holds the folder while it waits for its script; its
# .lock is removed, and neither a second run nor an import gets in.
rm -rf "$DATA"
hold_folder
rm "$DATA/.lock"
replay "state -"
expect_rc 1 "second cash5-replay after .lock was removed"
expect_in "$WORK/err" "in use by a running instance" "second cash5-replay after .lock was removed"
"$DATA_TOOL" --data-dir "$DATA" export - >"$WORK/export.csv" 2>/dev/null
"$DATA_TOOL" --data-dir "$DATA" import "$WORK/export.csv" >"$WORK/out" 2>"$WORK/err"
rc=$?
expect_rc 1 "import after .lock was removed"
expect_in "$WORK/err" "is in use by the program" "import after .lock was removed"
[ -e "$DATA/draws.csv" ] && fail "the import wrote draws.csv beside the running program"
echo "state -" >&3
exec 3>&-
wait $first
rc=$?
expect_rc 0 "first instance"
finish
