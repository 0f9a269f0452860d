// The text forms of enciphered bytes: Base64 (RFC 4648, standard alphabet,
// "=" as fill character) and hexadecimal (two digits per byte).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeb {

std::string EncodeBase64(std::string_view bytes);

// The bytes of a Base64 text, trimmed of blanks first. With removeInvalid,
// every character outside the alphabet and "=" is dropped before decoding
// (so blanks and line breaks inside the text do no harm); without it such a
// character makes the text undecodable. Nothing when the remaining text is
// not whole groups of four characters or has "=" anywhere but in the last
// two places. An empty text gives no bytes.
std::optional<std::string> DecodeBase64(std::string_view text, bool removeInvalid);

// Two upper-case digits per byte.
std::string EncodeHex(std::string_view bytes);

// The bytes of a hexadecimal text (digits in either case). With
// removeInvalid, every other character is dropped first. Nothing when an odd
// number of digits remains or, without removeInvalid, any character is not
// a digit.
std::optional<std::string> DecodeHex(std::string_view text, bool removeInvalid);

}  // namespace zeb
