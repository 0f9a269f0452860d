// The uninstaller placed beside every installed application. This first
// version undoes nothing yet: it reports failure (exit code 2), the way the
// setup program reads an uninstaller that could not do its work.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return 2;
}
