#pragma once

#include <string>

#include "data/data_folder.h"

// Keeps a second instance of the programs out: an exclusive flock on the data
// folder itself and on .lock in it, held until the lock object is destroyed
// (for the run). The folder's own lock cannot be lost by removing or
// replacing .lock; the lock on .lock keeps out whatever locks only that file.
// Acquiring creates the data folder when it is missing.
class InstanceLock {
 public:
  enum class State {
    kHeld,          // this process holds the lock
    kTakenByOther,  // another instance holds it: end at once
    kUnavailable,   // no data folder or it cannot be created: error says why
    kRefused,       // the folder is there but cannot be locked (.lock is a
                    // folder or a link): every program refuses to run
  };

  [[nodiscard]] static InstanceLock Acquire(const DataFolder& folder);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  State GetState() const { return state_; }
  const std::string& Error() const { return error_; }

 private:
  InstanceLock() = default;
  void Release();
  // Gives up what is held and refuses to run, for the reason given.
  void Refuse(const std::string& reason);
  // Gives up what is held after flock failed with e on the lock of path.
  void LockFailed(int e, const std::string& path);

  State state_ = State::kUnavailable;
  std::string error_;
  int folderFd_ = -1;
  int fd_ = -1;
};
