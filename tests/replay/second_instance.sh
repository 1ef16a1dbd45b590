# One instance per data folder: while a run holds the folder, a second
# cash5-replay fails (exit 1) and a second cash5 ends at once, silently, with 0.
. "$(dirname "$0")/common.inc"

# The first instance takes the lock, then waits for its script on the FIFO.
hold_folder

replay "state -"
expect_rc 1 "second cash5-replay"
expect_in "$WORK/err" "in use by a running instance" "second cash5-replay"
[ -s "$WORK/out" ] && fail "second cash5-replay ran its script"

CASH5="$(dirname "$REPLAY")/cash5"
if [ -x "$CASH5" ]; then
  mkdir -p "$WORK/xdg"
  ln -s "$DATA" "$WORK/xdg/tesk-cash5"
  XDG_DATA_HOME="$WORK/xdg" timeout 20 "$CASH5" >"$WORK/cash5.out" 2>&1
  rc=$?
  expect_rc 0 "second cash5"
  [ -s "$WORK/cash5.out" ] && fail "second cash5 said: $(cat "$WORK/cash5.out")"
fi

# The first instance runs its script once it arrives and ends normally.
echo "state -" >&3
exec 3>&-
wait $first
rc=$?
expect_rc 0 "first instance"
expect_in "$WORK/first.out" '"viewState":0' "first instance"

# Once it has ended, the folder is free again.
replay "state -"
expect_rc 0 "after the first instance"
finish
