#!/bin/sh
# Renders every window of the program on the built-in data into PNG files,
# with the replay driver: the main window, the ten windows its buttons open,
# the three windows opened from the date selection windows, a help dialog and
# the About dialog. The random set is seeded, so every run draws the same.
#
#   tools/render-screenshots.sh OUT_DIR [CASH5_REPLAY]
#
# CASH5_REPLAY defaults to build/dev/cash5-replay (what `make build` makes).
# The pictures in docs/screenshots/ are copies of some of these files.
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: tools/render-screenshots.sh OUT_DIR [CASH5_REPLAY]" >&2
  exit 2
fi
out=$1
replay=${2:-$(dirname "$0")/../build/dev/cash5-replay}
if [ ! -x "$replay" ]; then
  echo "render-screenshots: no replay driver at $replay (build it, or name it)" >&2
  exit 2
fi
mkdir -p "$out"
# An empty data folder of its own: the built-in data, and no lock shared with
# a running program.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# NAME, then the script lines that bring the window up; the screen is snapped
# after them.
render() {
  name=$1
  shift
  printf '%s\n' "$@" "snap $out/$name.png" |
    "$replay" --data-dir "$data" --random-seed 1 - || {
    echo "render-screenshots: $name failed" >&2
    exit 1
  }
  echo "$out/$name.png"
}

render main-window
render frequency-analyzer "button 1000"
render regression-analyzer "button 1001"
render conjunction-analyzer "button 1002"
render overdue-chart "button 1003"
render frequency-chart-select-date "button 1004"
render patterns "button 1005"
render enter-data-select-date "button 1006"
render archives-select-date "button 1007"
render skipping-habit-table "button 1008"
render random-numbers-generator "button 1009"
render frequency-chart "button 1004" "button 1020"
render enter-new-data "button 1006" "button 1020"
render trend-graph "button 1007" "button 1020"
render regression-analyzer-help "menu 110"
render about "menu 12"
