# Every help item and About, chosen through the menus as a person would:
# the dialog's caption, then Escape closes it and the window is as before.
. "$(dirname "$0")/common.inc"

while IFS='|' read -r buttons command caption state; do
  [ -n "$command" ] || continue
  script=""
  for b in $buttons; do script="$script
button $b"; done
  replay "$script
menu $command
state -
key Escape
state -"
  expect_rc 0 "help $command"
  head -n 1 "$WORK/out" >"$WORK/shown"
  tail -n 1 "$WORK/out" >"$WORK/closed"
  expect_in "$WORK/shown" "\"dialog\":{\"caption\":\"$caption\"," "help $command"
  expect_in "$WORK/closed" '"dialog":null' "help $command after Escape"
  expect_in "$WORK/closed" "\"viewState\":$state," "help $command after Escape"
done <<'TABLE'
|12|About |0
|109|Frequency Analyses Help|0
|110|Regression Analyses Help|0
|111|Conjunction Analyses Help|0
|112|'OVERDUE' Chart Analyses Help|0
|113|Frequency Chart Help|0
|114|'PATTERNS' Analyses Help|0
|115|Enter New or Change Old Data Help|0
|116|Archives and Trend Graph Help|0
|117|Skipping Habit Table Help|0
|118|Random Number Generator Help|0
1000|109|Frequency Analyses Help|1
1001|110|Regression Analyses Help|2
1002|111|Conjunction Analyses Help|3
1003|112|'OVERDUE' Chart Analyses Help|4
1004|1131|Frequency Chart - Select Date Help|5
1004 1020|1132|Frequency Chart Help|11
1005|114|'PATTERNS' Analyses Help|6
1006|1151|Enter New or Change Old Data - Select Date Help|7
1006 1020|1152|Enter New or Change Old Data Help|13
1007|1161|Archives and Trend Graph - Select Date Help|8
1007 1020|1162|Trend Graph Help|12
1008|117|Skipping Habit Table Help|9
1009|118|Random Number Generator Help|10
TABLE

# The About box's texts.
replay "menu 12
state -
key Return"
expect_in "$WORK/out" '"texts":["Tesk '"'"'Cash 5'"'"' Lottery Analyzer","ver. 1.2w","for MS-Windows 3.0 and Up"]' "About texts"

# The main window's Help popup by the mouse: its first item opens its dialog...
replay "click 610 30
click 560 50
state -"
expect_in "$WORK/out" '"dialog":{"caption":"Frequency Analyses Help"' "help item by the mouse"

# ...but a greyed help item of the main menu does nothing: with the Regression
# Analyzer moved aside, the main window's Help popup cannot open a dialog.
replay "button 1001
press 320 10
move 320 300
release 320 300
click 610 30
click 560 50
state -"
expect_rc 0 "greyed help item"
expect_in "$WORK/out" '"dialog":null' "greyed help item"

finish
