#!/bin/sh
# make memcheck: every test of BUILD under valgrind (ctest -T memcheck). Fails
# when a test fails (valgrind ends a program that leaks or misuses memory
# with 99) or when ctest's summary counts any defect at all.
# Usage: run.sh BUILD
set -u
build=$1
ctest --test-dir "$build" -T memcheck -j8 --output-on-failure >"$build/memcheck.txt" 2>&1
rc=$?
cat "$build/memcheck.txt"
if sed -n '/^Memory checking results:/,$p' "$build/memcheck.txt" | grep -q ' - [0-9]'; then
  echo "memcheck: defects found; the logs are in $build/Testing/Temporary/MemoryChecker.*.log"
  exit 1
fi
[ "$rc" -eq 0 ] || exit 1
echo "memcheck: every test ran clean under valgrind"
