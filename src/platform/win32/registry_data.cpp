#include "platform/win32/registry_data.h"

#include <cstring>

#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::RegistryValue;
using platform::RegistryValueType;

namespace {

std::string WideBytes(const std::wstring& wide) {
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

std::wstring WideFromBytes(std::string_view bytes) {
  std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
  return wide;
}

std::string NumberBytes(std::uint64_t number, std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return bytes;
}

std::uint64_t NumberFromBytes(std::string_view bytes, std::size_t size) {
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < size && i < bytes.size(); ++i) {
    number |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return number;
}

}  // namespace

std::string EncodeRegistryData(const RegistryValue& value) {
  switch (value.type) {
    case RegistryValueType::String:
    case RegistryValueType::ExpandString:
      return WideBytes(ToUtf16(value.data) + L'\0');
    case RegistryValueType::MultiString: {
      // Each string ends with a NUL, and the list with one more.
      std::wstring wide = ToUtf16(value.data);
      if (wide.empty() || wide.back() != L'\0') wide += L'\0';
      return WideBytes(wide + L'\0');
    }
    case RegistryValueType::DWord:
      return NumberBytes(value.number, 4);
    case RegistryValueType::QWord:
      return NumberBytes(value.number, 8);
    default:
      return value.data;
  }
}

RegistryValue DecodeRegistryData(std::uint32_t type, std::string_view bytes) {
  RegistryValue value;
  value.type = static_cast<RegistryValueType>(type);
  switch (value.type) {
    case RegistryValueType::String:
    case RegistryValueType::ExpandString:
    case RegistryValueType::MultiString: {
      std::wstring wide = WideFromBytes(bytes);
      while (!wide.empty() && wide.back() == L'\0') wide.pop_back();
      if (value.type == RegistryValueType::MultiString && !wide.empty()) wide += L'\0';
      value.data = ToUtf8(wide);
      break;
    }
    case RegistryValueType::DWord:
      value.number = NumberFromBytes(bytes, 4);
      break;
    case RegistryValueType::QWord:
      value.number = NumberFromBytes(bytes, 8);
      break;
    default:
      value.data = std::string(bytes);
      break;
  }
  return value;
}

}  // namespace zeb::win32
