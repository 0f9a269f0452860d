#include "definition/special_folder_fallbacks.h"

#include <array>
#include <utility>

#include "core/file_checks.h"
#include "definition/system_folders.h"

namespace zeb {
namespace {

// Shell numbers of the folders with a fallback.
namespace id {
constexpr int Desktop = 0x0;
constexpr int Programs = 0x2;
constexpr int MyDocuments = 0x5;
constexpr int Favorites = 0x6;
constexpr int Startup = 0x7;
constexpr int StartMenu = 0xB;
constexpr int Fonts = 0x14;
constexpr int Templates = 0x15;
constexpr int CommonStartMenu = 0x16;
constexpr int CommonPrograms = 0x17;
constexpr int CommonStartup = 0x18;
constexpr int CommonDesktop = 0x19;
constexpr int AppData = 0x1A;
constexpr int CommonFavorites = 0x1F;
constexpr int ProgramFiles = 0x26;
constexpr int MyPictures = 0x27;
constexpr int ProgramFilesCommon = 0x2B;
constexpr int CommonTemplates = 0x2D;
constexpr int CommonDocuments = 0x2E;
}  // namespace id

constexpr std::array<std::pair<std::string_view, int>, 8> kPerUser = {{
    {"&H19", id::Desktop},
    {"&H16", id::StartMenu},
    {"&H17", id::Programs},
    {"&H18", id::Startup},
    {"&H1F", id::Favorites},
    {"&H2E", id::MyDocuments},
    {"&H2D", id::Templates},
    {"&H23", id::AppData},
}};

std::string Shell(Run& run, int identifier) {
  return GetSpecialFolder(run, identifier, FolderOwner::ClassicWindow);
}

std::string FirstOf(std::string folder, std::string otherwise) {
  return folder.empty() ? std::move(otherwise) : std::move(folder);
}

// The classic window's Program Files path from the drive, else the one
// found at start-up.
std::string ProgramFilesFallback(Run& run) {
  return FirstOf(run.destination.DriveProgramFiles, run.state.ProgramFilesFolder);
}

std::string OnDestinationDrive(Run& run, const char* folder) {
  const std::string& drive = run.destination.thelet;
  return drive.empty() ? std::string() : drive.substr(0, 1) + ":\\" + folder;
}

std::string MyPicturesFallback(Run& run) {
  std::string onDrive = OnDestinationDrive(run, "My Pictures");
  if (!onDrive.empty() && FolderExists(run, onDrive)) return onDrive;
  std::string documents = Shell(run, id::MyDocuments);
  return documents.empty() ? std::string() : documents + "\\My Pictures";
}

}  // namespace

std::optional<int> PerUserIdentifier(std::string_view upperCaseToken) {
  for (const auto& [token, perUser] : kPerUser) {
    if (token == upperCaseToken) return perUser;
  }
  return std::nullopt;
}

std::string SpecialFolderFallback(Run& run, int identifier) {
  const std::string& windows = run.state.facts.WindowsFolder;
  switch (identifier) {
    case id::Desktop:
      return windows + "\\Desktop";
    case id::CommonDesktop:
      return FirstOf(Shell(run, id::Desktop), windows + "\\Desktop");
    case id::StartMenu:
      return windows + "\\Start Menu";
    case id::CommonStartMenu:
      return FirstOf(Shell(run, id::StartMenu), windows + "\\Start Menu");
    case id::Programs:
      return windows + "\\Start Menu\\Programs";
    case id::CommonPrograms:
      return FirstOf(Shell(run, id::Programs), windows + "\\Start Menu\\Programs");
    case id::Startup:
      return windows + "\\Start Menu\\Programs\\Startup";
    case id::CommonStartup:
      return FirstOf(Shell(run, id::Startup), windows + "\\Start Menu\\Programs\\Startup");
    case id::CommonFavorites:
      return Shell(run, id::Favorites);
    case id::CommonTemplates:
      return Shell(run, id::Templates);
    case id::Fonts:
      return windows + "\\Fonts";
    case id::ProgramFiles:
      return ProgramFilesFallback(run);
    case id::ProgramFilesCommon: {
      std::string programFiles = ProgramFilesFallback(run);
      return programFiles.empty() ? std::string() : programFiles + "\\Common Files";
    }
    case id::MyDocuments:
      return OnDestinationDrive(run, "My Documents");
    case id::CommonDocuments:
      return Shell(run, id::MyDocuments);
    case id::MyPictures:
      return MyPicturesFallback(run);
    default:
      return {};
  }
}

}  // namespace zeb
