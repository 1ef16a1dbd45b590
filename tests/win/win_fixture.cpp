/*
 * Fills the handler tables that lead messages, control numbers and commands to the methods of the
 * test windows. Each table points to that of its base class, so the outer and inner windows list
 * only their commands and share the entries of LogWindow.
 */
#include "win/win_fixture.h"

namespace {

// No commands stand here although LogWindow has a method for them; the derived tables choose which
// ones it receives.
const HandlerEntry kLogEntries[] = {
    {HandlerKind::Message, kMsgLButtonDown, Handle(&LogWindow::LButtonDown)},
    {HandlerKind::Message, kMsgDestroy, Handle(&LogWindow::Destroyed)},
    {HandlerKind::Control, 5, Handle(&LogWindow::Control)},
    {HandlerKind::Control, 6, Handle(&LogWindow::Control)},
    {HandlerKind::Control, 7, Handle(&LogWindow::Control)},
};

const HandlerEntry kOuterEntries[] = {
    {HandlerKind::Command, 100, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 300, Handle(&OuterWindow::Command)},
    // The commands of the test menu.
    {HandlerKind::Command, 10, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 11, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 20, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 21, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 30, Handle(&OuterWindow::Command)},
    {HandlerKind::Command, 40, Handle(&OuterWindow::Command)},
};

const HandlerEntry kInnerEntries[] = {
    {HandlerKind::Command, 100, Handle(&InnerWindow::Command)},
};

}  // namespace

const HandlerTable LogWindow::kHandlers{&TWindow::kHandlers, kLogEntries};
const HandlerTable OuterWindow::kHandlers{&LogWindow::kHandlers, kOuterEntries};
const HandlerTable InnerWindow::kHandlers{&LogWindow::kHandlers, kInnerEntries};
