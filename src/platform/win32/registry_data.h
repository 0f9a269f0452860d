// Registry values as the bytes RegSetValueExW takes and RegQueryValueExW
// gives: strings in UTF-16 with their terminating NULs, numbers little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace zeb::win32 {

std::string EncodeRegistryData(const platform::RegistryValue& value);

// Stored data without terminators is accepted; short numbers are padded
// with zeros.
platform::RegistryValue DecodeRegistryData(std::uint32_t type, std::string_view bytes);

}  // namespace zeb::win32
