#!/bin/sh
# check_includes.sh LAYERS SRC: every #include "folder/file.h" of a file under
# SRC names a header of the file's own folder or of a folder its layer may use.
# LAYERS is the graph the build writes: one line "folder: used folders" per
# library; a layer may also use whatever the layers it uses may use.
set -eu
layers=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
src=$2
[ -r "$layers" ] || { echo "check_includes: cannot read $1" >&2; exit 1; }
cd "$src"
find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort | while read -r file; do
  grep -H '^#include "' "$file" || true
done | awk -v layers="$layers" '
  BEGIN {
    while ((getline line < layers) > 0) {
      split(line, parts, ":")
      folder = parts[1]
      known[folder] = 1
      n = split(parts[2], used, " ")
      for (i = 1; i <= n; i++) direct[folder, used[i]] = 1
    }
    # The transitive closure: repeat until nothing changes.
    do {
      changed = 0
      for (pair in direct) {
        split(pair, ab, SUBSEP)
        for (f in known)
          if ((ab[2], f) in direct && !((ab[1], f) in direct)) { direct[ab[1], f] = 1; changed = 1 }
      }
    } while (changed)
    bad = 0
  }
  {
    # file:#include "dir/name.h"
    colon = index($0, ":")
    file = substr($0, 1, colon - 1)
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    from = file; sub(/\/[^\/]*$/, "", from)
    to = target; sub(/\/[^\/]*$/, "", to)
    if (!(from in known)) { print file ": its folder " from " is no library of the build"; bad = 1; next }
    if (to == target) next  # a header of the build tree, such as an embedded resource
    if (to == from || (from, to) in direct) next
    print file ": includes " target ", but " from " may not use " to
    bad = 1
  }
  END { exit bad }
'
