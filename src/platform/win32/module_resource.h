// The bytes of a resource of a loaded module (FindResourceW + LoadResource).
#pragma once

#include <string>

#include "platform/result.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

// `type` and `name` are texts or MAKEINTRESOURCEW numbers. The error is
// Windows' own: ResourceTypeNotFound (a module without any resources too),
// ResourceNotFound, ...
platform::Result<std::string> ReadModuleResource(HMODULE module, LPCWSTR type, LPCWSTR name);

}  // namespace zeb::win32
