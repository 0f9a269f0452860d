// Files: contents, attributes, copies, moves, deletions, listings and times.
#include <algorithm>
#include <vector>

#include "contract_test.h"

namespace zeb::contract {
namespace {

using platform::OsError;
namespace attributes = platform::attributes;

class Files : public ContractTest {
 protected:
  std::string Read(const std::string& path) { return files.ReadFile(path).value_or("<missing>"); }
  std::uint32_t Attributes(const std::string& path) {
    return files.GetAttributes(path).value_or(0xFFFFFFFF);
  }
  std::vector<std::string> Names(const std::string& pattern) {
    std::vector<std::string> names;
    auto found = files.FindFiles(pattern);
    EXPECT_TRUE(found.ok()) << pattern;
    if (found) {
      for (const auto& entry : *found) names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Files, WholeFileContentsKeepEveryByte) {
  std::string bytes("\0\r\n\xFF\x80 text", 10);
  ASSERT_TRUE(files.WriteFile(Scratch("bytes.bin"), bytes).ok());
  EXPECT_EQ(Read(Scratch("bytes.bin")), bytes);
  ASSERT_TRUE(files.WriteFile(Scratch("bytes.bin"), "shorter").ok());
  EXPECT_EQ(Read(Scratch("bytes.bin")), "shorter");
  EXPECT_EQ(files.ReadFile(Scratch("missing.bin")).error(), OsError::FileNotFound);
  EXPECT_EQ(files.ReadFile(Join(Scratch("Missing"), "a.bin")).error(), OsError::PathNotFound);
  EXPECT_EQ(files.WriteFile(Join(Scratch("Missing"), "a.bin"), "x").error(), OsError::PathNotFound);
  // A folder has no contents to read or write.
  EXPECT_EQ(files.ReadFile(scratch).error(), OsError::AccessDenied);
  EXPECT_EQ(files.WriteFile(scratch, "x").error(), OsError::AccessDenied);
}

TEST_F(Files, ReadOnlyHiddenAndSystemFilesAreNotReplacedByAPlainWrite) {
  if (!LikeWindows(WineDifference::MarkedFileIsReplaced)) GTEST_SKIP() << "Wine replaces them";
  for (std::uint32_t bits : {attributes::ReadOnly, attributes::Hidden, attributes::System}) {
    std::string path = Scratch("kept" + std::to_string(bits) + ".txt");
    ASSERT_TRUE(files.WriteFile(path, "old").ok());
    ASSERT_TRUE(files.SetAttributes(path, bits).ok());
    EXPECT_EQ(files.WriteFile(path, "new").error(), OsError::AccessDenied) << bits;
    EXPECT_EQ(Read(path), "old") << bits;
  }
  // Appending writes into the file: only read-only stops it.
  std::string readOnly = Scratch("kept1.txt");
  EXPECT_EQ(files.OpenForWriting(readOnly, platform::WriteMode::Append).error(),
            OsError::AccessDenied);
}

TEST_F(Files, AttributesAreAsSetAndNewFilesCarryTheArchiveBit) {
  std::string path = Scratch("a.txt");
  ASSERT_TRUE(files.WriteFile(path, "abc").ok());
  EXPECT_EQ(Attributes(path), attributes::Archive);

  struct Case {
    std::uint32_t set, expected;
  };
  const Case cases[] = {
      {attributes::ReadOnly | attributes::Hidden, attributes::ReadOnly | attributes::Hidden},
      {attributes::ReadOnly | attributes::Archive, attributes::ReadOnly | attributes::Archive},
      {attributes::Normal, attributes::Normal},
      {0, attributes::Normal},
      {attributes::Hidden | attributes::Directory, attributes::Hidden},  // not a folder's bit
  };
  // Where the archive bit stays, Normal (no other bit) cannot show either.
  const std::uint32_t compared = LikeWindows(WineDifference::ArchiveBitStays)
                                     ? ~0u
                                     : ~(attributes::Archive | attributes::Normal);
  for (const Case& c : cases) {
    ASSERT_TRUE(files.SetAttributes(path, c.set).ok()) << c.set;
    EXPECT_EQ(Attributes(path) & compared, c.expected & compared) << c.set;
  }

  EXPECT_EQ(Attributes(scratch) & attributes::Directory, attributes::Directory);
  EXPECT_EQ(files.GetAttributes(Scratch("missing")).error(), OsError::FileNotFound);
  EXPECT_EQ(files.GetAttributes(Join(Scratch("Missing"), "a.txt")).error(), OsError::PathNotFound);
  EXPECT_EQ(files.SetAttributes(Scratch("missing"), attributes::Hidden).error(),
            OsError::FileNotFound);
}

TEST_F(Files, CopyHonoursFailIfExists) {
  std::string source = Scratch("source.txt"), target = Scratch("target.txt");
  ASSERT_TRUE(files.WriteFile(source, "new").ok());
  ASSERT_TRUE(files.WriteFile(target, "old").ok());

  EXPECT_EQ(files.CopyFile(source, target, true).error(), OsError::FileExists);
  EXPECT_EQ(Read(target), "old");
  EXPECT_TRUE(files.CopyFile(source, target, false).ok());
  EXPECT_EQ(Read(target), "new");
  EXPECT_TRUE(files.CopyFile(source, Scratch("fresh.txt"), true).ok());
  EXPECT_EQ(Read(Scratch("fresh.txt")), "new");

  EXPECT_EQ(files.CopyFile(Scratch("missing.txt"), target, false).error(), OsError::FileNotFound);
  EXPECT_EQ(files.CopyFile(source, Join(Scratch("Missing"), "x.txt"), false).error(),
            OsError::PathNotFound);
  EXPECT_EQ(files.CopyFile(scratch, Scratch("folder.txt"), false).error(), OsError::AccessDenied);
}

TEST_F(Files, CopyTakesTheSourcesAttributesAndLastWriteTime) {
  std::string source = Scratch("source.dll"), copy = Scratch("copy.dll");
  ASSERT_TRUE(files.WriteFile(source, "payload").ok());
  const platform::FileTime written{132000000000000000ull};
  ASSERT_TRUE(files.SetFileTimes(source, {}, written).ok());
  ASSERT_TRUE(files.SetAttributes(source, attributes::ReadOnly | attributes::Hidden).ok());

  ASSERT_TRUE(files.CopyFile(source, copy, true).ok());
  EXPECT_EQ(Attributes(copy) & ~attributes::Archive, attributes::ReadOnly | attributes::Hidden);
  auto found = files.FindFiles(copy);
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().lastWriteTime, written);
  EXPECT_EQ(Read(copy), "payload");
  // The copy is read-only now: replacing it is refused.
  if (LikeWindows(WineDifference::MarkedFileIsReplaced)) {
    EXPECT_EQ(files.CopyFile(source, copy, false).error(), OsError::AccessDenied);
  }
}

TEST_F(Files, MoveRenamesFilesAndFolders) {
  std::string first = Scratch("first.txt"), second = Scratch("second.txt");
  ASSERT_TRUE(files.WriteFile(first, "moved").ok());
  ASSERT_TRUE(files.MoveFile(first, second).ok());
  EXPECT_EQ(files.GetAttributes(first).error(), OsError::FileNotFound);
  EXPECT_EQ(Read(second), "moved");

  ASSERT_TRUE(files.WriteFile(first, "in the way").ok());
  EXPECT_EQ(files.MoveFile(second, first).error(), OsError::AlreadyExists);
  EXPECT_EQ(files.MoveFile(Scratch("missing.txt"), Scratch("x.txt")).error(),
            OsError::FileNotFound);
  EXPECT_EQ(files.MoveFile(second, Join(Scratch("Missing"), "x.txt")).error(),
            OsError::PathNotFound);

  // A change of case alone renames.
  ASSERT_TRUE(files.MoveFile(second, Scratch("SECOND.TXT")).ok());
  if (LikeWindows(WineDifference::CaseOnlyRenameIsLost)) {
    EXPECT_EQ(Names(Scratch("sec*")), std::vector<std::string>{"SECOND.TXT"});
  }

  ASSERT_TRUE(files.CreateFolder(Scratch("Folder")).ok());
  ASSERT_TRUE(files.WriteFile(Join(Scratch("Folder"), "inner.txt"), "inner").ok());
  ASSERT_TRUE(files.MoveFile(Scratch("Folder"), Scratch("Renamed")).ok());
  EXPECT_EQ(Read(Join(Scratch("Renamed"), "inner.txt")), "inner");
  EXPECT_EQ(files.GetAttributes(Scratch("Folder")).error(), OsError::FileNotFound);
}

TEST_F(Files, DeletionErrorsNameWhatIsMissingOrRefused) {
  std::string path = Scratch("doomed.txt");
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
  ASSERT_TRUE(files.SetAttributes(path, attributes::ReadOnly).ok());
  EXPECT_EQ(files.DeleteFile(path).error(), OsError::AccessDenied);
  EXPECT_EQ(Read(path), "x");
  ASSERT_TRUE(files.SetAttributes(path, attributes::Normal).ok());
  EXPECT_TRUE(files.DeleteFile(path).ok());

  EXPECT_EQ(files.DeleteFile(path).error(), OsError::FileNotFound);
  EXPECT_EQ(files.DeleteFile(Join(Scratch("Missing"), "x.txt")).error(), OsError::PathNotFound);
  EXPECT_EQ(files.DeleteFile(scratch).error(), OsError::AccessDenied);
}

TEST_F(Files, ListingsMatchWildcardsAndNeverShowDots) {
  for (const char* name : {"a.dll", "b.DLL", "readme", "c.dll.bak", "ab.txt"}) {
    ASSERT_TRUE(files.WriteFile(Scratch(name), "12345").ok()) << name;
  }
  ASSERT_TRUE(files.CreateFolder(Scratch("Sub")).ok());

  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"*", {"Sub", "a.dll", "ab.txt", "b.DLL", "c.dll.bak", "readme"}},
      {"*.*", {"Sub", "a.dll", "ab.txt", "b.DLL", "c.dll.bak", "readme"}},
      {"*.dll", {"a.dll", "b.DLL"}},
      {"?.dll", {"a.dll", "b.DLL"}},
      {"a*", {"a.dll", "ab.txt"}},
      {"??.txt", {"ab.txt"}},
      {"*.bak", {"c.dll.bak"}},
      {"READ*", {"readme"}},
      {"*.exe", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(Scratch(c.pattern)), c.names) << c.pattern;
  if (LikeWindows(WineDifference::StarDotMatchesAll)) {
    EXPECT_EQ(Names(Scratch("*.")), (std::vector<std::string>{"Sub", "readme"}));
  }
  if (LikeWindows(WineDifference::QuestionMarkNeedsACharacter)) {
    // Before a dot and at the end, "?" may also stand for no character.
    EXPECT_EQ(Names(Scratch("a?.dll")), (std::vector<std::string>{"a.dll"}));
    EXPECT_EQ(Names(Scratch("a??.txt")), (std::vector<std::string>{"ab.txt"}));
    EXPECT_EQ(Names(Scratch("readme??")), (std::vector<std::string>{"readme"}));
  }

