// The program itself: its path, the argument text it was started with, and
// the resources it carries (the string table, raw-data payloads, pictures).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/result.h"

namespace zeb::platform {

// A resource type or name: a number, or a text such as "PSAPIDLL".
using ResourceId = std::variant<std::uint32_t, std::string>;

namespace resource_type {
inline constexpr std::uint32_t Bitmap = 2;
inline constexpr std::uint32_t Icon = 3;
inline constexpr std::uint32_t String = 6;
inline constexpr std::uint32_t RawData = 10;  // RT_RCDATA
inline constexpr std::uint32_t GroupIcon = 14;
inline constexpr std::uint32_t Version = 16;
inline constexpr std::uint32_t Manifest = 24;
}  // namespace resource_type

class Resources {
 public:
  virtual ~Resources() = default;

  // Full path of the running program ("C:\Setup\Setup.exe").
  virtual std::string ExecutablePath() = 0;
  // The argument text as the process received it, without the program name.
  virtual std::string CommandArguments() = 0;
  // A string of the program's string table by id (on Windows the packed
  // catalogue of platform/packed_strings.h); ResourceNotFound when absent.
  virtual Result<std::string> LoadString(std::uint32_t id) = 0;
  // A resource's bytes (FindResource + LoadResource).
  virtual Result<std::string> LoadResourceData(const ResourceId& type, const ResourceId& name) = 0;
};

}  // namespace zeb::platform
