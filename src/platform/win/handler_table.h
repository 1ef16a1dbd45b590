#pragma once

#include <span>

#include "platform/win/messages.h"

class TWindow;

// A window family's handlers, looked up by number: window messages by message
// number, push-button clicks by control id, menu and private commands by
// command number. Each family has one static table that names the table of its
// base family; a lookup searches the family's own entries first, then up the
// chain of bases.
//
//   const HandlerEntry kEntries[] = {
//       {HandlerKind::Message, kMsgDestroy, Handle(&TMyWindow::WmDestroy)},
//       {HandlerKind::Control, 1010, Handle(&TMyWindow::ExitClicked)},
//       {HandlerKind::Command, 12, Handle(&TMyWindow::About)},
//   };
//   const HandlerTable TMyWindow::kHandlers{&TWindow::kHandlers, kEntries};
//   const HandlerTable& TMyWindow::Handlers() const { return kHandlers; }
enum class HandlerKind { Message, Control, Command };

using Handler = void (TWindow::*)(const Message&);

struct HandlerEntry {
  HandlerKind kind;
  int number;
  Handler handler;
};

struct HandlerTable {
  const HandlerTable* base = nullptr;
  std::span<const HandlerEntry> entries;

  // The first entry for (kind, number) in this table or its bases, or null.
  const HandlerEntry* Find(HandlerKind kind, int number) const {
    for (const HandlerTable* t = this; t != nullptr; t = t->base)
      for (const HandlerEntry& e : t->entries)
        if (e.kind == kind && e.number == number) return &e;
    return nullptr;
  }
};

// A member function of a derived window family as a table entry. The entry
// is only ever called on windows of that family (or further derived).
template <class W>
constexpr Handler Handle(void (W::*fn)(const Message&)) {
  return static_cast<Handler>(fn);
}
