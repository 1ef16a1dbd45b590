#!/bin/sh
# cash5-data through the real binary: usage, list, export, import (good and
# bad files), check, undo and the lock shared with the program.
#   sh cash5_data.sh CASH5_DATA SOURCE_DIR WORK_DIR
. "$2/tests/cli/common.inc"

lines() {  # lines FILE N
  n=$(sed -n '$=' "$1")
  [ "${n:-0}" -eq "$2" ] || fail "$(basename "$1") has ${n:-0} lines, not $2"
}

# --- usage ------------------------------------------------------------------
"$tool" --version >"$work/out" || fail "--version failed"
grep -qx 'cash5-data [0-9][0-9.]*' "$work/out" || fail "--version printed $(cat "$work/out")"
"$tool" --help >"$work/out" || fail "--help failed"
grep -q '^Exit status:' "$work/out" || fail "--help does not document the exit status"
"$tool" -h >"$work/out-h" || fail "-h failed"
cmp -s "$work/out" "$work/out-h" || fail "-h and --help differ"
for args in "" "frobnicate" "list --last 0" "list --last x" "list --last=-1" "list --last 2147483648" "list extra" "export" "import" \
  "import a b" "check --last 3" "--bogus list" "undo --data-dir" "--data-dir= list" "list --help=1"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'cash5-data $args' exited $status, not 2"
  grep -q "^Try 'cash5-data --help'" "$work/err" || fail "'cash5-data $args' gives no usage hint"
done

# --- a fresh data folder: the built-in draws ----------------------------------
run 0 list
lines "$work/out" 1593
has "$work/out" "    1  Mon 1992-01-27   1 13 24 31 34"
has "$work/out" "  502  Thu 1993-09-02   missing"
has "$work/out" " 1593  Wed 1997-02-26   2  3  5  9 28"
run 0 list --last 2
lines "$work/out" 2
has "$work/out" " 1592  Tue 1997-02-25   2 12 21 23 26"
run 0 list --last 99999
lines "$work/out" 1593
run 0 list --last=2147483647
lines "$work/out" 1593
run 0 --last=1 list
has "$work/out" " 1593  Wed 1997-02-26   2  3  5  9 28"

run 0 export -
cp "$work/out" "$work/builtin.csv"
lines "$work/builtin.csv" 1595
has "$work/builtin.csv" "date,n1,n2,n3,n4,n5"
has "$work/builtin.csv" "1992-12-24,24,5,21,18,1"  # stored order kept
run 0 export "$work/builtin-file.csv"
cmp -s "$work/builtin.csv" "$work/builtin-file.csv" || fail "export FILE and export - differ"
run 1 export "$work/no-such-folder/x.csv"

run 0 check
grep -q 'draws.csv: none; the program uses the built-in draws (1593 draws' "$work/out" || fail "check: $(cat "$work/out")"
run 1 undo
grep -q 'nothing to undo' "$work/err" || fail "undo without a backup: $(cat "$work/err")"
[ ! -e "$d/draws.csv" ] || fail "reading commands wrote draws.csv"

# Importing the export changes nothing, not even the order of the built-in draws.
run 0 import "$work/builtin.csv"
grep -q 'holds the draws in use; nothing changed' "$work/out" || fail "re-import: $(cat "$work/out")"
[ ! -e "$d/draws.csv" ] || fail "an import without changes wrote draws.csv"

# --- a good import: a spreadsheet-style file with a gap, a change, new draws ---
{
  echo "Date,N1,N2,N3,N4,N5"
  # Leave out draw 100 (1992-05-21), change draw 1593, add three draws with a gap.
  sed -e '1,2d' -e '/^1992-05-21,/d' -e 's/^1997-02-26,.*/1997-02-26,35,1,17,9,20/' "$work/builtin.csv"
  echo "1997-02-27, 5, 4, 3, 2, 1"
  echo "1997-03-01,31,32,33,34,35"
} >"$work/results.csv"
run 0 import "$work/results.csv"
has "$work/out" "2 added, 1 corrected, 1591 unchanged, 2 set missing, 0 removed (2 dates without a row made missing draws)"
cmp -s "$d/draws.csv.bak" "$work/builtin.csv" || fail "the built-in draws are not the backup after the first import"
run 0 list --last 4
has "$work/out" " 1593  Wed 1997-02-26   1  9 17 20 35"
has "$work/out" " 1594  Thu 1997-02-27   1  2  3  4  5"
has "$work/out" " 1595  Fri 1997-02-28   missing"
has "$work/out" " 1596  Sat 1997-03-01  31 32 33 34 35"
run 0 list
has "$work/out" "  100  Thu 1992-05-21   missing"
grep -q 'index=1595 date=1997-03-01 old=none new=31,32,33,34,35' "$d/changes.log" || fail "changes.log lacks the new draw"
run 0 check
grep -q 'draws.csv: 1596 draws, 1992-01-27 to 1997-03-01, 7 missing; fine' "$work/out" || fail "check: $(cat "$work/out")"
cp "$d/draws.csv" "$work/imported.csv"

