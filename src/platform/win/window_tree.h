#pragma once

class TWindow;

// How windows relate along their parent chains (a pop-up's owner, a button's
// owner): who owns whom, who is hidden, who takes input.

// Whether `owner` stands anywhere up `window`'s parent chain.
bool IsOwnedBy(const TWindow& window, const TWindow& owner);
// Minimized, or owned by a minimized window.
bool IsHidden(const TWindow& window);
// Made, enabled and not hidden.
bool TakesInput(const TWindow& window);
// A button's owner, else the window itself.
TWindow* TopLevel(TWindow& window);
