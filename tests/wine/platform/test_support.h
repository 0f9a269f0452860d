// Helpers for the tests of the Windows backend: a scratch folder, paths and
// the facts of the computer the tests run on.
#pragma once

#include <string>
#include <string_view>

#include "contract/remove_tree.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/win32/files.h"
#include "platform/win32/wow64.h"

namespace zeb::platform {

// Readable failure messages.
void PrintTo(const ShellLink& link, std::ostream* out);
void PrintTo(const RegistryValue& value, std::ostream* out);
void PrintTo(OsError error, std::ostream* out);

}  // namespace zeb::platform

namespace zeb::win32::test_support {

std::string Join(std::string_view folder, std::string_view name);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);

// 64-bit Windows, as the 32-bit program finds out.
bool Is64BitWindows();

// A fresh folder under the temporary folder, removed with all it holds
// when the test ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(RealFileSystem& files);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return Join(path_, name); }

 private:
  RealFileSystem& files_;
  std::string path_;
};

using contract::RemoveTree;

// File-system redirection switched off for one scope.
class RedirectionOff {
 public:
  explicit RedirectionOff(FileRedirection& redirection);
  ~RedirectionOff();
  RedirectionOff(const RedirectionOff&) = delete;
  RedirectionOff& operator=(const RedirectionOff&) = delete;

 private:
  FileRedirection& redirection_;
  bool disabled_;
};

}  // namespace zeb::win32::test_support
