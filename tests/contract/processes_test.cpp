// Programs started, waited for and their exit codes.
#include "contract_test.h"

namespace zeb::contract {
namespace {

using platform::OsError;

using Processes = ContractTest;

TEST_F(Processes, AStartedProgramIsWaitedForAndGivesItsExitCode) {
  platform::Processes& processes = machine.processes();
  for (std::uint32_t code : {0u, 3u, 3010u}) {
    auto started = processes.StartProcess(backend->ExitCodeCommand(code), scratch,
                                          platform::show_command::Hide);
    ASSERT_TRUE(started.ok()) << ToNumber(started.error());
    EXPECT_EQ(processes.WaitForProcess(*started, platform::Infinite).value_or({}),
              platform::WaitOutcome::Exited);
    EXPECT_EQ(processes.GetExitCode(*started).value_or(platform::StillActive), code);
    processes.CloseProcess(*started);
  }
}

TEST_F(Processes, AProgramThatIsNotThereIsNotFound) {
  platform::Processes& processes = machine.processes();
  for (const std::string& line : {Scratch("missing.exe"), Join(Scratch("Missing"), "x.exe"),
                                  "\"" + Scratch("missing program.exe") + "\" /q"}) {
    EXPECT_EQ(processes.StartProcess(line, "", platform::show_command::Hide).error(),
              OsError::FileNotFound)
        << line;
  }
}

TEST_F(Processes, AFileThatIsNoProgramIsRefused) {
  constexpr std::uint32_t kBadExeFormat = 193;  // ERROR_BAD_EXE_FORMAT
  ASSERT_TRUE(files.WriteFile(Scratch("readme.txt"), "text").ok());
  auto started =
      machine.processes().StartProcess(Scratch("readme.txt"), "", platform::show_command::Hide);
  EXPECT_EQ(ToNumber(started.error()), kBadExeFormat);
}

TEST_F(Processes, AWorkingFolderThatIsNotThereIsRefused) {
  constexpr std::uint32_t kDirectoryNameInvalid = 267;  // ERROR_DIRECTORY
  auto started = machine.processes().StartProcess(backend->ExitCodeCommand(0), Scratch("Missing"),
                                                  platform::show_command::Hide);
  EXPECT_EQ(ToNumber(started.error()), kDirectoryNameInvalid);
}

}  // namespace
}  // namespace zeb::contract
