// Starting a program through the desktop's shell process: the desktop
// window's folder view hands out the shell's automation object, whose
// ShellExecute runs in Explorer and so with the signed-in user's ordinary
// rights, whatever the rights of this program.
#include <exdisp.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlobj.h>

#include "platform/win32/os_error.h"
#include "platform/win32/shell.h"
#include "platform/win32/utf16.h"

// The method IShellDispatch2::ShellExecute, not the API function's macro.
#undef ShellExecute

namespace zeb::win32 {

using platform::Status;

namespace {

// SID_STopLevelBrowser: the service that gives the top-level browser.
constexpr GUID kTopLevelBrowser = {
    0x4C96BE40, 0x915C, 0x11CF, {0x99, 0xD3, 0x00, 0xAA, 0x00, 0x4A, 0xE8, 0x37}};

// A VARIANT that clears itself.
class Variant {
 public:
  Variant() { ::VariantInit(&value_); }
  explicit Variant(const std::wstring& text) : Variant() {
    value_.vt = VT_BSTR;
    value_.bstrVal = ::SysAllocString(text.c_str());
  }
  explicit Variant(long number) : Variant() {
    value_.vt = VT_I4;
    value_.lVal = number;
  }
  ~Variant() { ::VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  VARIANT& get() { return value_; }

 private:
  VARIANT value_;
};

// The shell's automation object as the desktop window's folder view holds it.
HRESULT DesktopShellDispatch(ComReference<IShellDispatch2>& shell) {
  ComReference<IShellWindows> windows;
  HRESULT result = ::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER,
                                      IID_IShellWindows, windows.out());
  if (FAILED(result)) return result;
  Variant desktop(static_cast<long>(CSIDL_DESKTOP));
  Variant none;
  long window = 0;
  ComReference<IDispatch> desktopDispatch;
  result =
      windows->FindWindowSW(&desktop.get(), &none.get(), SWC_DESKTOP, &window, SWFO_NEEDDISPATCH,
                            reinterpret_cast<IDispatch**>(desktopDispatch.out()));
  if (result != S_OK) return FAILED(result) ? result : E_FAIL;
  ComReference<IServiceProvider> services;
  result = desktopDispatch->QueryInterface(IID_IServiceProvider, services.out());
  if (FAILED(result)) return result;
  ComReference<IShellBrowser> browser;
  result = services->QueryService(kTopLevelBrowser, IID_IShellBrowser, browser.out());
  if (FAILED(result)) return result;
  ComReference<IShellView> view;
  result = browser->QueryActiveShellView(reinterpret_cast<IShellView**>(view.out()));
  if (FAILED(result)) return result;
  ComReference<IDispatch> viewDispatch;
  result = view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, viewDispatch.out());
  if (FAILED(result)) return result;
  ComReference<IShellFolderViewDual> folderView;
  result = viewDispatch->QueryInterface(IID_IShellFolderViewDual, folderView.out());
  if (FAILED(result)) return result;
  ComReference<IDispatch> application;
  result = folderView->get_Application(reinterpret_cast<IDispatch**>(application.out()));
  if (FAILED(result)) return result;
  return application->QueryInterface(IID_IShellDispatch2, shell.out());
}

}  // namespace

Status RealShell::ExecuteAsDesktopUser(const std::string& file, const std::string& parameters,
                                       const std::string& folder, int showCommand) {
  HRESULT result = com_.Enter();
  if (FAILED(result)) return HResultToOsError(result);
  ComReference<IShellDispatch2> shell;
  result = DesktopShellDispatch(shell);
  if (FAILED(result)) return HResultToOsError(result);
  BSTR program = ::SysAllocString(ToUtf16(file).c_str());
  Variant arguments(ToUtf16(parameters));
  Variant workingFolder(ToUtf16(folder));
  Variant operation(std::wstring(L""));
  Variant show(static_cast<long>(showCommand));
  result = shell->ShellExecute(program, arguments.get(), workingFolder.get(), operation.get(),
                               show.get());
  ::SysFreeString(program);
  if (FAILED(result)) return HResultToOsError(result);
  return {};
}

}  // namespace zeb::win32
