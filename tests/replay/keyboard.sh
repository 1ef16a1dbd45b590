# The program by keyboard alone: Tab and Shift+Tab between the buttons, Space
# and Return pressing the focused one, F10 and Alt with the arrows through the
# menus, Return and Escape in the dialogs, Alt+F4 closing the main window.
. "$(dirname "$0")/common.inc"

# Each row: the keys, then what the state shows after them.
while IFS='|' read -r keys expected what; do
  [ -n "$keys" ] || continue
  script=""
  for k in $keys; do script="$script
key $k"; done
  replay "$script
state -"
  expect_rc 0 "$what"
  expect_in "$WORK/out" "$expected" "$what"
done <<'TABLE'
Tab space|"viewState":1,|Tab to the first button, Space presses it
Tab Tab Return|"viewState":2,|Return presses the focused button
Shift+Tab Shift+Tab space|"viewState":10,|Shift+Tab from the end: "Random Generator" before "Exit Program"
F10|"dialog":null|F10 selects a title and drops nothing
F10 Return|"dialog":null|Return drops the popup
F10 Return Return|"dialog":{"caption":"About "|About by F10, Return, Return
Alt Down Return|"dialog":{"caption":"About "|About by Alt, Down, Return
F10 Right Down Return|"dialog":{"caption":"Frequency Analyses Help"|the first help item by Right, Down, Return
F10 Left Return Up Return|"dialog":{"caption":"Random Number Generator Help"|Up wraps to the last help item
F10 Right Return Down Down Return Return|"dialog":null|Return closes the help dialog
F10 Right Return Escape Escape Escape|"dialog":null|Escape closes the popup, then the title
F10 Return Return Escape|"dialog":null|Escape closes the About dialog
Tab Tab space F10 Down Right Down Down Return|"testedNumber":3,|"Number to Test" by keyboard in the Regression Analyzer
Tab Tab space F10 Down Down Down Right Return|"testedNumber":15,|the third sub-popup's first number
TABLE

# The focused "Exit Program" ends the program by Space, and Alt+F4 too; the
# lines after the end are not run.
replay "key Shift+Tab
key space
state -"
expect_rc 0 "Exit Program by Space"
[ ! -s "$WORK/out" ] || fail "Exit Program by Space: the program still ran"
replay "key Alt+F4
state -"
expect_rc 0 "Alt+F4"
[ ! -s "$WORK/out" ] || fail "Alt+F4: the program still ran"
# A window of the family has no system menu: Alt+F4 leaves it open.
replay "key Tab
key space
key Alt+F4
state -"
expect_in "$WORK/out" '"viewState":1,' "Alt+F4 over the Frequency Analyzer"

finish
