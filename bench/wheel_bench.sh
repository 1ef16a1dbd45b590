#!/bin/bash
# Wheel sizes and times, run by hand (not by CI): cash5-data wheel on every
# target with a budget of WHEEL_SECONDS (default 20) on every core, one after the
# other. For each: the size reached, when it was first reached, the
# Schoenheim lower bound, and the best known size where docs/wheels.md cites
# one. Every wheel printed is proven by the tool itself.
#
#   bench/wheel_bench.sh [BUILD_DIR]     (default: build; WHEEL_SECONDS=20)
#
# With WHEEL_EXTRA=1 it goes on with the larger and the lottery designs of
# docs/wheels.md, which have no record to meet here.
#
# Exit code 1 when a target named with its record is not reached, or when a
# wheel is larger than the one on one number more with the same guarantee
# listed just after it (that one, collapsed, would be a smaller wheel).
set -u

build=${1:-build}
budget=${WHEEL_SECONDS:-20}
tool=$build/cash5-data
[ -x "$tool" ] || { echo "wheel_bench: no $tool (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# v guarantee record ("-" where none was found; docs/wheels.md gives the
# source of each, and where a record equals the Schoenheim bound it is that)
targets="
10 2-if-2 6
11 2-if-2 7
12 2-if-2 9
13 2-if-2 10
14 2-if-2 12
15 2-if-2 13
16 2-if-2 -
17 2-if-2 16
18 2-if-2 18
19 2-if-2 19
20 2-if-2 21
21 2-if-2 21
9 3-if-3 12
10 3-if-3 -
11 3-if-3 20
12 3-if-3 29
13 3-if-3 34
14 3-if-3 43
15 3-if-3 55
16 3-if-3 65
17 3-if-3 68
11 4-if-4 66
"
if [ "${WHEEL_EXTRA:-0}" = 1 ]; then
  targets="$targets
22 2-if-2 -
25 2-if-2 -
30 2-if-2 -
18 3-if-3 -
20 3-if-3 -
22 3-if-3 -
12 4-if-4 -
13 4-if-4 -
15 4-if-4 294
10 2-if-3 -
12 2-if-3 -
15 2-if-3 -
20 2-if-3 -
10 3-if-4 -
12 3-if-4 -
15 3-if-4 -
10 3-if-5 -
12 3-if-5 -
15 3-if-5 -
20 3-if-5 -
10 4-if-5 -
12 4-if-5 -
"
fi

missed=0
previous_guarantee=
previous_size=0
printf '%4s  %-8s  %7s  %6s  %7s  %8s\n' v wheel tickets record bound seconds
while read -r v guarantee record; do
  [ -n "$v" ] || continue
  json=$("$tool" --data-dir "$work/data" wheel --guarantee "$guarantee" $(seq 1 "$v") --seconds "$budget" --format json)
  size=$(printf '%s' "$json" | sed 's/.*"tickets":\[\(.*\)\],"proof".*/\1/' | grep -o '\]' | wc -l)
  bound=$(printf '%s' "$json" | sed -n 's/.*"lowerBound":\([0-9]*\).*/\1/p')
  seconds=$(printf '%s' "$json" | sed -n 's/.*"secondsToBest":\([0-9.e-]*\).*/\1/p')
  holds=$(printf '%s' "$json" | grep -c '"holds":true')
  printf '%4s  %-8s  %7s  %6s  %7s  %8.2f\n' "$v" "$guarantee" "$size" "$record" "$bound" "$seconds"
  [ "$holds" -eq 1 ] || { echo "wheel_bench: the wheel on $v numbers is not proven" >&2; missed=1; }
  if [ "$record" != "-" ] && [ "$size" -gt "$record" ]; then missed=1; fi
  if [ "$guarantee" = "$previous_guarantee" ] && [ "$previous_size" -gt "$size" ]; then
    echo "wheel_bench: $guarantee on $((v - 1)) numbers is larger than on $v" >&2
    missed=1
  fi
  previous_guarantee=$guarantee
  previous_size=$size
done <<<"$targets"
exit $missed
