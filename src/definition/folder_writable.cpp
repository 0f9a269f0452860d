#include "definition/folder_writable.h"

namespace zeb {
namespace {

std::string InFolder(const std::string& folder, const char* name) {
  return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

bool WriteTestFile(platform::FileSystem& files, const std::string& path) {
  auto file = files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  if (!file) return false;
  bool written = files.WriteToFile(*file, "H\r\n").ok();
  bool closed = files.CloseFile(*file).ok();
  return written && closed;
}

}  // namespace

bool FolderIsWritable(Run& run, const std::string& folder) {
  platform::FileSystem& files = run.machine.files();
  const std::string testFolder = InFolder(folder, "1928283Test");
  const std::string testFile = InFolder(folder, "kdjkfjpop.dat");
  // A test folder an earlier run left (it was ended while it tested) is
  // not a sign of a folder that cannot be written: it goes first, when
  // empty.
  (void)files.RemoveFolder(testFolder);
  return files.CreateFolder(testFolder).ok() && WriteTestFile(files, testFile) &&
         files.DeleteFile(testFile).ok() && files.RemoveFolder(testFolder).ok();
}

}  // namespace zeb
