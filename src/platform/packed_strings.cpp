#include "platform/packed_strings.h"

#include <cstddef>

namespace zeb::platform {
namespace {

constexpr std::size_t kRecordHead = 4;

std::uint32_t TwoBytesAt(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

}  // namespace

std::optional<std::string_view> FindPackedString(std::string_view catalogue, std::uint32_t id) {
  std::size_t at = 0;
  while (catalogue.size() - at >= kRecordHead) {
    const std::uint32_t recordId = TwoBytesAt(catalogue, at);
    const std::size_t length = TwoBytesAt(catalogue, at + 2);
    at += kRecordHead;
    if (length > catalogue.size() - at || recordId > id) return std::nullopt;
    if (recordId == id) return catalogue.substr(at, length);
    at += length;
  }
  return std::nullopt;
}

}  // namespace zeb::platform
