#!/usr/bin/env bash
# The uninstaller end to end under Wine: a package is installed with the
# installation tool (the driver, the uninstaller carried as resource 5), then
# the real uninstaller removes it. Checked with Wine's own tools: the
# registry's Software keys (`wine reg export`) and the files of drive C are as
# they were before the installation; only the cleaner copy in the temporary
# folder stays, registered for deletion at the next restart. Also: the
# Add/Remove Programs command line as Windows runs it (unquoted definition
# file with blanks), exit code 2 for a missing definition file, and the
# interactive question and final notice (screenshots into build/screenshots/, SCREENSHOT_DIR),
# and last an installation by the real Setup.exe through its classic window,
# removed by the uninstaller it placed.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

tool=$E2E_BUILD/tests/wine/installation/installation.exe
uninstaller=$E2E_BUILD/src/apps/uninstall/ZEBUninstaller.exe
for program in "$tool" "$uninstaller"; do
  [ -f "$program" ] || { echo "no $program: build the win64 preset first"; exit 1; }
done
c="$WINEPREFIX/drive_c"
app_folder='C:\Program Files\Gone App'
app="$c/Program Files/Gone App"
undef="$app_folder"'\ZEBun.dat'

# Setup.exe carries this very uninstaller, packed: "ZEBZ", its size, then
# its zlib stream.
python3 - "$E2E_SETUP" "$uninstaller" <<'PY' || fail "Setup.exe does not carry the built uninstaller"
import struct, sys, zlib
setup, uninstaller = (open(path, "rb").read() for path in sys.argv[1:3])
at = setup.find(b"ZEBZ" + struct.pack("<I", len(uninstaller)))
sys.exit(0 if at >= 0 and zlib.decompressobj().decompress(setup[at + 8:]) == uninstaller else 1)
PY

# The package: files in a folder tree, values under both roots.
package="$c/Gone Package"
mkdir -p "$package/docs/guides"
head -c 50000 /dev/urandom >"$package/app.exe"
echo "read me" >"$package/readme.txt"
echo "guide" >"$package/docs/guides/guide.txt"
sed 's/$/\r/' >"$package/ZEBset.dat" <<'DEF'
<PROGRAMINFO>
NAME:Gone App
VERSION:1.0
UNINSTALL:1
</PROGRAMINFO>
<INSTALL>
app.exe<TO><PROGRAMFOLDER>
readme.txt<TO><PROGRAMFOLDER>
docs\*.*<RECURSIVE><TO><PROGRAMFOLDER>\docs
</INSTALL>
<REGISTRY>
CREATEKEY:HKEY_CURRENT_USER\Software\Gone App\Settings
SETKEYVALUE:HKEY_CURRENT_USER\Software\Gone App<VALUE>Folder<TO><PROGRAMFOLDER>
SETKEYVALUE:HKEY_LOCAL_MACHINE\Software\Gone App<VALUE>Version<TO>1.0
</REGISTRY>
<UNINSTALLREGISTRY>
DELETEKEY:HKEY_CURRENT_USER\Software\Gone App
DELETEKEY:HKEY_LOCAL_MACHINE\Software\Gone App
</UNINSTALLREGISTRY>
DEF

# Output goes through files: Wine's own processes may keep a pipe open.
run() {
  rc=0
  wine "$@" >"$e2e_work/out" 2>&1 || rc=$?
  out=$(tr -d '\r' <"$e2e_work/out")
}

# wait_text CAPTION TEXT WHAT: a window of the caption shows the text.
wait_text() {
  local tries=0
  while [ "$tries" -lt 40 ]; do
    ui list "$1"
    if [ "$rc" = 0 ] && grep -qF -- "$2" <<<"$out"; then return; fi
    sleep 0.25
    tries=$((tries + 1))
  done
  fail "$3: no window '$1' shows '$2': $out $err"
}

# snapshot NAME: the Software keys of both roots and drive C's files.
snapshot() { e2e_snapshot "$1"; }

