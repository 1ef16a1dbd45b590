#!/bin/sh
# Renders every window of the program on the built-in draw data into PNG
# files with cash5-replay: the main window, the ten windows its buttons open,
# the three windows the date selection windows open, and the About box. The
# README's screenshots are made with it:
#
#   scripts/render-windows.sh [CASH5_REPLAY] [OUT_DIR]
#
# CASH5_REPLAY defaults to build/dev/cash5-replay (make build), OUT_DIR to
# docs/screenshots. The random sets are seeded, so the pictures repeat.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
replay=${1:-$root/build/dev/cash5-replay}
out=${2:-$root/docs/screenshots}
[ -x "$replay" ] || {
  echo "render-windows: no cash5-replay at $replay (run make build first)" >&2
  exit 1
}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# render NAME SCRIPT_LINES...: one run on an empty data folder (the built-in
# draws), the script's lines and then a snapshot of the whole screen.
render() {
  name=$1
  shift
  printf '%s\n' "$@" "snap $out/$name.png" | "$replay" --data-dir "$data" --random-seed 1 -
  echo "$out/$name.png"
}

render main-window
render frequency-analyzer "button 1000"
render regression-analyzer "button 1001"
render conjunction-analyzer "button 1002"
render overdue-chart "button 1003"
render frequency-chart-date "button 1004"
render frequency-chart "button 1004" "button 1020"
render patterns "button 1005"
render entry-date "button 1006"
render draw-entry "button 1006" "button 1020"
render trend-graph-date "button 1007"
render trend-graph "button 1007" "button 1020"
render skipping-habit-table "button 1008"
render random-generator "button 1009"
render about "menu 12"
