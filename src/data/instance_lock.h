#pragma once

#include <string>

#include "data/data_folder.h"

// Keeps a second instance of the programs out: an exclusive flock on .lock
// in the data folder, held until the lock object is destroyed (for the run).
// Acquiring creates the data folder when it is missing.
class InstanceLock {
 public:
  enum class State {
    kHeld,          // this process holds the lock
    kTakenByOther,  // another instance holds it: end at once
    kUnavailable,   // no data folder or it cannot be created: error says why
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

  State state_ = State::kUnavailable;
  std::string error_;
  int fd_ = -1;
};
