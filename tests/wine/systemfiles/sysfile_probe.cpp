// A self-registering library in two versions: registering and unregistering
// leave the version in HKCU\Software\ZEB Probe, for the runner to read with
// `wine reg query`.
#include <windows.h>

namespace {

HRESULT Mark(const wchar_t* name) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\ZEB Probe", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return E_FAIL;
  }
  const wchar_t version[] = {static_cast<wchar_t>(L'0' + PROBE_VERSION), L'\0'};
  ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                   static_cast<DWORD>((::lstrlenW(version) + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
  return S_OK;
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
  return Mark(L"Registered");
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
  return Mark(L"Unregistered");
}