# same_as_before WHAT: nothing of the installation is left.
same_as_before() {
  snapshot after
  local part
  for part in HKLM HKCU; do
    diff "$e2e_work/before-$part.txt" "$e2e_work/after-$part.txt" >"$e2e_work/diff" ||
      fail "$1: $part\\Software differs: $(head -c 2000 "$e2e_work/diff")"
  done
  # The cleaner copies stay until the next restart, each in its own folder.
  local side
  for side in before after; do
    grep -Ev '/Temp/ZEB-[0-9A-F]{16}(/ZEBClean[0-9]*\.exe)?$' "$e2e_work/$side-files.txt" \
      >"$e2e_work/$side-kept.txt" || true
  done
  diff "$e2e_work/before-kept.txt" "$e2e_work/after-kept.txt" >"$e2e_work/diff" ||
    fail "$1: drive C differs: $(head -c 2000 "$e2e_work/diff")"
}

# install_app: the installation tool installs the package into the program
# folder, which it finds made, as the interface makes it before the driver
# runs; the definition file then says so, as it does after the interface
# made the folder (the tool leaves that to its caller).
install_app() {
  mkdir -p "$app"
  run "$tool" 'C:\Gone Package' "$app_folder"
  [ "$rc" = 0 ] && grep -qx done <<<"$out" || fail "installation: exit code $rc: $out"
  rm -f "$package/Install Log-GoneApp.txt"  # the installation's log, beside the package
  carried=$(cd "$app" && ls Uninstall-*.exe 2>/dev/null | head -n 1)
  [ -n "$carried" ] || { fail "no uninstaller in the program folder"; return; }
  cmp -s "$uninstaller" "$app/$carried" || fail "the placed uninstaller is not the built one"
  [ -f "$app/ZEBun.dat" ] || { fail "no uninstall definition file"; return; }
  # Same length, same file: its attributes stay.
  python3 - "$app/ZEBun.dat" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    text = f.read()
    f.seek(0)
    f.write(text.replace(b"REMPROGFOLDER:0", b"REMPROGFOLDER:1"))
PY
}

# The cleaner ends shortly after the uninstaller: wait for the folder to go.
wait_for_cleaning() {
  local tries=0
  while [ -e "$app" ] && [ "$tries" -lt 60 ]; do
    sleep 0.5
    tries=$((tries + 1))
  done
  [ ! -e "$app" ] || fail "$1: the program folder is left: $(cd "$app" && find . | tr '\n' ' ')"
}

# Left for the next restart: the cleaner copy, registered for deletion.
pending_cleaner() {
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
    /v PendingFileRenameOperations >"$e2e_work/pending" 2>/dev/null || true
  local copy
  for copy in "$c"/users/*/Temp/ZEB-*/ZEBClean*.exe; do
    [ -e "$copy" ] || { fail "$1: no cleaner copy in a folder of the temporary folder"; return; }
    grep -qF "$(basename "$copy")" "$e2e_work/pending" ||
      fail "$1: $(basename "$copy") is not registered for deletion at restart: $(tr -d '\r' <"$e2e_work/pending")"
    grep -qF "$(basename "$(dirname "$copy")")" "$e2e_work/pending" ||
      fail "$1: its folder is not registered for removal at restart"
  done
}

# Every Windows has the Add/Remove Programs key; a fresh Wine prefix has it
# only in the 64-bit view.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 ||
  fail "cannot add the Add/Remove Programs key"
snapshot before

# --- uninstall with "/AUTO": no question, exit code 0, nothing left
install_app
value=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gone App 1.0' \
  /v UninstallString /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
[ -n "$value" ] || fail "no UninstallString"
run "$app_folder\\$carried" "$undef" /AUTO
[ "$rc" = 0 ] || fail "/AUTO: exit code $rc: $out"
wait_for_cleaning "/AUTO"
same_as_before "/AUTO"
pending_cleaner "/AUTO"

# --- the Add/Remove Programs command line, run as written (the definition
# file unquoted, with blanks), with "/AUTO"
install_app
printf '%s /AUTO\r\nexit %%ERRORLEVEL%%\r\n' "$value" >"$c/uninstall-gone.bat"
run cmd /c 'C:\uninstall-gone.bat'
rm -f "$c/uninstall-gone.bat"
[ "$rc" = 0 ] || fail "Add/Remove Programs command: exit code $rc: $out"
wait_for_cleaning "Add/Remove Programs command"
same_as_before "Add/Remove Programs command"