  auto texts = files.FindFiles(Scratch("*.txt"));
  ASSERT_TRUE(texts.ok());
  ASSERT_EQ(texts->size(), 1u);
  EXPECT_EQ(texts->front().size, 5u);
  EXPECT_EQ(texts->front().attributes & attributes::Directory, 0u);
  EXPECT_NE(texts->front().lastWriteTime.ticks, 0u);
  // The 8.3 name is given only where the long name is not one already.
  EXPECT_EQ(texts->front().shortName, "");
  auto longName = files.FindFiles(Scratch("c.dll.bak"));
  ASSERT_TRUE(longName.ok());
  ASSERT_EQ(longName->size(), 1u);
  EXPECT_NE(longName->front().shortName, "");
  EXPECT_EQ(longName->front().shortName.find('.'), longName->front().shortName.size() - 4)
      << longName->front().shortName;
  auto folder = files.FindFiles(Scratch("Sub"));
  ASSERT_TRUE(folder.ok());
  ASSERT_EQ(folder->size(), 1u);
  EXPECT_EQ(folder->front().attributes & attributes::Directory, attributes::Directory);

  EXPECT_EQ(files.FindFiles(Join(Scratch("Missing"), "*")).error(), OsError::PathNotFound);
}

TEST_F(Files, TimesAreKeptAsSet) {
  std::string path = Scratch("dated.txt");
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
  const platform::FileTime created{131000000000000000ull}, written{133000000000000000ull};
  ASSERT_TRUE(files.SetFileTimes(path, created, written).ok());
  auto found = files.FindFiles(path);
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().lastWriteTime, written);
  if (LikeWindows(WineDifference::CreationTimeIsNotKept)) {
    EXPECT_EQ(found->front().creationTime, created);
  }

