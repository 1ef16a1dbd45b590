#pragma once

#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/win/resource.h"

// The program's own resources, built into it, looked up by name without
// regard to case ("DIALOG_5a" finds DIALOG_5A). Each kind is parsed or
// decoded once, on first use, and lives for the rest of the run. An unknown
// name throws std::runtime_error naming it.

// Menus: "menum", "menu0".."menu9", "menu_1".."menu_3".
const MenuResource& LoadMenuResource(std::string_view name);
// Dialog templates: "About", "DIALOG_0".."DIALOG_9", "DIALOG_5a", "DIALOG_5b", "DIALOG_7a", ...
const DialogTemplate& LoadDialogTemplate(std::string_view name);
// Pictures: the logo "BITMAP_1" (200 by 187) and the icon "TK" (32 by 32).
const Bitmap& LoadBitmapResource(std::string_view name);
