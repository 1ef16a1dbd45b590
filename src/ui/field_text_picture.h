#pragma once

#include <string>

class Font;

// A text redrawn in place over a predecessor of another length: the text
// followed by plain spaces for as long as its cells, drawn from x, stay left
// of fieldRight (exclusive). Every text so padded ends within one space of
// fieldRight, so each one covers all the ink any earlier one left in the field.
std::string PadTextToField(const Font& font, std::string text, int x, int fieldRight);
