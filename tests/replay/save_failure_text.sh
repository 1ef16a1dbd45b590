# The "Draw Not Saved" box says in one plain sentence what failed, where,
# why, and that the draw stays in memory until a later save succeeds.
. "$(dirname "$0")/common.inc"

# The data folder lies under a regular file, so it can be neither made nor
# written, whoever runs the test.
echo "not a folder" >"$WORK/file"
DATA="$WORK/file/data"
replay "key Escape
$ENTER_AND_SAVE"
expect_rc 0 "unwritable folder"
expect_in "$WORK/out" "\"caption\":\"Draw Not Saved\",\"texts\":[\"The draws could not be saved in $DATA: it is not a folder; the draw stays in memory until a later save succeeds.\"]" "the box's text"
finish
