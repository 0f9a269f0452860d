// The model's UTF-8 text and the UTF-16 text of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace zeb::toolkit::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace zeb::toolkit::win32
