#include "data/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/file_system.h"

InstanceLock InstanceLock::Acquire(const DataFolder& folder) {
  InstanceLock lock;
  if (!folder.Available()) {
    lock.error_ = folder.error;
    return lock;
  }
  if (const int e = RealFileSystem().MakeFolders(folder.path); e != 0) {
    lock.error_ = "cannot create the data folder " + folder.path + ": " + std::strerror(e);
    return lock;
  }
  const std::string path = folder.File(kLockFile);
  // Each open makes its own open file description, so even a second lock in
  // the same process conflicts with the first.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    lock.error_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      lock.state_ = State::kTakenByOther;
      lock.error_ = "another instance is running (it holds " + path + ")";
    } else {
      lock.error_ = "cannot lock " + path + ": " + std::strerror(e);
    }
    return lock;
  }
  lock.fd_ = fd;
  lock.state_ = State::kHeld;
  return lock;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : state_(other.state_), error_(std::move(other.error_)), fd_(std::exchange(other.fd_, -1)) {
  other.state_ = State::kUnavailable;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    state_ = std::exchange(other.state_, State::kUnavailable);
    error_ = std::move(other.error_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}
