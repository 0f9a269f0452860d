#include "ui/information_text.h"

#include <string_view>

#include "core/run_control.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/version_info.h"

namespace zeb {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

std::string InformationText(std::string_view bytes, platform::Locale& locale) {
  if (bytes.starts_with(kUtf8Mark)) return std::string(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16Mark)) {
    return platform::Utf16ToUtf8(bytes.substr(kUtf16Mark.size()));
  }
  return locale.AnsiToUtf8(bytes);
}

}  // namespace

std::string ReadInformationText(Run& run, const std::string& path) {
  platform::Result<std::string> bytes = run.machine.files().ReadFile(path);
  if (!bytes) {
    StopWithNotice(run, "The file: " + path +
                            " that contains information about the program cannot be accessed or "
                            "is having trouble being read correctly.  Perhaps it is too long?  You "
                            "cannot install this program.");
  }
  return InformationText(*bytes, run.machine.locale());
}

}  // namespace zeb
