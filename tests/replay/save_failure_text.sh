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

# A backup that cannot be replaced: nothing changes, and the box says why.
DATA="$WORK/backup-folder"
replay "key Escape
$ENTER_AND_SAVE"
cp "$DATA/draws.csv" "$WORK/saved.csv"
rm "$DATA/draws.csv.bak" 2>/dev/null
mkdir -p "$DATA/draws.csv.bak/inside"
replay "key Escape
$ENTER_AND_SAVE"
expect_rc 0 "backup is a folder"
expect_in "$WORK/out" "The draws could not be saved in $DATA: the previous version cannot be kept as draws.csv.bak: Is a directory; nothing changed; the draw stays in memory until a later save succeeds." "backup is a folder: the box's text"
cmp -s "$DATA/draws.csv" "$WORK/saved.csv" || fail "backup is a folder: draws.csv was replaced"
finish
