// Text measurement without a screen: a fixed width per character and a fixed
// line height, both from the font size, so layouts come out the same on
// every computer.
#pragma once

#include <string_view>

#include "forms/types.h"

namespace zeb::toolkit::headless {

// Twips per character: ten times the point size (120 for 12 points).
int CharacterWidth(const Font& font);
// Twips per line: twenty-four times the point size (288 for 12 points).
int LineHeight(const Font& font);

// Lines break at line breaks and, with a wrap width above 0, at blanks
// before a word that would pass the width (a longer word is not broken).
// Empty text is one empty line.
Size MeasureTextByRule(std::string_view text, const Font& font, int wrapWidth);

}  // namespace zeb::toolkit::headless
