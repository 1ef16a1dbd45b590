# A full entry session: the next draw is entered with the mouse and saved;
# draws.csv has it at once; a new run shows it.
. "$(dirname "$0")/common.inc"

# Number n of the entry grid lies at client (41k + 90, 39i + 155), n = 7k + i + 1.
replay "button 1006
button 1022
button 1020
clickc 131 155
clickc 172 194
clickc 213 233
clickc 254 272
clickc 90 389
state -
button 1000
state -"
expect_rc 0 "entry session"
head -n 1 "$WORK/out" >"$WORK/entered"
tail -n 1 "$WORK/out" >"$WORK/saved"
expect_in "$WORK/entered" '"entryNumbers":[7,8,16,24,32]' "entry slots"
expect_in "$WORK/saved" '"viewState":7,' "after saving"
expect_in "$WORK/saved" '"drawCount":1594,' "after saving"
expect_in "$WORK/saved" '"recentCursor":312,' "after saving"
expect_in "$WORK/saved" '"entryDrawCount":1594,' "after saving"
expect_in "$DATA/draws.csv" "1997-02-27,7,8,16,24,32" "draws.csv"
[ "$(tail -n 1 "$DATA/draws.csv")" = "1997-02-27,7,8,16,24,32" ] || fail "the saved draw is not the last row"
expect_in "$DATA/changes.log" "index=1593" "changes.log"

# A new run loads the saved history: the entry date window opens on the new draw.
replay "button 1006
state -
button 1020
state -"
expect_rc 0 "restart"
head -n 1 "$WORK/out" >"$WORK/restarted"
tail -n 1 "$WORK/out" >"$WORK/reopened"
expect_in "$WORK/restarted" '"drawCount":1594,' "restart"
expect_in "$WORK/restarted" '"drawCursor":1593,' "restart"
expect_in "$WORK/reopened" '"entryNumbers":[7,8,16,24,32]' "restart"

# A change of an old draw is saved too, and the backup keeps the previous file.
replay "button 1006
button 1021
button 1020
clickc 90 194
clickc 90 155
state -
button 1000
state -"
expect_rc 0 "change of an old draw"
head -n 1 "$WORK/out" >"$WORK/changed"
expect_in "$WORK/changed" '"entryNumbers":[1,3,5,9,28]' "change of an old draw"
expect_in "$DATA/draws.csv" "1997-02-26,1,3,5,9,28" "change of an old draw"
expect_in "$DATA/draws.csv.bak" "1997-02-27,7,8,16,24,32" "backup"
finish
