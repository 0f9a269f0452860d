// The registry as a .reg text, the way regedit exports it: string values in
// quotes, DWORDs as dword:, every other kind as hex(n): bytes (text kinds in
// UTF-16, as Windows stores them).
#include <cstdio>
#include <string>

#include "platform/sim/case_folding.h"
#include "platform/sim/registry_store.h"

namespace zeb::sim {
namespace {

using platform::RegistryValue;
using platform::RegistryValueType;

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  char byte[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(bytes[i]));
    if (i > 0) out += ',';
    out += byte;
  }
  return out;
}

// Text as Windows stores it: UTF-16LE with a terminating NUL (a multi-string
// already carries its NULs and gets one more).
std::string Utf16Bytes(std::string_view utf8) {
  std::string out;
  auto put = [&out](char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
  };
  for (char32_t c : DecodeUtf8(utf8)) {
    if (c >= 0x10000) {
      c -= 0x10000;
      put(0xD800 + (c >> 10));
      put(0xDC00 + (c & 0x3FF));
    } else {
      put(c);
    }
  }
  put(0);
  return out;
}

std::string LittleEndian(std::uint64_t number, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((number >> (8 * i)) & 0xFF);
  return out;
}

std::string ValueText(const RegistryValue& value) {
  switch (value.type) {
    case RegistryValueType::String:
      return Quoted(value.data);
    case RegistryValueType::DWord: {
      char text[16];
      std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(value.number));
      return text;
    }
    case RegistryValueType::ExpandString:
      return "hex(2):" + HexBytes(Utf16Bytes(value.data));
    case RegistryValueType::MultiString:
      return "hex(7):" + HexBytes(Utf16Bytes(value.data));
    case RegistryValueType::QWord:
      return "hex(b):" + HexBytes(LittleEndian(value.number, 8));
    case RegistryValueType::Binary:
      return "hex:" + HexBytes(value.data);
    case RegistryValueType::None:
      break;
  }
  return "hex(" + std::to_string(static_cast<unsigned>(value.type)) + "):" + HexBytes(value.data);
}

void ExportKey(const RegistryKey& key, const std::string& path, std::string& out) {
  out += "[" + path + "]\n";
  if (const RegistryValue* standard = key.FindValue("")) {
    out += "@=" + ValueText(*standard) + "\n";
  }
  for (const auto& [name, value] : key.values) {
    if (!name.empty()) out += Quoted(name) + "=" + ValueText(value) + "\n";
  }
  out += "\n";
  for (const auto& [name, sub] : key.subKeys) ExportKey(*sub, path + "\\" + sub->name, out);
}

}  // namespace

std::string ExportRegistryText(const RegistryStore& store) {
  std::string out = "Windows Registry Editor Version 5.00\n\n";
  for (platform::RegistryRoot root : RegistryStore::Roots()) {
    ExportKey(store.RootKey(root), RootName(root), out);
  }
  return out;
}

}  // namespace zeb::sim
