# The program's command line: --help, --version, nothing else; without a
# display it says so and ends with 1.
. "$(dirname "$0")/common.inc"

CASH5="$(dirname "$REPLAY")/cash5"
[ -x "$CASH5" ] || { echo "no cash5 beside $REPLAY" >&2; exit 1; }
export XDG_DATA_HOME="$WORK/xdg"

"$CASH5" --help >"$WORK/out" 2>&1
rc=$?
expect_rc 0 "--help"
expect_in "$WORK/out" "Usage: cash5 [--scale N] [--help] [--version]" "--help"

"$CASH5" --version >"$WORK/out" 2>&1
rc=$?
expect_rc 0 "--version"
expect_in "$WORK/out" "1.2w" "--version"

for args in "--bogus" "--scale" "--scale 0" "--scale x" "extra"; do
  # shellcheck disable=SC2086
  "$CASH5" $args >"$WORK/out" 2>&1
  rc=$?
  expect_rc 2 "cash5 $args"
  expect_in "$WORK/out" "Usage:" "cash5 $args"
done

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 20 "$CASH5" >"$WORK/out" 2>&1
rc=$?
expect_rc 1 "no display"
expect_in "$WORK/out" "display" "no display"
finish
