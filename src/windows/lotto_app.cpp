#include "windows/lotto_app.h"

#include <memory>

#include "windows/main_window.h"
#include "windows/resources.h"

TLottoApp::TLottoApp(DataFolder folder) : TApplication("TK"), folder_(std::move(folder)) {}

bool TLottoApp::AnotherInstanceRunning() {
  if (!lock_) lock_ = InstanceLock::Acquire(folder_);
  return lock_->GetState() == InstanceLock::State::kTakenByOther;
}

void TLottoApp::InitMainWindow() {
  if (AnotherInstanceRunning()) return;
  RegisterBitmap("TK", LoadBitmapResource("TK"));
  SetWindowIcon("TK");
  state_.data.dataFolder = folder_;
  SetMainWindow(std::make_unique<TMainWindow>(nullptr, kProgramTitle, state_));
}
