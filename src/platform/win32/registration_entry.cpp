// Self-registration of a library: its DllRegisterServer or
// DllUnregisterServer, called on a thread of its own with a time limit.
#include <memory>

#include "platform/win32/dll_search.h"
#include "platform/win32/os_error.h"
#include "platform/win32/processes.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

using RegistrationEntry = HRESULT(STDAPICALLTYPE*)();

struct RegistrationCall {
  RegistrationEntry entry = nullptr;
  HRESULT result = E_FAIL;
};

DWORD WINAPI RunRegistrationEntry(LPVOID parameter) {
  auto* call = static_cast<RegistrationCall*>(parameter);
  // Registration code creates COM objects of its own, as under regsvr32.
  HRESULT com = ::CoInitialize(nullptr);
  call->result = call->entry();
  if (SUCCEEDED(com)) ::CoUninitialize();
  return 0;
}

}  // namespace

Result<std::int32_t> RealProcesses::CallRegistrationEntry(const std::string& libraryPath,
                                                          bool registerServer,
                                                          std::uint32_t milliseconds) {
  HMODULE library = LoadLibraryFromItsFolder(ToUtf16(redirection_.Path(libraryPath)));
  if (library == nullptr) return OsError::ModuleNotFound;
  auto call = std::make_unique<RegistrationCall>();
  call->entry = CastProcedure<RegistrationEntry>(
      ::GetProcAddress(library, registerServer ? "DllRegisterServer" : "DllUnregisterServer"));
  if (call->entry == nullptr) {
    ::FreeLibrary(library);
    return OsError::ProcNotFound;
  }

  HANDLE thread = ::CreateThread(nullptr, 0, RunRegistrationEntry, call.get(), 0, nullptr);
  if (thread == nullptr) {
    OsError error = LastOsError();
    ::FreeLibrary(library);
    return error;
  }
  DWORD waited = ::WaitForSingleObject(thread, milliseconds);
  OsError waitError = waited == WAIT_FAILED ? LastOsError() : OsError::Timeout;
  ::CloseHandle(thread);
  if (waited != WAIT_OBJECT_0) {
    // The entry point may still be running: its library and the record it
    // writes its answer into stay for the rest of the process.
    static_cast<void>(call.release());
    return waitError;
  }
  ::FreeLibrary(library);
  return static_cast<std::int32_t>(call->result);
}

}  // namespace zeb::win32
