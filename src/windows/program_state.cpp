#include "windows/program_state.h"

namespace {
ProgramState state;
}

ProgramState& Program() {
  return state;
}

void ResetProgramState() {
  state = ProgramState{};
}
