// The message catalogue as the host build carries it: every string of the
// twelve language blocks, generated from src/resources/strings at build
// time. The Windows build carries the same strings packed (platform/packed_strings.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zeb::resources {

struct CatalogueString {
  std::uint32_t id;  // the language's base + the message number
  std::string_view text;
};

// Every string, sorted by id.
std::span<const CatalogueString> CatalogueStrings();

// The string with the id, when the catalogue has one.
std::optional<std::string_view> FindCatalogueString(std::uint32_t id);

}  // namespace zeb::resources
