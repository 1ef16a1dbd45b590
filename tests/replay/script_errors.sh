# Exit codes: 2 and "SCRIPT:LINE: what is wrong" for a bad line, with nothing
# after it run, and 2 for a wrong command line; 1 for other failures.
. "$(dirname "$0")/common.inc"

replay "state $WORK/before.json
# a comment
bogus 1 2
state $WORK/after.json"
expect_rc 2 "bad line"
expect_in "$WORK/err" "$WORK/script:3: " "bad line"
[ -s "$WORK/before.json" ] || fail "the line before the bad one did not run"
[ -e "$WORK/after.json" ] && fail "a line after the bad one ran"

replay "button 4242"
expect_rc 2 "no such button"
expect_in "$WORK/err" "$WORK/script:1: " "no such button"

replay "state $WORK/no/such/folder/state.json"
expect_rc 1 "unwritable output"

"$REPLAY" --data-dir "$DATA" "$WORK/missing-script" >/dev/null 2>&1
rc=$?
expect_rc 1 "missing script"

"$REPLAY" --data-dir "$DATA" --bogus "$WORK/script" >/dev/null 2>&1
rc=$?
expect_rc 2 "unknown option"

# Standard input as the script; the end of the script closes the main window
# in any state, here with a dialog open over the draw entry window.
printf 'button 1006\nbutton 1020\nmenu 1152\n' | "$REPLAY" --data-dir "$DATA" - >/dev/null 2>"$WORK/err"
rc=$?
expect_rc 0 "script from standard input, ending with a dialog open"
finish
