#!/bin/sh
# The program's real window under Xvfb: at scale 1 it shows exactly the screen
# the replay driver snaps on the same data, a second instance ends at once with
# exit code 0, the program sleeps when nothing happens, and a termination
# request closes it with exit code 0. A --scale too large for the 800 by 600
# display is replaced by the largest factor that fits (1), with a word on
# standard error.
#
#   real_window.sh CASH5 CASH5_REPLAY XWD_COMPARE WORK_DIR
#
# Exit code 77 (skipped) when Xvfb is not installed.
set -u

if [ $# -ne 4 ]; then
  echo "usage: real_window.sh CASH5 CASH5_REPLAY XWD_COMPARE WORK_DIR" >&2
  exit 2
fi
cash5=$1
replay=$2
compare=$3
work=$4
title="Tesk 'Cash 5' Lottery Analyzer"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (scripts/install-deps installs it)"
  exit 77
fi
if ! command -v xwd >/dev/null 2>&1; then
  echo "FAIL: xwd is not installed (package x11-apps, see scripts/install-deps)" >&2
  exit 1
fi

rm -rf "$work"
mkdir -p "$work/xdg" "$work/replay-data"

xvfb_pid=""
timeout_pid=""
cleanup() {
  [ -n "$timeout_pid" ] && kill "$timeout_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display number and writes it once it accepts connections.
timeout 120 Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || fail "Xvfb did not start within 10 seconds: $(cat "$work/xvfb.log")"
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11
export SDL_VIDEODRIVER

printf 'snap %s\n' "$work/expected.png" | timeout 30 "$replay" --data-dir "$work/replay-data" - ||
  fail "cash5-replay could not take the expected snapshot"

# The shell that writes its own process id becomes the program (exec), so the
# id is the program's, while timeout still ends it should the test hang.
start_cash5() {
  rm -f "$work/cash5.pid"
  XDG_DATA_HOME="$work/xdg" timeout 60 sh -c 'echo $$ >"$0"; exec "$@"' "$work/cash5.pid" \
    "$cash5" "$@" >"$work/cash5.out" 2>&1 &
  timeout_pid=$!
  i=0
  while [ ! -s "$work/cash5.pid" ]; do
    i=$((i + 1))
    [ $i -le 50 ] || fail "cash5 did not start"
    sleep 0.1
  done
  pid=$(cat "$work/cash5.pid")
}
start_cash5 --scale 1

# The window is found by its title; its first frames may still be on the way,
# so the dump is taken again until it matches or time runs out.
await_window_equals_snapshot() {
  i=0
  while :; do
    kill -0 "$pid" 2>/dev/null || fail "cash5 ended before its window matched: $(cat "$work/cash5.out")"
    if timeout 10 xwd -silent -nobdrs -name "$title" -out "$work/window.xwd" 2>"$work/xwd.log" &&
      "$compare" "$work/window.xwd" "$work/expected.png" --png "$work/window.png" 2>"$work/compare.log"; then
      break
    fi
    i=$((i + 1))
    if [ $i -gt 100 ]; then
      if [ -s "$work/compare.log" ]; then
        fail "the window differs from the replay snapshot (see $work/window.png, $work/expected.png): $(cat "$work/compare.log")"
      fi
      fail "no window titled \"$title\" was shown within 10 seconds: $(cat "$work/xwd.log")"
    fi
    sleep 0.1
  done
}
await_window_equals_snapshot
echo "ok: the window equals the replay snapshot pixel for pixel"

# A second instance on the same data folder ends at once, silently, exit code 0.
XDG_DATA_HOME="$work/xdg" timeout 10 "$cash5" --scale 1 >"$work/second.out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "a second instance ended with exit code $rc: $(cat "$work/second.out")"
[ -s "$work/second.out" ] && fail "a second instance printed: $(cat "$work/second.out")"
echo "ok: a second instance ended at once with exit code 0"

# No busy loop: user plus system time over two idle seconds stays under 5%.
cpu_ticks() {
  # The fields after the command name (which is in parentheses): utime is the
  # 12th of them, stime the 13th.
  sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'
}
ticks_per_second=$(getconf CLK_TCK)
sleep 0.5
before=$(cpu_ticks)
sleep 2
after=$(cpu_ticks)
used=$((after - before))
# 5% of 2 seconds is a tenth of a second.
[ $((used * 10)) -lt "$ticks_per_second" ] ||
  fail "cash5 used $used of $((2 * ticks_per_second)) clock ticks in 2 idle seconds (a busy loop?)"
echo "ok: idle for 2 seconds, cash5 used $used clock ticks"

# A termination request (what the desktop sends at logout) closes the program.
kill -TERM "$pid"
i=0
while kill -0 "$pid" 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 50 ]; then
    kill -KILL "$pid"
    fail "cash5 did not end within 5 seconds of SIGTERM"
  fi
  sleep 0.1
done
wait "$timeout_pid"
rc=$?
timeout_pid=""
[ $rc -eq 0 ] || fail "cash5 ended with exit code $rc after SIGTERM: $(cat "$work/cash5.out")"
echo "ok: SIGTERM closed cash5 with exit code 0"

# A factor too large for the display: the largest that fits (1 on 800 by 600)
# is used, so the window again equals the snapshot, and standard error says so.
start_cash5 --scale 3
await_window_equals_snapshot
grep -q "^cash5: --scale 3 would make the window larger than the display; using 1," "$work/cash5.out" ||
  fail "--scale 3 on an 800 by 600 display said: $(cat "$work/cash5.out")"
kill -TERM "$pid"
wait "$timeout_pid"
rc=$?
timeout_pid=""
[ $rc -eq 0 ] || fail "cash5 --scale 3 ended with exit code $rc: $(cat "$work/cash5.out")"
echo "ok: --scale 3 on an 800 by 600 display shows the window at 1 and says so"
