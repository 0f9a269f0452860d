// COM for the shell's objects: the program's thread joins a single-threaded
// apartment once, on first need, and leaves it when the owner goes.
#pragma once

#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // Enters the apartment unless done before. A thread already in another
  // apartment can use COM as it is. The HRESULT of CoInitialize on failure.
  HRESULT Enter();

 private:
  bool tried_ = false;
  bool mustLeave_ = false;
  HRESULT result_ = S_OK;
};

// A COM interface pointer, released when it goes.
template <class Interface>
class ComReference {
 public:
  ComReference() = default;
  ~ComReference() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;

  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  // For the functions that hand out a new reference.
  void** out() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace zeb::win32
