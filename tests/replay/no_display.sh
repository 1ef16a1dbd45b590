# cash5 with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# SDL_VIDEODRIVER, no XDG_RUNTIME_DIR): it says so and ends with 1, at once,
# and leaves its data folder free for the next run.
. "$(dirname "$0")/common.inc"

CASH5="$(dirname "$REPLAY")/cash5"
[ -x "$CASH5" ] || { echo "no cash5 beside $REPLAY" >&2; exit 1; }
mkdir -p "$WORK/xdg"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_DATA_HOME="$WORK/xdg" \
  timeout 20 "$CASH5" >"$WORK/out" 2>&1
rc=$?
expect_rc 1 "no display"
expect_in "$WORK/out" "cash5 needs a graphical display" "no display"
expect_not_in "$WORK/out" "Segmentation" "no display"

DATA="$WORK/xdg/tesk-cash5"
replay "state -"
expect_rc 0 "the data folder after cash5 gave up"
finish
