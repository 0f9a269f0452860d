#!/usr/bin/env bash
# Unattended installations under Wine, the way package managers run them:
# the demo package installs without a window into a "/DIR=" folder with
# blanks, its exit code and Add/Remove Programs entry are read back, and the
# entry's quiet uninstall command, run as given, leaves nothing behind. A
# refused run and a failed one say so in their exit codes.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh
# Wine's menu builder would add launchers of its own beside the shortcuts.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d"

c="$WINEPREFIX/drive_c"
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEB Demo Notes 1.2'
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
for program in DemoNotes.exe DemoFirstRun.exe; do
  [ -f "$E2E_BUILD/examples/app/$program" ] || { echo "no $E2E_BUILD/examples/app/$program"; exit 1; }
done

# run LINE WHAT: starts the command line as given and waits; its exit code
# in $code.
run() {
  code=
  ui start --line "$1"
  [ "$rc" = 0 ] || { fail "$2: did not start: $err"; return; }
  ui wait-exit "$out"
  code=$out
}

# value NAME: the entry's value.
value() {
  wine reg query "$arp" /v "$1" /reg:32 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

folder=$(e2e_package Unattended)
cp -r examples/demo/. "$folder/"
cp "$E2E_BUILD/examples/app/DemoNotes.exe" "$E2E_BUILD/examples/app/DemoFirstRun.exe" "$folder/"
mkdir -p "$c/DemoShared"
printf '[Notes]\r\nFolder=old place\r\n' >"$c/DemoShared/notes.ini"
# Windows always has the 32-bit view's Uninstall key; a fresh prefix may not.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 || true
rm -f "$temp/zebreturnerror.dat"
snapshot() {
  e2e_snapshot "$1" '^\./(Unattended|Refused|Failing)(/|$)|/Temp/ZEB-[0-9A-F]{16}(/ZEBClean[0-9]*\.exe)?$|\.desktop$'
}
snapshot before

# --- the demo package, unattended, into a folder with blanks
run 'C:\Unattended\Setup.exe /UNATTENDED /DIR="C:\Program Files\Demo Deploy" /LOG="C:\deploy log.txt"' install
[ "$code" = 0 ] || fail "the unattended installation ended with '$code'"
[ ! -e "$temp/zebreturnerror.dat" ] || fail "it left the error '$(cat "$temp/zebreturnerror.dat")'"
deployed="$c/Program Files/Demo Deploy"
[ -f "$deployed/DemoNotes.exe" ] || fail "DemoNotes.exe is not in the /DIR= folder"
grep -aq 'PROGRAM INSTALLATION COMPLETE' "$c/deploy log.txt" 2>/dev/null || fail "no log where /LOG= says"
[ "$(value DisplayVersion)" = 1.2 ] || fail "DisplayVersion reads '$(value DisplayVersion)'"
[ "$(value InstallLocation)" = 'C:\Program Files\Demo Deploy' ] || fail "InstallLocation reads '$(value InstallLocation)'"
[ -n "$(value EstimatedSize)" ] || fail "no EstimatedSize"
quiet=$(value QuietUninstallString)
[[ "$quiet" == '"C:\Program Files\Demo Deploy\Uninstall-'*'.exe" '*' /AUTO /NS' ]] || fail "QuietUninstallString reads '$quiet'"

# --- removed by the quiet command, as a package manager runs it
run "$quiet" uninstall
[ "$code" = 0 ] || fail "the quiet uninstall ended with '$code'"
for _ in $(seq 1 40); do [ -e "$deployed" ] || break; sleep 0.25; done
rm -f "$c/deploy log.txt"
snapshot after
for part in HKLM HKCU files; do
  diff "$e2e_work/before-$part.txt" "$e2e_work/after-$part.txt" >"$e2e_work/diff" ||
    fail "after the quiet uninstall, $part differs: $(head -c 2000 "$e2e_work/diff")"
done

# --- refused by a requirement: 1633 and the reason in the error-return file
refused=$(e2e_package Refused)
printf '%s\r\n' '<PROGRAMINFO>' 'NAME:Refused Notes' 'VERSION:1.0' '</PROGRAMINFO>' \
  '<PREREQUISITES>' 'RAM:999G' '</PREREQUISITES>' '<INSTALL>' 'a.txt<TO><PROGRAMFOLDER>\a.txt' '</INSTALL>' \
  >"$refused/ZEBset.dat"
printf 'a\r\n' >"$refused/a.txt"
run 'C:\Refused\Setup.exe /UNATTENDED' refused
[ "$code" = 1633 ] || fail "a refused run ended with '$code'"
grep -q '^Not enough memory (RAM)' "$temp/zebreturnerror.dat" 2>/dev/null ||
  fail "the refusal's error-return file reads '$(cat "$temp/zebreturnerror.dat" 2>/dev/null)'"

# --- a file that cannot be copied: rolled back, 1603
failing=$(e2e_package Failing)
printf '%s\r\n' '<PROGRAMINFO>' 'NAME:Failing Notes' 'VERSION:1.0' '</PROGRAMINFO>' \
  '<INSTALL>' 'a.txt<TO><PROGRAMFOLDER>\a.txt' 'missing.dll<TO><PROGRAMFOLDER>\missing.dll' '</INSTALL>' \
  >"$failing/ZEBset.dat"
printf 'a\r\n' >"$failing/a.txt"
rm -f "$temp/zebreturnerror.dat"
run 'C:\Failing\Setup.exe /UNATTENDED /DIR="C:\Failing Notes"' failing
[ "$code" = 1603 ] || fail "a failed run ended with '$code'"
[ ! -e "$c/Failing Notes/a.txt" ] || fail "the failed run was not rolled back"

e2e_finish
