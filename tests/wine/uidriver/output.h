// What uidriver writes: result lines on stdout, one failure line on stderr,
// both UTF-8 (or wide text when the stream is a real console).
#pragma once

#include <string>
#include <string_view>

namespace uidriver {

std::string ToUtf8(std::wstring_view text);

// Makes a text fit one tab-separated field: backslash, tab, CR and LF (and
// the item separator '|' when asked) become backslash escapes.
std::wstring FieldText(std::wstring_view text, bool escapeBar = false);

// Quotes a text for a failure message: "text".
std::wstring Quoted(std::wstring_view text);

void PrintLine(std::wstring_view line);
// Writes "uidriver: " + line to stderr.
void PrintError(std::wstring_view line);

}  // namespace uidriver
