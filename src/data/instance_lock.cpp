#include "data/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/file_system.h"

namespace {

// Why the lock file cannot be opened, for a refusal.
std::string OpenFailure(const std::string& path, int e) {
  if (e == ELOOP) return path + " is a symbolic link, not the lock file";
  if (e == EISDIR) return path + " is a folder, not the lock file";
  return "cannot open the lock file " + path + ": " + std::strerror(e);
}

}  // namespace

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
  lock.folderFd_ = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.folderFd_ < 0) {
    lock.Refuse("cannot open the data folder " + folder.path + ": " + std::strerror(errno));
    return lock;
  }
  if (::flock(lock.folderFd_, LOCK_EX | LOCK_NB) != 0) {
    lock.LockFailed(errno, path);
    return lock;
  }
  lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (lock.fd_ < 0) {
    const int e = errno;
    // In a folder that may not be written there is no lock file and no save
    // can be made: the folder's own lock is enough.
    if (e == EACCES || e == EROFS) {
      lock.state_ = State::kHeld;
    } else {
      lock.Refuse(OpenFailure(path, e));
    }
    return lock;
  }
  struct stat st;
  if (::fstat(lock.fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    lock.Refuse(path + " is not a regular file, not the lock file");
    return lock;
  }
  if (::flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
    lock.LockFailed(errno, path);
    return lock;
  }
  lock.state_ = State::kHeld;
  return lock;
}

void InstanceLock::Refuse(const std::string& reason) {
  Release();
  state_ = State::kRefused;
  error_ = reason + "; the draw data cannot be kept from a second instance, so nothing runs on it";
}

void InstanceLock::LockFailed(int e, const std::string& path) {
  if (e != EWOULDBLOCK) {
    Refuse("cannot lock " + path + ": " + std::strerror(e));
    return;
  }
  Release();
  state_ = State::kTakenByOther;
  error_ = "another instance is running (it holds " + path + ")";
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : state_(std::exchange(other.state_, State::kUnavailable)),
      error_(std::move(other.error_)),
      folderFd_(std::exchange(other.folderFd_, -1)),
      fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = std::exchange(other.state_, State::kUnavailable);
    error_ = std::move(other.error_);
    folderFd_ = std::exchange(other.folderFd_, -1);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  Release();
}

void InstanceLock::Release() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (folderFd_ >= 0) ::close(std::exchange(folderFd_, -1));
}
