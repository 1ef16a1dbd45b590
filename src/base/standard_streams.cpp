#include "base/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/command_line.h"

namespace {

bool outputClosedAtStart = false;

}  // namespace

void PrepareStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputClosedAtStart = true;
    // The lowest free descriptor is the one just found closed.
    (void)::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}

int FinishStandardOutput(std::string_view programName, int exitCode) {
  // The reason of a write that failed inside stdio is gone; a failing flush
  // or close still has one.
  int error = 0;
  bool failed = std::ferror(stdout) != 0;
  if (std::fflush(stdout) != 0) {
    failed = true;
    error = errno;
  }
  // The buffer is empty now, so nothing writes through the closed descriptor later.
  if (!failed && ::close(STDOUT_FILENO) != 0) {
    failed = true;
    error = errno;
  }
  if (!failed || exitCode != kExitOk) return exitCode;
  std::string line = std::string(programName) + ": standard output cannot be written";
  if (outputClosedAtStart) {
    line += ": it is closed";
  } else if (error != 0) {
    line += std::string(": ") + std::strerror(error);
  }
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kExitFailure;
}
