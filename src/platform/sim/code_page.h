// Conversion between UTF-8 and a Windows ANSI code page ("CP1252",
// "CP932", ...), as MultiByteToWideChar and WideCharToMultiByte do it with
// "?" as the default character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zeb::sim {

// Bytes the code page does not define become "?".
std::string AnsiToUtf8(std::string_view ansi, std::uint32_t codePage);
// Characters the code page cannot hold become "?".
std::string Utf8ToAnsi(std::string_view utf8, std::uint32_t codePage);

}  // namespace zeb::sim
