# The ViewState transitions, one row per path: the buttons pressed, then the
# ViewState and the caption of the active window after it.
. "$(dirname "$0")/common.inc"

while IFS='|' read -r buttons state caption; do
  [ -n "$buttons" ] || continue
  script=""
  for b in $buttons; do script="$script
button $b"; done
  replay "$script
state -"
  expect_rc 0 "$buttons"
  expect_in "$WORK/out" "\"viewState\":$state," "$buttons"
  # The active window is the topmost one, the last of the list.
  active=$(grep -o '"caption":"[^"]*","type":"[^"]*","rect":[^]]*],"client":[^]]*],"active":true' "$WORK/out" |
    sed 's/^"caption":"\([^"]*\)".*/\1/')
  [ "$active" = "$caption" ] || fail "$buttons: active window '$active', expected '$caption'"
done <<'TABLE'
1000|1|Frequency Analyzer
1001|2|Regression Analyzer
1002|3|Conjunction Analyzer
1003|4|'OVERDUE' Chart
1004|5|Frequency Chart - Select Date
1005|6|Patterns
1006|7|Enter New or Change Old Data - Select Date
1007|8|Archives - Trend Graph Select Date
1008|9|Skipping Habit Table
1009|10|Random Numbers Generator
1004 1020|11|Frequency Chart
1007 1020|12|Trend Graph
1006 1020|13|Enter New Data
1004 1020 1017|5|Frequency Chart - Select Date
1007 1020 1017|8|Archives - Trend Graph Select Date
1006 1020 1017|7|Enter New or Change Old Data - Select Date
1000 1013|0|Tesk 'Cash 5' Lottery Analyzer
1009 1013|0|Tesk 'Cash 5' Lottery Analyzer
1004 1020 1017 1013|0|Tesk 'Cash 5' Lottery Analyzer
1005 1013 1008|9|Skipping Habit Table
TABLE

# The main menu's About and help items are grey while a window is open and
# enabled again after its Exit.
replay "button 1002
state -
button 1013
state -"
expect_rc 0 "greying"
head -n 1 "$WORK/out" >"$WORK/open"
tail -n 1 "$WORK/out" >"$WORK/back"
for id in 12 109 110 111 112 113 114 115 116 117 118; do
  [ "$(item_enabled $id "$WORK/open")" = false ] || fail "item $id not grey while a window is open"
  [ "$(item_enabled $id "$WORK/back")" = true ] || fail "item $id not enabled after Exit"
done

# With the window moved aside by its caption, the main window's buttons and
# its "Exit Program" do nothing while a window is open.
replay "button 1001
press 320 10
move 600 10
release 600 10
click 150 320
click 300 340
state -"
expect_rc 0 "main buttons under a moved window"
expect_in "$WORK/out" '"viewState":2,' "main buttons under a moved window"
[ "$(grep -o '"caption":' "$WORK/out" | wc -l)" -eq 2 ] || fail "a main button opened a window"

# The date window's Exit, uncovered by moving the graph aside, does nothing
# while the graph is open; after the graph's Exit it works again.
replay "button 1007
button 1020
press 100 10
move 600 10
release 600 10
click 400 430
state -"
expect_rc 0 "exit under a graph"
expect_in "$WORK/out" '"viewState":12,' "exit under a graph"
[ "$(grep -o '"caption":' "$WORK/out" | wc -l)" -eq 3 ] || fail "the date window closed under the graph"

finish
