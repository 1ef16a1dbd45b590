# The selection through the real menus and buttons: "Number to Test" through
# its sub-popups, wrapping of Number DOWN and UP, "Time-Period", period buttons.
. "$(dirname "$0")/common.inc"

value() { grep -o "\"$1\":[0-9]*" "$WORK/out" | sed -n "${2}p" | sed 's/.*://'; }

replay "button 1001
menu 635
state -
button 1016
state -
button 1015
state -
menu 608
state -"
expect_rc 0 "regression numbers"
[ "$(value testedNumber 1)" = 35 ] || fail "menu 635 gave $(value testedNumber 1)"
[ "$(value testedNumber 2)" = 1 ] || fail "UP from 35 gave $(value testedNumber 2)"
[ "$(value testedNumber 3)" = 35 ] || fail "DOWN from 1 gave $(value testedNumber 3)"
[ "$(value testedNumber 4)" = 8 ] || fail "menu 608 gave $(value testedNumber 4)"

replay "button 1008
menu 106
state -
menu 103
state -
button 1013
button 1002
state -
button 721
state -"
expect_rc 0 "periods"
[ "$(value timePeriod 1)" = 6 ] || fail "Time-Period 106 gave $(value timePeriod 1)"
[ "$(value timePeriod 2)" = 3 ] || fail "Time-Period 103 gave $(value timePeriod 2)"
[ "$(value timePeriod 3)" = 1 ] || fail "the Conjunction Analyzer did not reset the period"
[ "$(value timePeriod 4)" = 5 ] || fail "3 Weeks gave $(value timePeriod 4)"

# The random set changes with "Generate New Random Numbers" and stays across visits.
replay "state -
button 1009
button 1019
state -
button 1013
button 1009
state -"
expect_rc 0 "random set"
first=$(grep -o '"randomSet":[^]]*]' "$WORK/out" | sed -n 1p)
second=$(grep -o '"randomSet":[^]]*]' "$WORK/out" | sed -n 2p)
third=$(grep -o '"randomSet":[^]]*]' "$WORK/out" | sed -n 3p)
[ "$first" != "$second" ] || fail "Generate kept the set $first"
[ "$second" = "$third" ] || fail "the set changed between visits: $second, $third"

# The draw log holds what was drawn since the previous "log": a press of
# "Number UP" repaints the analyzer once and draws nothing else.
replay "button 1001
log $WORK/opening.jsonl
button 1016
log $WORK/up.jsonl"
expect_rc 0 "draw log"
expect_in "$WORK/opening.jsonl" '{"op":"Blit","x":220,"y":40,"w":200,"h":187}' "draw log of the start"
expect_in "$WORK/opening.jsonl" '{"op":"open","win":"Regression Analyzer","kind":"paint"}' "draw log of the opening"
[ "$(grep -c '"op":"open"' "$WORK/up.jsonl")" -eq 1 ] || fail "Number UP opened $(grep -c '"op":"open"' "$WORK/up.jsonl") canvases"
expect_in "$WORK/up.jsonl" '{"op":"open","win":"Regression Analyzer","kind":"paint"}' "draw log of Number UP"
expect_not_in "$WORK/up.jsonl" '"op":"Blit"' "draw log of Number UP"
finish
