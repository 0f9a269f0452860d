// The contract tests on the real computer, through the Windows backend.
//
// The program is also the one the process tests start: given
// "--exit-code N" it ends at once with N.
#include <cwchar>
#include <cwctype>

#include "contract_test.h"
#include "platform/win32/machine.h"
#include "platform/win32/wow64.h"

namespace zeb::contract {
namespace {

class Win32Backend final : public Backend {
 public:
  platform::Machine& machine() override { return machine_; }
  bool is64BitWindows() const override { return win32::IsWow64ProcessAs32Bit().value_or(false); }
  // Wine's ntdll exports its version; Windows' does not.
  bool onWine() const override {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }
  std::string ExitCodeCommand(std::uint32_t exitCode) override {
    return "\"" + machine_.resources().ExecutablePath() + "\" --exit-code " +
           std::to_string(exitCode);
  }

 private:
  win32::RealMachine machine_;
};

}  // namespace

std::unique_ptr<Backend> MakeBackend() { return std::make_unique<Win32Backend>(); }

}  // namespace zeb::contract

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--exit-code") == 0) {
    return static_cast<int>(std::wcstoul(argv[2], nullptr, 10));
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
