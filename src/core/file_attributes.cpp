#include "core/file_attributes.h"

#include "core/run_time_error.h"

namespace zeb {

std::string AttributePath(const Run& run, const std::string& path) {
  if (!run.state.facts.UseWidePathApis || path.starts_with("\\\\?\\")) return path;
  if (path.starts_with("\\\\")) return "\\\\?\\UNC\\" + path.substr(2);
  return "\\\\?\\" + path;
}

std::uint32_t GetAttributes(Run& run, const std::string& path) {
  auto bits = run.machine.files().GetAttributes(AttributePath(run, path));
  if (!bits) throw RunTimeError{error_number::FileNotFound, "File not found"};
  return *bits == platform::attributes::Normal ? 0 : *bits;
}

void SetAttributes(Run& run, const std::string& path, std::uint32_t attributeBits) {
  (void)run.machine.files().SetAttributes(AttributePath(run, path), attributeBits);
}

}  // namespace zeb
