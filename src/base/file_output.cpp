#include "base/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int WriteFileContents(const std::string& path, std::string_view bytes) {
  // Written over in place and then cut to length instead of opened with
  // O_TRUNC: on ext4, truncating a file that holds data commits a journal
  // transaction and makes close() start writing the new data back, several
  // times the cost of writing a snapshot. The file that results is the same.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // Only a regular file has a length to cut; a FIFO or a device is left be.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > static_cast<off_t>(written) &&
      ::ftruncate(fd, static_cast<off_t>(written)) != 0 && error == 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}
