// Functions that older Windows lack are looked up when first needed, so the
// program starts on every Windows it supports and imports only system DLLs.
#pragma once

#include "platform/win32/windows_api.h"

#include <string>

namespace zeb::win32 {

template <class Function>
Function CastProcedure(FARPROC procedure) {
  // Through void(*)(), which converts to every function type without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(procedure));
}

// A function of a DLL the program already imports (kernel32, advapi32), or
// nullptr when this Windows lacks it.
template <class Function>
Function FindImportedFunction(const wchar_t* module, const char* name) {
  HMODULE handle = ::GetModuleHandleW(module);
  return handle != nullptr ? CastProcedure<Function>(::GetProcAddress(handle, name)) : nullptr;
}

// A DLL the program does not import, loaded from the System folder (never
// from the current or the program's folder, unless asked) on the first look-up
// and kept until the object goes.
class RuntimeLibrary {
 public:
  // `alsoBesideProgram`: when the System folder has no such DLL, the copy in
  // the running program's folder is used.
  explicit RuntimeLibrary(const wchar_t* fileName, bool alsoBesideProgram = false);
  ~RuntimeLibrary();
  RuntimeLibrary(const RuntimeLibrary&) = delete;
  RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

  // nullptr when the DLL or the function is missing.
  template <class Function>
  Function Find(const char* name) {
    HMODULE handle = Module();
    return handle != nullptr ? CastProcedure<Function>(::GetProcAddress(handle, name)) : nullptr;
  }

 private:
  HMODULE Module();

  const wchar_t* fileName_;
  bool alsoBesideProgram_;
  bool tried_ = false;
  HMODULE module_ = nullptr;
};

}  // namespace zeb::win32
