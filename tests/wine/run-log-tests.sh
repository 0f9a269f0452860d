#!/usr/bin/env bash
# The "/DIAG" report end to end under Wine: Setup.exe writes the report with
# this computer's figures beside itself and opens it in Notepad.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

# Wine tells Setup.exe alone that this is Windows 7 SP1, so the OS line has
# one right answer.
app_version='HKCU\Software\Wine\AppDefaults\Setup.exe'
wine reg add "$app_version" /v Version /d win7 /f >/dev/null 2>&1
restore_version() { wine reg delete "$app_version" /f >/dev/null 2>&1 || true; }

# The 32-bit System folder of a real 64-bit Windows holds Notepad, psapi.dll
# and the C run-time library, and a 32-bit Setup.exe looks there; a 64-bit-only Wine leaves
# that folder empty, so it gets copies for this run (removed at the end).
wow64="$WINEPREFIX/drive_c/windows/syswow64"
mkdir -p "$wow64"
wow64_copies=()
for name in notepad.exe psapi.dll msvcrt.dll; do
  if [ ! -e "$wow64/$name" ]; then
    cp "$WINEPREFIX/drive_c/windows/system32/$name" "$wow64/$name"
    wow64_copies+=("$wow64/$name")
  fi
done
remove_wow64_copies() { rm -f "${wow64_copies[@]}"; }

# A setup folder with a blank in its name: Notepad must open the report, not
# a file named by the first word.
folder=$(e2e_package "Diag Folder")
printf '<PROGRAMINFO>\r\nNAME:Diag Test\r\nVERSION:2.5\r\n</PROGRAMINFO>\r\n<INSTALL>\r\na.txt<TO><PROGRAMFOLDER>\\a.txt\r\n</INSTALL>\r\n' >"$folder/ZEBset.dat"
e2e_start "Diag Folder" /diag
e2e_wait
[ "$exit_code" = 0 ] || fail "/DIAG: exit code $exit_code"
restore_version

report_file="$folder/Install Log-DiagTest.txt"
if [ ! -f "$report_file" ]; then
  fail "no report beside Setup.exe: $(ls "$folder")"
  remove_wow64_copies
  e2e_finish
fi
grep -q $'\r$' "$report_file" || fail "the report's lines do not end in CR LF"
report=$(tr -d '\r' <"$report_file")
has() { grep -qxF -- "$1" <<<"$report" || fail "the report lacks the line '$1'"; }
has_like() { grep -qxE -- "$1" <<<"$report" || fail "the report has no line like '$1'"; }

[ "$(head -n 1 <<<"$report")" = "INSTALLATION LOG FILE FOR Diag Test 2.5" ] ||
  fail "first line: $(head -n 1 <<<"$report")"
[ "$(tail -n 1 <<<"$report")" = "END DIAGNOSTIC MODE LOG FILE" ] ||
  fail "last line: $(tail -n 1 <<<"$report")"
grep -qF "**PROGRAM INSTALLATION**" <<<"$report" && fail "the report has the installation heading"
grep -qF "Not using the main setup bootstrapper!" <<<"$report" && fail "the report warns of the bootstrapper"
has "***DIAGNOSTIC MODE***"
has_like "Date and time log file started: [0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)"
has "Installation Source: C:\\Diag Folder"
has "OS Version: 6.1.7601 Service Pack 1 (SP1)"
has "NT-Based OS: YES"
has "Running Under 64-Bit Windows: Yes"
has_like "Windows folder detected: [Cc]:\\\\windows"
has_like "System folder detected \(64-bit\): [Cc]:\\\\windows\\\\system32"
has_like "System folder detected \(32-bit\): [Cc]:\\\\windows\\\\syswow64"
has_like "Program Files folder detected: [Cc]:\\\\Program Files \(x86\)"
has "GIF89.DLL in System Folder: False/0"
has_like "psapi.dll in System Folder: True/[1-9][0-9]*"
has "psapi.dll in Source Folder: False/0"

# This computer's figures, measured by the requirement checks.
has_like "Using msvcrt.dll version: [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+"
has_like "Video resolution: 1024x768"
has_like "Video bit depth: 32"
has_like "CPU speed: [0-9]+ Mhz"
has_like "Disk space total \(C\): [0-9]+(\.[0-9]{1,2})?[BKMG]"
has_like "Disk space free \(C\): [0-9]+(\.[0-9]{1,2})?[BKMG]"
has_like "Physical memory total: [0-9]+(\.[0-9]{1,2})?[BKMG]"
has_like "Physical memory free: [0-9]+(\.[0-9]{1,2})?[BKMG]"
# Wine's user is an administrator.
has_like "Admin account: True"

# Notepad shows the report itself; closing it lets the prefix end cleanly.
notepad="~Install Log-DiagTest.txt"
ui wait-window "$notepad"
if [ "$rc" = 0 ]; then
  ui close "$notepad"
  ui wait-gone "$notepad"
  [ "$rc" = 0 ] || fail "Notepad did not close: $err"
else
  fail "Notepad does not show the report: $err; windows: $(ui list; echo "$out")"
fi

remove_wow64_copies
e2e_finish
