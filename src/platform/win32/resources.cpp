#include "platform/win32/resources.h"

#include <optional>
#include <utility>

#include "platform/packed_data.h"
#include "platform/packed_strings.h"
#include "platform/win32/command_line.h"
#include "platform/win32/module_resource.h"
#include "platform/win32/program_path.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

// A resource type or name as FindResourceW takes it: a number in the
// MAKEINTRESOURCE form, or a text. The text is kept in `storage`.
LPCWSTR ResourceName(const platform::ResourceId& id, std::wstring& storage) {
  if (const auto* number = std::get_if<std::uint32_t>(&id)) {
    return MAKEINTRESOURCEW(static_cast<WORD>(*number));
  }
  storage = ToUtf16(std::get<std::string>(id));
  return storage.c_str();
}

}  // namespace

std::string RealResources::ExecutablePath() { return ToUtf8(RunningProgramPath()); }

std::string RealResources::CommandArguments() {
  return std::string(ArgumentText(ToUtf8(::GetCommandLineW())));
}

Result<std::string> RealResources::LoadString(std::uint32_t id) {
  if (!strings_) {
    // A program without a catalogue simply has no strings.
    strings_ =
        LoadResourceData(std::string(platform::kPackedStringsType), platform::kPackedStringsName)
            .value_or("");
  }
  std::optional<std::string_view> text = platform::FindPackedString(*strings_, id);
  if (!text) return OsError::ResourceNotFound;
  return std::string(*text);
}

Result<std::string> RealResources::LoadResourceData(const platform::ResourceId& type,
                                                    const platform::ResourceId& name) {
  std::wstring typeText, nameText;
  Result<std::string> bytes = ReadModuleResource(
      ::GetModuleHandleW(nullptr), ResourceName(type, typeText), ResourceName(name, nameText));
  // What the program carries packed comes out as it was.
  if (!bytes || !platform::IsPackedData(*bytes)) return bytes;
  std::optional<std::string> unpacked = platform::UnpackData(*bytes);
  if (!unpacked) return OsError::ResourceNotFound;
  return std::move(*unpacked);
}

}  // namespace zeb::win32
