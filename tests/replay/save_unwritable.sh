# A save into a folder that cannot be written: the message box names the
# folder and says the draw stays committed in memory; nothing is lost.
. "$(dirname "$0")/common.inc"

# The data folder lies under a regular file, so it can be neither made nor
# written, whoever runs the test. The start-up box says so first.
echo "not a folder" >"$WORK/file"
DATA="$WORK/file/data"
replay "state -
key Escape
$ENTER_AND_SAVE
state -"
expect_rc 0 "unwritable folder"
sed -n 1p "$WORK/out" >"$WORK/start"
sed -n 2p "$WORK/out" >"$WORK/failed"
sed -n 3p "$WORK/out" >"$WORK/after"
expect_in "$WORK/start" '"dialog":{"caption":' "start-up notice"
expect_in "$WORK/failed" "$DATA" "failed save names the folder"
expect_in "$WORK/failed" "in memory" "failed save says the draw stays in memory"
expect_in "$WORK/after" '"dialog":null' "after the box"
expect_in "$WORK/after" '"viewState":7,' "after the box"
expect_in "$WORK/after" '"drawCount":1594,' "the draw stays committed"
[ "$(cat "$WORK/file")" = "not a folder" ] || fail "the file in the way was changed"

# A folder that exists but may not be written (only meaningful when not root).
if [ "$(id -u)" -ne 0 ]; then
  DATA="$WORK/readonly"
  mkdir -p "$DATA"
  replay "state -"
  chmod 500 "$DATA"
  replay "button 1006
button 1020
button 1000
state -
key Escape"
  chmod 700 "$DATA"
  expect_rc 0 "read-only folder"
  expect_in "$WORK/out" "in memory" "read-only folder"
fi
finish
