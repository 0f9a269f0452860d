// Numbers in requirement texts and measurements, read the way the user's
// locale writes them ("1.5" in English, "1,5" in German).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// The whole trimmed text as a number: an optional sign, digits, and
// optionally the separator and more digits. Nothing when the text is not
// such a number (an empty text included).
std::optional<double> ReadLocaleNumber(std::string_view text, std::string_view separator);

// The number written before the first `letter` of the trimmed text, read in
// the user's locale ("512" of " 512M"). Nothing when the letter is missing
// or no number stands before it.
std::optional<double> NumberBeforeLetter(Run& run, std::string_view text, char letter);

// The value rounded to `decimals` decimals, a half to the even neighbour.
double RoundHalfEven(double value, int decimals);

// A number as the program writes it: whole numbers without decimals, others
// with as many as they need, with the given separator.
std::string NumberText(double value, std::string_view separator = ".");

}  // namespace zeb
