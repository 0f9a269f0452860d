// The cipher of enciphered setup definition files.
//
// An enciphered file starts with a fixed marker line; every further line is
// one line of the plain file, enciphered on its own and written as Base64.
// The cipher works on the bytes of a line as the file holds them (the ANSI
// code page), never on text converted from them: a file enciphered on any
// computer, in any code page, deciphers to the same bytes everywhere, and the
// reader converts those bytes exactly as it converts a plain file.
//
// Enciphering XORs the bytes with a keystream that depends only on the pass
// phrase and the number of bytes, so the same operation deciphers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeb {

// The first line of every enciphered definition file, compared exactly.
inline constexpr std::string_view kCipherMarkerLine = "~~ZEB SETUP ENCIPHERED FILE ~~";
static_assert(kCipherMarkerLine.size() == 30);

// The pass phrase built into this program: the build setting
// ZEB_CIPHER_PASSPHRASE (14 lower-case letters). Setup.exe and zebcipher
// must be built with the same one.
std::string_view BuiltInPassPhrase();

// Enciphers or deciphers bytes (the same operation). An empty pass phrase
// counts as a single NUL byte.
std::string CipherBytes(std::string_view bytes, std::string_view passPhrase);

// The forms a line can be given or wanted in: its bytes as they are, two
// hexadecimal digits per byte, or Base64.
enum class CipherForm { Plain, Hexadecimal, Base64 };

// Decodes `text` from the input form, enciphers or deciphers its bytes and
// encodes the result in the output form. With removeInvalid, characters that
// cannot belong to a hexadecimal or Base64 input are dropped before decoding.
// An empty text gives an empty result; nothing when the input cannot be
// decoded.
std::optional<std::string> CipherLine(std::string_view text, CipherForm input,
                                      CipherForm output, std::string_view passPhrase,
                                      bool removeInvalid = true);

// One line of an enciphered file for the bytes of one plain line, and back.
// A line that is not Base64 text (once stray characters such as blanks are
// dropped) cannot be deciphered.
std::string EncipherLine(std::string_view plainBytes, std::string_view passPhrase);
std::optional<std::string> DecipherLine(std::string_view encipheredLine,
                                        std::string_view passPhrase);

}  // namespace zeb
