// The registry operations every phase shares: where a statement's key lies
// and reading, testing, creating, writing and deleting in the registry view
// chosen by UseDefaultRegistryView, UseInstallRegistryView or
// UseRegistryStatementView (RegistryReadAccess, RegistryWriteAccess).
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"
#include "platform/registry.h"

namespace zeb {

// A key text split into its predefined key and its path.
struct RegistryLocation {
  platform::RegistryRoot root = platform::RegistryRoot::LocalMachine;
  std::string path;      // the key path without the root name
  std::string rootName;  // the root name found last, "HKEY_LOCAL_MACHINE" when none
  std::string written;   // the key text as written, for the log and the records
};

// The root names "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER",
// "HKEY_CLASSES_ROOT" and "HKEY_USERS", tested in this order anywhere in
// the upper-cased key; each one found is removed from the key with the
// character after it. No root name is HKEY_LOCAL_MACHINE. A key in
// HKEY_CLASSES_ROOT switches ForceShellUpdate on.
RegistryLocation SplitRegistryRoot(Run& run, const std::string& key);

// True when the key opens with RegistryReadAccess.
bool KeyExists(Run& run, platform::RegistryRoot root, const std::string& path);

// A value as ReadRegistryValue read it. `code`: 0 when read; the system
// error code when it cannot be read; -1 for a value that is neither a
// (expandable) string nor a DWORD. `value` holds the data only when read.
struct RegistryReading {
  std::int32_t code = 0;
  RegistryData value;
  bool read() const { return code == 0; }
};

RegistryReading ReadRegistryValue(Run& run, platform::RegistryRoot root, const std::string& path,
                                  const std::string& name);

// Creates (or opens) the key with RegistryWriteAccess.
platform::Status CreateRegistryKey(Run& run, platform::RegistryRoot root, const std::string& path);

// Writes into an existing key. A text with two "%" or more is written as an
// expandable string; a number as a DWORD (its low 32 bits).
platform::Status WriteRegistryValue(Run& run, platform::RegistryRoot root, const std::string& path,
                                    const std::string& name, const RegistryData& data);

platform::Status DeleteRegistryValue(Run& run, platform::RegistryRoot root,
                                     const std::string& path, const std::string& name);

// Deletes the sub-key of the parent path; a key with sub-keys of its own
// stays (the system refuses it).
platform::Status DeleteRegistryKey(Run& run, platform::RegistryRoot root,
                                   const std::string& parentPath, const std::string& subKeyName);

// The data as the records and conditions compare it: the text, or the
// number in plain decimal.
std::string RegistryDataText(const RegistryData& data);

}  // namespace zeb
