#include "platform/win32/com.h"

namespace zeb::win32 {

ComApartment::~ComApartment() {
  if (mustLeave_) ::CoUninitialize();
}

HRESULT ComApartment::Enter() {
  if (tried_) return result_;
  tried_ = true;
  // CoInitialize (rather than CoInitializeEx) is there on every Windows.
  HRESULT result = ::CoInitialize(nullptr);
  mustLeave_ = SUCCEEDED(result);  // S_FALSE too: the call must be paired
  result_ = SUCCEEDED(result) || result == RPC_E_CHANGED_MODE ? S_OK : result;
  return result_;
}

}  // namespace zeb::win32
