#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zeb::platform {

void PrintTo(const ShellLink& link, std::ostream* out) {
  *out << "{target \"" << link.target << "\", arguments \"" << link.arguments
       << "\", folder \"" << link.workingFolder << "\", description \"" << link.description
       << "\", icon \"" << link.iconPath << "\"," << link.iconIndex << ", show "
       << link.showCommand << ", hotkey " << link.hotkey << "}";
}

void PrintTo(const RegistryValue& value, std::ostream* out) {
  *out << "{type " << static_cast<std::uint32_t>(value.type) << ", data "
       << ::testing::PrintToString(value.data) << ", number " << value.number << "}";
}

void PrintTo(OsError error, std::ostream* out) { *out << "error " << ToNumber(error); }

}  // namespace zeb::platform

namespace zeb::win32::test_support {

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path + std::string(name);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

bool Is64BitWindows() { return IsWow64ProcessAs32Bit().value_or(false); }

ScratchFolder::ScratchFolder(RealFileSystem& files) : files_(files) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("zeb-") + (test != nullptr ? test->name() : "scratch") + "-" +
                     std::to_string(::GetCurrentProcessId());
  path_ = Join(files_.TempFolder().value(), name);
  RemoveTree(files_, path_);
  EXPECT_TRUE(files_.CreateFolder(path_).ok()) << path_;
}

ScratchFolder::~ScratchFolder() { RemoveTree(files_, path_); }

RedirectionOff::RedirectionOff(FileRedirection& redirection)
    : redirection_(redirection), disabled_(redirection.Disable().ok()) {}

RedirectionOff::~RedirectionOff() {
  if (disabled_) static_cast<void>(redirection_.Revert());
}

}  // namespace zeb::win32::test_support
