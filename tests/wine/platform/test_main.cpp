// The programs are linked with -municode, so the entry point is wmain.
//
// Started with "--wait-forever", the program only waits until it is ended:
// the process tests start it to have a program that is still running.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wcscmp(argv[1], L"--wait-forever") == 0) {
    ::Sleep(INFINITE);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
