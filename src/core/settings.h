// The definition file's settings as values, one per section, grouped in
// `Settings`. The full settings pass returns each section's value from the
// file's lines; the run holds them (`RunState::settings`). Field names are the
// system's own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zeb {

// DisclaimerFiles: slots 1 to 12 hold the file of the language with that
// index (USELANGUAGE: numbering), this slot the DEFAULT one.
inline constexpr std::size_t kDefaultDisclaimerSlot = 29;

// <DISCLAIMER> (full pass).
struct DisclaimerSettings {
  std::string DisclaimerText;  // the inline text, every line followed by CR LF
  std::int16_t DisclaimerType = 0;
  std::array<std::string, kDefaultDisclaimerSlot + 1> DisclaimerFiles;
};

// <PUBLISHERINFO> (full pass).
struct PublisherSettings {
  std::string Publisher;
  std::string PublisherUrl;
  std::string SupportUrl;
};

// The settings read so far as values, one member per section.
struct Settings {
  DisclaimerSettings disclaimer;
  PublisherSettings publisher;
};

}  // namespace zeb
