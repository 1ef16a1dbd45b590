# The system menu's Move, without a mouse once the menu is open: the main
# window (its system-menu box, or Alt+Space in the real window) and a help
# dialog (Alt opens its system menu, Move first) move by eight pixels an
# arrow key; Return leaves the window there, Escape puts it back.
. "$(dirname "$0")/common.inc"

# rect WHAT N: the rectangle of the main window ("main") or of the dialog
# ("dialog") in the Nth state line.
rect() {
  line=$(sed -n "${2}p" "$WORK/out")
  case $1 in
    main) printf '%s' "$line" | grep -o '"type":"TMainWindow","rect":\[[-0-9,]*\]' | sed 's/.*\[//; s/\]//' ;;
    dialog) printf '%s' "$line" | grep -o '"dialog":{.*"rect":\[[-0-9,]*\]' | sed 's/.*\[//; s/\]//' ;;
  esac
}

replay "click 10 10
key Down
key Down
key Return
key Right
key Right
key Down
key Return
state -
click 26 18
key Down
key Down
key Return
key Up
key Left
key Escape
state -
menu 109
state -
key Alt
key Return
key Left
key Up
key Return
state -
key Escape
state -"
expect_rc 0 "moves"
[ "$(rect main 1)" = "16,8,640,480" ] || fail "Right Right Down Return: the main window at $(rect main 1)"
[ "$(rect main 2)" = "16,8,640,480" ] || fail "Escape did not put the main window back: $(rect main 2)"
set -- $(rect dialog 3 | tr ',' ' ')
[ "$(rect dialog 4)" = "$(($1 - 8)),$(($2 - 8)),$3,$4" ] ||
  fail "Left Up Return: the dialog at $(rect dialog 4), from $(rect dialog 3)"
expect_in "$WORK/out" '"dialog":null' "Escape after the move closes the dialog"
finish
