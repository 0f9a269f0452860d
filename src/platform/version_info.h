// The version resource of a program or library (VS_VERSIONINFO), decoded.
//
// Both backends produce it from the same bytes: the Windows backend from
// GetFileVersionInfo, the simulated computer from the file's PE image or
// from values set directly by a test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zeb::platform {

struct VersionInfo {
  // VS_FIXEDFILEINFO: the four numbers a.b.c.d of each version are
  // (MS >> 16, MS & 0xFFFF, LS >> 16, LS & 0xFFFF).
  bool hasFixedInfo = false;
  std::uint32_t fileVersionMS = 0;
  std::uint32_t fileVersionLS = 0;
  std::uint32_t productVersionMS = 0;
  std::uint32_t productVersionLS = 0;
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOS = 0;
  std::uint32_t fileType = 0;

  // "\VarFileInfo\Translation": language in the high word, code page in the
  // low word, in the order stored.
  std::vector<std::uint32_t> translations;

  // "\StringFileInfo\<table>\<name>" values. The table key is the
  // 8-hexadecimal-digit text as stored ("040904B0"); values are UTF-8.
  struct String {
    std::string table;
    std::string name;
    std::string value;
  };
  std::vector<String> strings;

  // The value of "\StringFileInfo\" + table + "\" + name; the table key and
  // the name are compared without regard to case, as VerQueryValue compares
  // them. Nothing when absent.
  std::optional<std::string> QueryString(std::string_view table, std::string_view name) const;
};

// UTF-16LE text (the text of version resources, and of "Unicode" text
// files) up to its first NUL or its end, as UTF-8. A surrogate without its
// partner becomes U+FFFD; an odd last byte is ignored.
std::string Utf16ToUtf8(std::string_view utf16);

// Decodes a VS_VERSIONINFO block (what GetFileVersionInfo returns, or the
// RT_VERSION resource of a PE file). InvalidParameter when it is malformed.
Result<VersionInfo> DecodeVersionBlock(std::string_view block);

// Finds the RT_VERSION resource in the bytes of a PE file (32- or 64-bit) and
// decodes it. ResourceTypeNotFound when the file is a PE image without one,
// InvalidParameter when it is not a PE image.
Result<VersionInfo> ReadVersionInfoFromImage(std::string_view peBytes);

// Whether the PE image (32- or 64-bit) exports a function of that name, as
// GetProcAddress finds it. InvalidParameter when it is not a PE image.
Result<bool> ImageExportsName(std::string_view peBytes, std::string_view name);

}  // namespace zeb::platform
