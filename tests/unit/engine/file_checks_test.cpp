// Whether a file exists, as every part of the system asks it: a listing
// finds a plain file, or the name has attributes (hidden and system files,
// folders), whatever form the path takes.
#include "core/file_checks.h"

#include <gtest/gtest.h>

#include "copy_fixture.h"
#include "platform/sim/computer.h"

namespace zeb {
namespace {

using testing::CopyFixture;

TEST(FileExists, FindsFilesFoldersAndPatternsInEveryPathForm) {
  struct Case {
    const char* path;
    bool exists;
  };
  const Case cases[] = {
      {"C:\\App\\plain.txt", true},
      {"c:\\app\\PLAIN.TXT", true},
      {"C:\\App\\hidden.txt", true},
      {"C:\\App\\Docs", true},
      {"C:\\App\\Docs\\", true},
      {"C:\\App\\missing.txt", false},
      {"C:\\Nowhere\\plain.txt", false},
      {"C:\\App\\Docs\\..\\plain.txt", true},
      {"C:\\App\\.\\plain.txt", true},
      {"C:\\App\\*.txt", true},
      {"C:\\App\\hid*.txt", false},  // a listing skips hidden files; a pattern has no attributes
      {"C:\\App\\*.dll", false},
      {"C:\\App\\pl?in.txt", true},
      {"", false},
  };
  for (bool widePaths : {false, true}) {
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
    setup.run.state.facts.UseWidePathApis = widePaths;
    setup.computer.AddFile("C:\\App\\plain.txt", "text");
    setup.computer.AddFile("C:\\App\\hidden.txt", "text");
    (void)setup.computer.files().SetAttributes("C:\\App\\hidden.txt", platform::attributes::Hidden);
    setup.computer.AddFolder("C:\\App\\Docs");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.path) + (widePaths ? " (long-path forms)" : ""));
      EXPECT_EQ(FileExists(setup.run, c.path), c.exists);
    }
  }
}

}  // namespace
}  // namespace zeb