# --- a missing definition file: exit code 2, no notice with "/NS", and the
# notice without it
mkdir -p "$c/Lone"
cp "$uninstaller" "$c/Lone/ZEBUninstaller.exe"
run 'C:\Lone\ZEBUninstaller.exe' 'C:\No Such Folder\ZEBun.dat' /AUTO /NS
[ "$rc" = 2 ] || fail "missing definition file: exit code $rc"
ui start 'C:\Lone\ZEBUninstaller.exe' 'C:\No Such Folder\ZEBun.dat'
pid=$out
# The only window about: its caption names the program, or the file.
wait_text "~ - Uninstall" 'ZEBun.dat could not be read. The program cannot be uninstalled.' \
  "missing definition file"
ui click "~ - Uninstall" OK
ui wait-exit "$pid"
[ "$out" = 2 ] || fail "missing definition file with a notice: exit code $out $err"
[ -f "$c/Lone/ZEBUninstaller.exe" ] || fail "an uninstaller that undid nothing removed itself"
rm -rf "$c/Lone"

# --- interactive: the question, then the final notice
install_app
caption="Gone App - Uninstall"
# shot NAME: the window of the caption, with a margin, from the screen.
shot() {
  ui wait-window "$caption"
  [ "$rc" = 0 ] || { fail "no window '$caption' for $1: $err"; return; }
  local x y w h
  IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
  mkdir -p "$shots"
  import -window root "$e2e_work/screen.png"
  convert "$e2e_work/screen.png" -crop "$((w + 40))x$((h + 40))+$((x > 20 ? x - 20 : 0))+$((y > 20 ? y - 20 : 0))" \
    +repage "$shots/$1.png"
}
ui start "$app_folder\\$carried" "$undef"
pid=$out
wait_text "$caption" 'Are you sure you want to completely remove Gone App and all of its components?' \
  "the question"
shot uninstall-question
ui click "$caption" "&Yes"
# The question closes; the final notice comes up with the same caption.
wait_text "$caption" 'Gone App was successfully removed from your computer.' "the final notice"
shot uninstall-done
ui click "$caption" OK
ui wait-exit "$pid"
[ "$out" = 0 ] || fail "interactive: exit code $out $err"
wait_for_cleaning "interactive"
same_as_before "interactive"

# --- the real Setup.exe installs through its classic window (the folder
# made by the interface, links in the programs menu and on the desktop);
# the uninstaller it placed is the built one and removes it all
setup_folder=$(e2e_package "Real Setup")
printf '<PROGRAMINFO>\r\nNAME:Real Notes\r\nVERSION:2.0\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n' \
  >"$setup_folder/ZEBset.dat"
printf 'Read me.\r\n' >"$setup_folder/readme.txt"
snapshot before
window='Real Notes 2.0 Setup Program'
e2e_start "Real Setup"
ui wait-window "$window"
[ "$rc" = 0 ] || fail "Setup.exe: no classic window: $err"
ui text "$window" "@Edit:1"
real_folder=$out
ui click "$window" "Install Now!"
ui --timeout 30 wait-window "Install Successful"
[ "$rc" = 0 ] || fail "Setup.exe: no success notice: $err"
ui click "Install Successful" OK
e2e_wait
[ "$exit_code" = 0 ] || fail "Setup.exe: exit code $exit_code"
real_app=$(winepath -u "$real_folder" 2>/dev/null)
placed=$(cd "$real_app" 2>/dev/null && ls Uninstall-*.exe 2>/dev/null | head -n 1) || true
if [ -z "$placed" ]; then
  fail "Setup.exe placed no uninstaller in $real_folder"
else
  cmp -s "$uninstaller" "$real_app/$placed" || fail "Setup.exe placed another uninstaller than the built one"
  command=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Real Notes 2.0' \
    /v UninstallString /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
  [ -n "$command" ] || fail "Setup.exe wrote no UninstallString"
  printf '%s /AUTO\r\nexit %%ERRORLEVEL%%\r\n' "$command" >"$c/uninstall-real.bat"
  run cmd /c 'C:\uninstall-real.bat'
  rm -f "$c/uninstall-real.bat"
  [ "$rc" = 0 ] || fail "Setup.exe's installation: uninstaller exit code $rc: $out"
  app=$real_app
  wait_for_cleaning "Setup.exe's installation"
  same_as_before "Setup.exe's installation"
fi

e2e_finish
