#include "platform/sim/sim_resources.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "platform/packed_data.h"
#include "platform/sim/case_folding.h"
#include "platform/sim/computer.h"

namespace zeb::sim {

using platform::OsError;
using platform::ResourceId;

std::string SimResources::ExecutablePath() { return computer_.CurrentProcess().executablePath; }

std::string SimResources::CommandArguments() { return computer_.CurrentProcess().commandArguments; }

platform::Result<std::string> SimResources::LoadString(std::uint32_t id) {
  auto it = strings_.find(id);
  if (it == strings_.end()) return OsError::ResourceNotFound;
  return it->second;
}

ResourceId SimResources::Normalised(const ResourceId& id) {
  const auto* text = std::get_if<std::string>(&id);
  if (text == nullptr) return id;
  if (text->size() > 1 && text->front() == '#' &&
      std::all_of(text->begin() + 1, text->end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return static_cast<std::uint32_t>(std::stoul(text->substr(1)));
  }
  return FoldCase(*text);
}

void SimResources::SetResource(const ResourceId& type, const ResourceId& name, std::string bytes) {
  resources_[{Normalised(type), Normalised(name)}] = std::move(bytes);
}

platform::Result<std::string> SimResources::LoadResourceData(const ResourceId& type,
                                                             const ResourceId& name) {
  ResourceId wantedType = Normalised(type);
  auto it = resources_.find({wantedType, Normalised(name)});
  if (it != resources_.end()) {
    // Packed data comes out as it was, as from the real program's resources.
    if (!platform::IsPackedData(it->second)) return it->second;
    std::optional<std::string> unpacked = platform::UnpackData(it->second);
    if (!unpacked) return OsError::ResourceNotFound;
    return std::move(*unpacked);
  }
  for (const auto& [key, bytes] : resources_) {
    if (key.first == wantedType) return OsError::ResourceNotFound;
  }
  return OsError::ResourceTypeNotFound;
}

}  // namespace zeb::sim
