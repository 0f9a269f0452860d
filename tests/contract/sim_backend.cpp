// The contract tests on a simulated computer. The build names the computer:
// ZEB_CONTRACT_WINDOWS (a WindowsVersion) and ZEB_CONTRACT_BITNESS.
#include <charconv>

#include "contract_test.h"
#include "platform/sim/computer.h"

namespace zeb::contract {
namespace {

// The program the process tests start; it ends with the number it is given.
constexpr const char* kExitCodeProgram = "C:\\Program Files\\Zeb Contract\\exit code.exe";

class SimBackend final : public Backend {
 public:
  SimBackend()
      : computer_(sim::MakeProfile(sim::WindowsVersion::ZEB_CONTRACT_WINDOWS,
                                   sim::Bitness::ZEB_CONTRACT_BITNESS)) {
    computer_.RegisterProgram(kExitCodeProgram, [](sim::Computer&, const std::string& line) {
      std::uint32_t code = 0;
      std::string_view number(line);
      number.remove_prefix(number.find_last_of(' ') + 1);
      std::from_chars(number.data(), number.data() + number.size(), code);
      return code;
    });
  }

  platform::Machine& machine() override { return computer_; }
  bool is64BitWindows() const override { return computer_.profile().is64Bit; }
  bool onWine() const override { return false; }
  std::string ExitCodeCommand(std::uint32_t exitCode) override {
    return std::string("\"") + kExitCodeProgram + "\" " + std::to_string(exitCode);
  }

 private:
  sim::Computer computer_;
};

}  // namespace

std::unique_ptr<Backend> MakeBackend() { return std::make_unique<SimBackend>(); }

}  // namespace zeb::contract