# --- a bad import changes nothing and names every bad line ---------------------
{
  echo "date,n1,n2,n3,n4,n5"
  echo "1997-03-02,1,2,3,4,5"   # a Sunday
  echo "1997-03-03,1,2,3,4,36"
  echo "1997-03-04,1,2,3,4,5"
  echo "1997-03-04,6,7,8,9,10"  # the same date again
  echo "2081-09-17,1,2,3,4,5"   # past the calendar
  echo "1997-03-05,1,1,3,4,5"
} >"$work/bad.csv"
i=0
while [ $i -lt 25 ]; do echo "1992-02-09,1,2,3,4,5" >>"$work/bad.csv"; i=$((i + 1)); done  # Sundays
run 1 import "$work/bad.csv"
has "$work/err" "cash5-data: $work/bad.csv:2: 1997-03-02 is a Sunday; there are draws only from Monday to Saturday"
has "$work/err" "cash5-data: $work/bad.csv:3: n5 \"36\" is not a number from 1 to 35"
has "$work/err" "cash5-data: $work/bad.csv:5: the date 1997-03-04 appears twice with different numbers (also on line 4: 1,2,3,4,5)"
has "$work/err" "cash5-data: $work/bad.csv:6: 2081-09-17 comes after 2081-09-16, the last draw date of the calendar"
has "$work/err" "cash5-data: $work/bad.csv:7: the number 1 appears twice in one draw"
has "$work/err" "cash5-data: and 10 more (30 problems in all)"
has "$work/err" "cash5-data: $work/bad.csv was not imported; nothing changed"
lines "$work/err" 22
printf 'date,n1,n2,n3,n4,n5\n1992-06-01,1,2,3,4,5\n' >"$work/short.csv"
run 1 import "$work/short.csv"
grep -q 'so the file must reach 1993-01-23 or later' "$work/err" || fail "short import: $(cat "$work/err")"
run 1 import "$work/missing.csv"
cmp -s "$d/draws.csv" "$work/imported.csv" || fail "a refused import changed draws.csv"
cmp -s "$d/draws.csv.bak" "$work/builtin.csv" || fail "a refused import changed draws.csv.bak"

# --- the lock: the commands that write are refused while the program has the
# folder open; those that only read run beside it ------------------------------
exec 9>"$d/.lock"
if flock -n 9; then
  for command in undo "import $work/builtin.csv"; do
    # shellcheck disable=SC2086
    run 1 $command
    grep -q 'is in use by the program' "$work/err" || fail "$command under the lock: $(cat "$work/err")"
  done
  cmp -s "$d/draws.csv" "$work/imported.csv" || fail "a locked import changed draws.csv"
  for command in list check "export -"; do
    # shellcheck disable=SC2086
    run 0 $command
  done
  cmp -s "$work/out" "$work/imported.csv" || fail "export under the lock is not the saved history"
else
  fail "cannot take the lock for the test"
fi
exec 9>&-

# --- undo prints the draws that change, and a second undo redoes -------------
run 0 undo
has "$work/out" "draw 100, Thu 1992-05-21: missing -> 10,14,23,29,33"
has "$work/out" "draw 1593, Wed 1997-02-26: 1,9,17,20,35 -> 2,3,5,9,28"
has "$work/out" "draw 1596, Sat 1997-03-01: 31,32,33,34,35 -> none"
has "$work/out" "2 changed, 0 added, 3 removed"
run 0 export -
cmp -s "$work/out" "$work/builtin.csv" || fail "undo did not bring back the built-in draws"
run 0 undo
has "$work/out" "draw 1594, Thu 1997-02-27: none -> 1,2,3,4,5"
cmp -s "$d/draws.csv" "$work/imported.csv" || fail "a second undo did not bring back the import"

# --- check and list on a damaged saved history ---------------------------------
sed -e 's/^1992-02-05,.*/1992-02-05,1,2,3,4/' "$work/imported.csv" >"$d/draws.csv"
run 1 check
has "$work/out" "$d/draws.csv, line 11: expected 6 fields (date,n1,n2,n3,n4,n5), found 5"
has "$work/out" "$d/draws.csv: cannot be used as the saved history"
run 1 list
grep -q 'line 11' "$work/err" || fail "list on a damaged history: $(cat "$work/err")"
# undo sets the damaged file aside under a new name and puts the backup back.
run 0 undo
cmp -s "$d/draws.csv" "$work/builtin.csv" || fail "undo over a damaged history did not restore the backup"
run 0 check
grep -q 'draws.csv.unreadable-.*set aside' "$work/out" || fail "check does not name the file set aside: $(cat "$work/out")"

# --- a folder that may not be written: the commands that only read still work --
# As root every folder may be written, so there the tool runs as nobody.
ro=$work/readonly
mkdir -p "$ro"
cp "$work/builtin.csv" "$ro/draws.csv"
as_reader=""
if [ "$(id -u)" -ne 0 ]; then
  chmod 555 "$ro"
elif command -v setpriv >/dev/null 2>&1 && id nobody >/dev/null 2>&1; then
  chmod 755 "$ro"
  chmod o+r "$ro/draws.csv"
  as_reader="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
  $as_reader test -r "$ro/draws.csv" || as_reader=skip
else
  as_reader=skip
fi
if [ "$as_reader" != skip ]; then
  for command in list "export -" check; do
    # shellcheck disable=SC2086
    $as_reader "$tool" --data-dir "$ro" $command >"$work/out" 2>"$work/err" ||
      fail "$command on a read-only folder: $(cat "$work/err")"
  done
  grep -q "^$ro/draws.csv: 1593 draws, .*; fine$" "$work/out" || fail "check on a read-only folder: $(cat "$work/out")"
  # shellcheck disable=SC2086
  $as_reader "$tool" --data-dir "$ro" undo >"$work/out" 2>"$work/err" && fail "undo on a read-only folder succeeded"
  [ -e "$ro/.lock" ] && fail "a command on a read-only folder made .lock"
fi
chmod 755 "$ro"

finish "cash5-data"
