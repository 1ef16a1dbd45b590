#!/bin/bash
# Whole-process figures, run by hand (not by CI), on the built-in data:
#   - cash5-replay with a script that opens the Frequency Analyzer and writes
#     its client area as PNG: median wall time of RUNS runs (budget 30 ms);
#   - cash5 under Xvfb, from start until its first picture is presented
#     (CASH5_REPORT_FIRST_FRAME=1 makes the program say so on standard
#     error): median of RUNS runs (budget 150 ms);
#   - the peak resident memory of cash5-replay for that script (budget 10 MB).
#
#   bench/process_bench.sh [BUILD_DIR]     (default: build; RUNS=20 by default)
#
# Exit code 1 when a figure is over its budget.
set -u

build=${1:-build}
runs=${RUNS:-20}
cash5=$build/cash5
replay=$build/cash5-replay
for program in "$cash5" "$replay"; do
  [ -x "$program" ] || { echo "process_bench: no $program (build it first)" >&2; exit 2; }
done
for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "process_bench: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/xdg" "$work/replay-data"

# Microseconds since the epoch, without starting a process.
now() {
  local t=${EPOCHREALTIME/./}
  echo "$t"
}
median_ms() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}
over=0
verdict() {  # NAME VALUE BUDGET UNIT
  if awk -v v="$2" -v b="$3" 'BEGIN { exit !(v <= b) }'; then
    printf '%-56s %8s %s  (budget %s %s)\n' "$1" "$2" "$4" "$3" "$4"
  else
    printf '%-56s %8s %s  (budget %s %s) OVER BUDGET\n' "$1" "$2" "$4" "$3" "$4"
    over=1
  fi
}

printf 'button 1000\nsnapc %s\n' "$work/snap.png" >"$work/snap.script"
"$replay" --data-dir "$work/replay-data" "$work/snap.script" || { echo "process_bench: cash5-replay failed" >&2; exit 1; }
for _ in $(seq "$runs"); do
  t0=$(now)
  "$replay" --data-dir "$work/replay-data" "$work/snap.script"
  t1=$(now)
  echo $((t1 - t0))
done >"$work/replay.times"
verdict "cash5-replay, Frequency Analyzer snapc (median of $runs)" "$(median_ms <"$work/replay.times")" 30 ms

peak_kb=0
for _ in 1 2 3; do
  /usr/bin/time -f %M -o "$work/rss" "$replay" --data-dir "$work/replay-data" "$work/snap.script"
  kb=$(cat "$work/rss")
  [ "$kb" -gt "$peak_kb" ] && peak_kb=$kb
done
verdict "cash5-replay, peak resident memory" "$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')" 10 MB

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "process_bench: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11

# The program's standard error is a pipe held open here, so the line can be
# read the moment it is written and later output never meets a closed pipe.
mkfifo "$work/stderr"
exec 3<>"$work/stderr"
for _ in $(seq "$runs"); do
  t0=$(now)
  CASH5_REPORT_FIRST_FRAME=1 XDG_DATA_HOME="$work/xdg" "$cash5" --scale 1 2>"$work/stderr" >/dev/null &
  pid=$!
  if ! read -r -t 10 -u 3 line || [ "$line" != "first frame presented" ]; then
    kill "$pid" 2>/dev/null
    echo "process_bench: cash5 reported no first frame (${line:-nothing})" >&2
    exit 1
  fi
  t1=$(now)
  kill -TERM "$pid"
  wait "$pid" || { echo "process_bench: cash5 did not end cleanly on SIGTERM" >&2; exit 1; }
  echo $((t1 - t0))
done >"$work/cash5.times"
exec 3<&-
verdict "cash5 under Xvfb, start to first frame (median of $runs)" "$(median_ms <"$work/cash5.times")" 150 ms

exit $over
