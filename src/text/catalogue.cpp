#include "text/catalogue.h"

#include <cstdint>

#include "core/run_time_error.h"

namespace zeb {

std::optional<std::string> TryLoadText(Run& run, int n) {
  auto id = static_cast<std::uint32_t>(run.state.LanguageBase + n);
  auto text = run.machine.resources().LoadString(id);
  if (!text) return std::nullopt;
  return std::move(*text);
}

std::string LoadText(Run& run, int n) {
  auto text = TryLoadText(run, n);
  if (!text) {
    throw RunTimeError{kResourceNotFoundError, "Resource with identifier '" +
                                                   std::to_string(run.state.LanguageBase + n) +
                                                   "' not found"};
  }
  return std::move(*text);
}

}  // namespace zeb
