// The patch record file "zebpatch.dat": which patches an installation has
// received. It stays hidden and read-only between accesses.
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "engine/installation_driver.h"
#include "engine/text_file_lines.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/machine.h"

namespace zeb {

namespace {

constexpr const char* kRecordSeparator = "/*\\";
constexpr std::uint32_t kKeptAttributes =
    platform::attributes::Hidden | platform::attributes::ReadOnly;

// Opens the record for an access: attributes normal now, hidden and
// read-only again when the access ends.
class RecordAccess {
 public:
  RecordAccess(Run& run, std::string path) : run_(run), path_(std::move(path)) {
    (void)run_.machine.files().SetAttributes(path_, platform::attributes::Normal);
  }
  ~RecordAccess() { (void)run_.machine.files().SetAttributes(path_, kKeptAttributes); }
  RecordAccess(const RecordAccess&) = delete;
  RecordAccess& operator=(const RecordAccess&) = delete;

 private:
  Run& run_;
  std::string path_;
};

}  // namespace

bool PatchRecordContains(Run& run, const std::string& recordFile, const std::string& name) {
  if (!FileExists(run, recordFile)) return false;
  RecordAccess access(run, recordFile);
  const auto lines = ReadTextFileLines(run, recordFile);
  if (!lines) return false;
  const std::string wanted = text::TrimBlanks(name);
  for (const std::string& line : *lines) {
    const auto separator = line.find(kRecordSeparator);
    if (separator == std::string::npos) continue;
    if (text::EqualsIgnoringCase(text::TrimBlanks(line.substr(0, separator)), wanted)) return true;
  }
  return false;
}

void AddPatchRecord(Run& run, const std::string& recordFile, const std::string& name,
                    const std::string& version) {
  auto& files = run.machine.files();
  RecordAccess access(run, recordFile);
  auto file = files.OpenForWriting(recordFile, platform::WriteMode::Append);
  if (!file) return;
  (void)files.WriteToFile(*file,
                          run.machine.locale().Utf8ToAnsi(name + kRecordSeparator + version) + "\r\n");
  (void)files.CloseFile(*file);
}

}  // namespace zeb
