// The message catalogue as the programs carry it: one packed resource
// (platform/packed_data.h) whose unpacked bytes are the strings in id order,
// each as its id (2 bytes), its length in bytes (2 bytes), both least
// significant first, and its UTF-8 text. scripts/make_string_table.py writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeb::platform {

// Where the catalogue lies among the program's resources.
inline constexpr std::string_view kPackedStringsType = "PACKEDSTRINGS";
inline constexpr std::uint32_t kPackedStringsName = 1;

// The text of the string with the id in the unpacked catalogue; nothing when
// the catalogue has no such string (or stops short inside a record).
std::optional<std::string_view> FindPackedString(std::string_view catalogue, std::uint32_t id);

}  // namespace zeb::platform
