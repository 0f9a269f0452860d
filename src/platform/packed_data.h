// Data the program carries packed, to keep it small: "ZEBZ", the unpacked
// size (4 bytes, least significant first), then a zlib stream.
// scripts/pack_resource.py packs it at build time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeb::platform {

inline constexpr std::string_view kPackedDataMark = "ZEBZ";

bool IsPackedData(std::string_view bytes);

// The unpacked bytes; nothing when the stream is damaged or does not give
// exactly the recorded size.
std::optional<std::string> UnpackData(std::string_view packed);

}  // namespace zeb::platform
