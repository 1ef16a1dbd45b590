#include "ui/field_text_picture.h"

#include "platform/gfx/font.h"

std::string PadTextToField(const Font& font, std::string text, int x, int fieldRight) {
  const int space = font.Advance(' ');
  int right = x + font.TextWidth(text);
  while (space > 0 && right + space <= fieldRight) {
    text += ' ';
    right += space;
  }
  return text;
}
