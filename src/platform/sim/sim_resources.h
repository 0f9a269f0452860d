// The running program on the simulated computer: its path and arguments
// (those of the process whose code runs now), and the string table and
// resources a test gives it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/resources.h"

namespace zeb::sim {

class Computer;

class SimResources final : public platform::Resources {
 public:
  explicit SimResources(Computer& computer) : computer_(computer) {}

  std::string ExecutablePath() override;
  std::string CommandArguments() override;
  platform::Result<std::string> LoadString(std::uint32_t id) override;
  platform::Result<std::string> LoadResourceData(const platform::ResourceId& type,
                                                 const platform::ResourceId& name) override;

  void SetString(std::uint32_t id, std::string text) { strings_[id] = std::move(text); }
  void SetResource(const platform::ResourceId& type, const platform::ResourceId& name,
                   std::string bytes);

 private:
  // Resource names as FindResource compares them: "#5" is 5, texts in upper case.
  static platform::ResourceId Normalised(const platform::ResourceId& id);

  Computer& computer_;
  std::map<std::uint32_t, std::string> strings_;
  std::map<std::pair<platform::ResourceId, platform::ResourceId>, std::string> resources_;
};

}  // namespace zeb::sim
