#pragma once

#include <string_view>

// The standard streams of the three programs, from start to end.

// Run first in main: each of descriptors 0, 1 and 2 that is closed is taken
// by /dev/null, so that no file the program opens gets one of them (a
// listing written into the lock file). A closed stream stays unusable:
// standard input is taken write-only and the outputs read-only, so reading
// or writing them fails. A write past the file size limit fails with EFBIG
// instead of ending the process by SIGXFSZ.
void PrepareStandardStreams();

// Run last in main: flushes and closes standard output, which std::cout
// shares. When exitCode is success but anything written to it was lost (a
// full disk, a closed stream), says so on standard error as "NAME: standard
// output cannot be written: REASON" and returns failure; otherwise exitCode.
[[nodiscard]] int FinishStandardOutput(std::string_view programName, int exitCode);
