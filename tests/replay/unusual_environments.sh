# Machines as users leave them: no home, a data folder that is a file, a saved
# history that is a link or a FIFO, no font, no display. Each run ends (under
# timeout), says what is wrong, and loses nothing.
. "$(dirname "$0")/common.inc"

# run ARGS...: cash5-replay under a time limit with $WORK/script; output as replay().
run() {
  timeout 20 "$@" >"$WORK/out" 2>"$WORK/err"
  rc=$?
}

# No HOME and no XDG_DATA_HOME: the built-in history, a notice that nothing is
# saved, and a save that says why it cannot be done.
printf '%s\n' "state -
key Escape
$ENTER_AND_SAVE" >"$WORK/script"
run env -u HOME -u XDG_DATA_HOME "$REPLAY" --random-seed 7 "$WORK/script"
expect_rc 0 "no home"
sed -n 1p "$WORK/out" >"$WORK/start"
sed -n 2p "$WORK/out" >"$WORK/saved"
expect_in "$WORK/start" '"drawCount":1593,' "no home"
expect_in "$WORK/start" "neither XDG_DATA_HOME nor HOME is set" "no home: start-up notice"
expect_in "$WORK/saved" "neither XDG_DATA_HOME nor HOME is set" "no home: the save says why"
expect_in "$WORK/saved" '"drawCount":1594,' "no home: the draw stays in memory"

# A relative HOME is no home: nothing is made under the folder the run starts in.
mkdir -p "$WORK/cwd"
printf 'state -\n' >"$WORK/script"
(cd "$WORK/cwd" && env -u XDG_DATA_HOME HOME=relative timeout 20 "$REPLAY" --random-seed 7 "$WORK/script" \
  >"$WORK/out" 2>"$WORK/err")
rc=$?
expect_rc 0 "relative HOME"
expect_in "$WORK/out" "HOME is not an absolute path (relative)" "relative HOME: start-up notice"
[ -e "$WORK/cwd/relative" ] && fail "relative HOME: a data folder was made under the current folder"

# The data folder is a regular file: the notice names it and the file is untouched.
echo "not a folder" >"$WORK/file"
printf '%s\n' "state -
key Escape
$ENTER_AND_SAVE" >"$WORK/script"
run "$REPLAY" --data-dir "$WORK/file" --random-seed 7 "$WORK/script"
expect_rc 0 "data folder is a file"
sed -n 1p "$WORK/out" >"$WORK/start"
sed -n 2p "$WORK/out" >"$WORK/saved"
expect_in "$WORK/start" "$WORK/file: the data folder is not a folder" "data folder is a file"
expect_in "$WORK/saved" "$WORK/file" "data folder is a file: the save names it"
expect_in "$WORK/saved" "in memory" "data folder is a file: the save says the draw stays in memory"
[ "$(cat "$WORK/file")" = "not a folder" ] || fail "the file in the way was changed"

# draws.csv is a FIFO, then a symbolic link to another file: neither is read
# nor blocks; the notice names it; the program shows the built-in draws and
# its save refuses, so nothing is written over what is there.
for kind in fifo link; do
  D="$WORK/$kind"
  mkdir -p "$D"
  if [ $kind = fifo ]; then
    mkfifo "$D/draws.csv"
    what="FIFO"
  else
    echo "someone else's file" >"$WORK/target"
    ln -s "$WORK/target" "$D/draws.csv"
    what="symbolic link"
  fi
  printf '%s\n' "state -
key Escape
$ENTER_AND_SAVE" >"$WORK/script"
  run "$REPLAY" --data-dir "$D" --random-seed 7 "$WORK/script"
  expect_rc 0 "draws.csv is a $kind"
  sed -n 1p "$WORK/out" >"$WORK/start"
  sed -n 2p "$WORK/out" >"$WORK/saved"
  expect_in "$WORK/start" "$D/draws.csv: is a $what" "draws.csv is a $kind: notice"
  expect_in "$WORK/start" "saves no draw" "draws.csv is a $kind: the notice says nothing is saved"
  expect_in "$WORK/saved" "The draws were not saved" "draws.csv is a $kind: the save refuses"
  [ "$(ls "$D" | grep -v '^\.lock$')" = "draws.csv" ] || fail "draws.csv is a $kind: the folder holds $(ls "$D")"
  [ -p "$D/draws.csv" ] || [ -L "$D/draws.csv" ] || fail "draws.csv is a $kind: it was replaced"
done
[ "$(cat "$WORK/target")" = "someone else's file" ] || fail "the link's target was written"

# No font file: a clear message naming it, exit code 1, no script line run.
printf 'state -\n' >"$WORK/script"
CASH5_FONT="$WORK/no-such-font.fon" run "$REPLAY" --data-dir "$WORK/font" "$WORK/script"
expect_rc 1 "no font"
expect_in "$WORK/err" "$WORK/no-such-font.fon" "no font: the message names the file"
[ -s "$WORK/out" ] && fail "no font: the script ran"

# The built-in system font is the package's file: read through CASH5_FONT it
# draws the same window, byte for byte; another font of the package does not.
printf 'button 1000\nsnapc %s\n' "$WORK/font.png" >"$WORK/script"
for font in "" /usr/share/wine/fonts/vgasys.fon /usr/share/wine/fonts/sseriff.fon; do
  rm -rf "$WORK/font-data"
  CASH5_FONT=$font run "$REPLAY" --data-dir "$WORK/font-data" "$WORK/script"
  expect_rc 0 "font '$font'"
  mv "$WORK/font.png" "$WORK/font-${font##*/}.png"
done
cmp -s "$WORK/font-.png" "$WORK/font-vgasys.fon.png" || fail "the built-in font draws otherwise than vgasys.fon"
cmp -s "$WORK/font-.png" "$WORK/font-sseriff.fon.png" && fail "CASH5_FONT changed nothing"

# A script that cannot be read is an error too.
run "$REPLAY" --data-dir "$WORK/script-dir" "$WORK"
expect_rc 1 "a folder as the script"
expect_in "$WORK/err" "$WORK" "a folder as the script: the message names it"
finish
