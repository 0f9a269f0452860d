#!/usr/bin/env bash
# A DLL planted beside a shipped program is never loaded. Setup.exe and the
# uninstaller are started from folders that also hold a DLL named like a
# system DLL they use (comctl32.dll), with Wine told to prefer such a DLL
# over its own, as Windows does for a DLL in the program's folder; the
# planted DLL would leave "planted-dll-loaded.txt" there.
#
# version.dll is not planted: Wine's own advapi32 imports it, so under Wine a
# planted copy is loaded before any program's first line, whatever the
# program does (on Windows advapi32 takes it from the System folder). That
# the programs do not import it themselves is checked by
# scripts/check-windows-programs.sh.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

planted=$E2E_BUILD/tests/wine/planted_dll.dll
uninstaller=$E2E_BUILD/src/apps/uninstall/ZEBUninstaller.exe
for program in "$planted" "$uninstaller"; do
  [ -f "$program" ] || { echo "no $program: build the win64 preset first"; exit 1; }
done
export WINEDLLOVERRIDES="comctl32=n,b"

# plant FOLDER: the planted DLL in the folder.
plant() {
  cp "$planted" "$1/comctl32.dll"
}

# not_loaded WHAT FOLDER: the planted DLL left no mark in the folder.
not_loaded() {
  [ ! -e "$2/planted-dll-loaded.txt" ] || fail "$1: the planted DLL was loaded"
}

echo "== Setup.exe"
folder=$(e2e_package planted)
plant "$folder"
# A definition file without NAME: the run shows its notice and ends.
printf '<PROGRAMINFO>\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n' \
  >"$folder/ZEBset.dat"
e2e_start planted
e2e_notice_ends "the run" "Notice" "ZEBset.dat error: You are missing the required NAME statement*"
not_loaded "Setup.exe" "$folder"

echo "== the uninstaller"
folder="$WINEPREFIX/drive_c/planted-uninstaller"
mkdir -p "$folder"
cp "$uninstaller" "$folder/ZEBUninstaller.exe"
plant "$folder"
# Given a definition file that is not there, the uninstaller says so in a
# message box.
(cd "$folder" && exec wine ZEBUninstaller.exe 'C:\nothing.dat') &
e2e_job=$!
ui wait-window "~nothing.dat"
if [ "$rc" = 0 ]; then
  caption=$(awk -F'\t' '{print $3}' <<<"$out")
  ui click "$caption" OK
else
  fail "the uninstaller showed no window: $err"
fi
e2e_wait
not_loaded "the uninstaller" "$folder"

e2e_finish