  // A zero time leaves that time alone.
  ASSERT_TRUE(files.SetFileTimes(path, {}, {}).ok());
  EXPECT_EQ(files.FindFiles(path)->front().lastWriteTime, written);
  EXPECT_EQ(files.SetFileTimes(Scratch("missing.txt"), created, written).error(),
            OsError::FileNotFound);
}

TEST_F(Files, AFileKeptOpenTakesWritesAndAppends) {
  std::string path = Scratch("log.txt");
  auto log = files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  ASSERT_TRUE(log.ok());
  ASSERT_TRUE(files.WriteToFile(*log, "one\r\n").ok());
  ASSERT_TRUE(files.FlushFile(*log).ok());
  EXPECT_EQ(Read(path), "one\r\n");  // readable while open
  EXPECT_EQ(files.DeleteFile(path).error(), OsError::SharingViolation);
  EXPECT_EQ(files.WriteFile(path, "x").error(), OsError::SharingViolation);
  EXPECT_EQ(files.MoveFile(path, Scratch("moved.txt")).error(), OsError::SharingViolation);
  ASSERT_TRUE(files.CloseFile(*log).ok());

  auto again = files.OpenForWriting(path, platform::WriteMode::Append);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(files.WriteToFile(*again, "two\r\n").ok());
  ASSERT_TRUE(files.CloseFile(*again).ok());
  EXPECT_EQ(Read(path), "one\r\ntwo\r\n");

  auto emptied = files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  ASSERT_TRUE(emptied.ok());
  ASSERT_TRUE(files.CloseFile(*emptied).ok());
  EXPECT_EQ(Read(path), "");

  EXPECT_EQ(
      files.OpenForWriting(Join(Scratch("Missing"), "x.txt"), platform::WriteMode::Append).error(),
      OsError::PathNotFound);
}

}  // namespace
}  // namespace zeb::contract
