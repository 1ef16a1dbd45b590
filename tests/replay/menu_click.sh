# A click on a push button while a menu is open, or while its title stays
# selected after Escape, closes the menu and presses the button.
. "$(dirname "$0")/common.inc"

# The Regression Analyzer's "Number UP" at client (215,395), 208 by 40: its
# middle on the screen; "Number to Test" is the first title of its menu bar.
UP="click 320 454"
replay "button 1001
click 40 29
state -
$UP
state -
key Alt
key Down
key Escape
$UP
state -"
expect_rc 0 "clicks with a menu open"
value() { grep -o '"testedNumber":[0-9]*' "$WORK/out" | sed -n "${1}p" | sed 's/.*://'; }
[ "$(value 1)" = 1 ] || fail "opening the menu changed the number to $(value 1)"
[ "$(value 2)" = 2 ] || fail "Number UP with the menu dropped gave $(value 2)"
[ "$(value 3)" = 3 ] || fail "Number UP with the title selected after Escape gave $(value 3)"
finish
