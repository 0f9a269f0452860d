// The contract of the platform layer: behaviour tests written once against
// the platform interfaces and run on every backend, so the simulated
// computer is held to what Windows does.
//
// Each backend links one glue file that defines MakeBackend(): the host
// build runs the tests on simulated computers, the Windows build runs them
// on the real computer under Wine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "remove_tree.h"

namespace zeb::platform {

// Readable failure messages.
void PrintTo(const ShellLink& link, std::ostream* out);
void PrintTo(const RegistryValue& value, std::ostream* out);
void PrintTo(OsError error, std::ostream* out);
void PrintTo(FileTime time, std::ostream* out);

}  // namespace zeb::platform

namespace zeb::contract {

// Where Wine itself differs from Windows. A case named here is left out on
// Wine only; the simulated computer keeps to Windows.
//
//   ArchiveBitStays       SetFileAttributes never clears the archive bit:
//                         Wine keeps it for every file on a Unix file system.
//   CreationTimeIsNotKept SetFileTime's creation time is not stored: Unix
//                         file systems have none to set.
//   ShowCommandIsNotRead  IShellLink::GetShowCmd answers the default after
//                         a load: Wine does not read the header's field back.
//   MarkedFileIsReplaced  CopyFile and CreateFile(CREATE_ALWAYS) replace a
//                         read-only, hidden or system file; Windows refuses
//                         with ERROR_ACCESS_DENIED. (Wine keeps read-only as
//                         the Unix write bit, which root does not heed.)
//   StarDotMatchesAll     The pattern "*." lists every name; Windows lists
//                         the names without an extension.
//   QuestionMarkNeedsACharacter
//                         "?" before a dot or at the end of a pattern must
//                         match a character; on Windows it may match none
//                         ("a?.dll" lists "a.dll").
//   FolderReadOnlyIsLost  SetFileAttributes drops a folder's read-only bit,
//                         so RemoveDirectory removes it; Windows keeps the
//                         bit and refuses with ERROR_ACCESS_DENIED.
//   ValuesAreSorted       RegEnumValue lists a key's values sorted by name;
//                         Windows lists them in the order they were made.
//   CaseOnlyRenameIsLost  MoveFile to the same name in another case leaves
//                         the old name; Windows renames.
enum class WineDifference {
  ArchiveBitStays,
  CreationTimeIsNotKept,
  ShowCommandIsNotRead,
  MarkedFileIsReplaced,
  CaseOnlyRenameIsLost,
  StarDotMatchesAll,
  QuestionMarkNeedsACharacter,
  FolderReadOnlyIsLost,
  ValuesAreSorted,
};

// What a backend gives the tests.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual platform::Machine& machine() = 0;
  // The computer is 64-bit Windows (the program itself is the 32-bit one).
  virtual bool is64BitWindows() const = 0;
  virtual bool onWine() const = 0;
  // The command line of a program that ends at once with `exitCode`.
  virtual std::string ExitCodeCommand(std::uint32_t exitCode) = 0;
};

// The backend the tests run on, fresh for each test.
std::unique_ptr<Backend> MakeBackend();

std::string Join(std::string_view folder, std::string_view name);

// A test on the backend, with a scratch folder under the temporary folder
// and a scratch key under Software of HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE (both views): fresh for each test, removed after it.
class ContractTest : public testing::Test {
 protected:
  ContractTest();
  ~ContractTest() override;

  // The case behaves as on Windows here: false on Wine where Wine differs.
  bool LikeWindows(WineDifference difference) const;

  // A path in the scratch folder.
  std::string Scratch(std::string_view name) const { return Join(scratch, name); }

  std::unique_ptr<Backend> backend;
  platform::Machine& machine;
  platform::FileSystem& files;
  platform::Registry& registry;
  std::string scratchName;  // of the folder and the key
  std::string scratch;      // the folder
  std::string scratchKey;   // "Software\" and the name
};

// Deletes a key and every key below it.
void DeleteKeyTree(platform::Registry& registry, platform::RegistryRoot root,
                   const std::string& key, std::uint32_t view);

}  // namespace zeb::contract
