// Shortcut (.lnk) files through the shell link object and IPersistFile.
#include "platform/win32/os_error.h"
#include "platform/win32/shell.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::Result;
using platform::Status;

namespace {

constexpr int kLongestText = INFOTIPSIZE;  // arguments and descriptions may exceed MAX_PATH

HRESULT CreateLinkObject(ComApartment& com, ComReference<IShellLinkW>& link,
                         ComReference<IPersistFile>& file) {
  HRESULT result = com.Enter();
  if (FAILED(result)) return result;
  result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.out());
  if (FAILED(result)) return result;
  return link->QueryInterface(IID_IPersistFile, file.out());
}

// The text an IShellLinkW getter writes into a buffer of `size` characters.
template <class Getter>
std::string LinkText(int size, const Getter& get) {
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  if (FAILED(get(text.data(), size))) return {};
  text.resize(text.find(L'\0'));
  return ToUtf8(text);
}

}  // namespace

Status RealShell::CreateShellLink(const std::string& linkPath, const platform::ShellLink& link) {
  ComReference<IShellLinkW> shellLink;
  ComReference<IPersistFile> file;
  HRESULT result = CreateLinkObject(com_, shellLink, file);
  if (FAILED(result)) return HResultToOsError(result);

  auto set = [&result](HRESULT step) {
    if (SUCCEEDED(result)) result = step;
  };
  set(shellLink->SetPath(ToUtf16(link.target).c_str()));
  set(shellLink->SetArguments(ToUtf16(link.arguments).c_str()));
  set(shellLink->SetWorkingDirectory(ToUtf16(link.workingFolder).c_str()));
  set(shellLink->SetDescription(ToUtf16(link.description).c_str()));
  if (!link.iconPath.empty()) {
    set(shellLink->SetIconLocation(ToUtf16(link.iconPath).c_str(), link.iconIndex));
  }
  set(shellLink->SetShowCmd(link.showCommand));
  if (link.hotkey != 0) set(shellLink->SetHotkey(link.hotkey));
  set(file->Save(ToUtf16(linkPath).c_str(), TRUE));
  return HResultToOsError(result);
}

Result<platform::ShellLink> RealShell::ReadShellLink(const std::string& linkPath) {
  ComReference<IShellLinkW> shellLink;
  ComReference<IPersistFile> file;
  HRESULT result = CreateLinkObject(com_, shellLink, file);
  if (SUCCEEDED(result)) result = file->Load(ToUtf16(linkPath).c_str(), STGM_READ);
  if (FAILED(result)) return HResultToOsError(result);

  platform::ShellLink link;
  // The raw path keeps environment variables as they were written.
  link.target = LinkText(MAX_PATH, [&](wchar_t* buffer, int size) {
    return shellLink->GetPath(buffer, size, nullptr, SLGP_RAWPATH);
  });
  link.arguments = LinkText(kLongestText, [&](wchar_t* buffer, int size) {
    return shellLink->GetArguments(buffer, size);
  });
  link.workingFolder = LinkText(MAX_PATH, [&](wchar_t* buffer, int size) {
    return shellLink->GetWorkingDirectory(buffer, size);
  });
  link.description = LinkText(kLongestText, [&](wchar_t* buffer, int size) {
    return shellLink->GetDescription(buffer, size);
  });
  link.iconPath = LinkText(MAX_PATH, [&](wchar_t* buffer, int size) {
    return shellLink->GetIconLocation(buffer, size, &link.iconIndex);
  });
  shellLink->GetShowCmd(&link.showCommand);
  WORD hotkey = 0;
  if (SUCCEEDED(shellLink->GetHotkey(&hotkey))) link.hotkey = hotkey;
  return link;
}

}  // namespace zeb::win32
