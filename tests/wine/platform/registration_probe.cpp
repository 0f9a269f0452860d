// A library for the self-registration tests: DllRegisterServer answers
// SELFREG_E_CLASS at once, DllUnregisterServer never returns.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
  return static_cast<HRESULT>(0x80040201);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
  ::Sleep(INFINITE);
  return S_OK;
}
