#!/usr/bin/env bash
# The end of an installation under Wine: a program of <RUNPROGRAMS> runs
# after the copy (a command interpreter the package installs writes a file),
# and the read-me the success dialog offers opens in Notepad when the user
# closes the dialog.
#
# The package carries the prefix's 64-bit cmd.exe: a path into the System
# folder reaches the 32-bit one, as for the x86 product, and this machine
# cannot run 32-bit programs.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

window='Finish Notes 1.0 Setup Program'
folder=$(e2e_package FinishNotes)
printf '%s\r\n' '<PROGRAMINFO>' 'NAME:Finish Notes' 'VERSION:1.0' '</PROGRAMINFO>' \
  '<GUI>' 'GUITYPE:CLASSIC' '</GUI>' \
  '<INSTALL>' 'readme.txt<TO><PROGRAMFOLDER>\readme.txt' 'runner.exe<TO><PROGRAMFOLDER>\runner.exe' '</INSTALL>' \
  '<RUNPROGRAMS>' '<PROGRAMFOLDER>\runner.exe /c echo ran>"<PROGRAMFOLDER>\ran.txt"' '</RUNPROGRAMS>' \
  '<MISCELLANEOUS>' 'OPENREADME:<PROGRAMFOLDER>\readme.txt' '</MISCELLANEOUS>' >"$folder/ZEBset.dat"
printf 'Read me first.\r\n' >"$folder/readme.txt"
cp "$WINEPREFIX/drive_c/windows/system32/cmd.exe" "$folder/runner.exe"

e2e_start FinishNotes /NOREMOVELOGFILE
ui wait-window "$window"
[ "$rc" = 0 ] || fail "no classic window: $err"
ui click "$window" "Install Now!"
[ "$rc" = 0 ] || fail "Install Now!: $err"
ui wait-window "Install Successful"
[ "$rc" = 0 ] || fail "no success dialog: $err"
ui click "Install Successful" OK
e2e_wait
[ "$exit_code" = 0 ] || fail "exit code $exit_code"

program="$WINEPREFIX/drive_c/Program Files (x86)/Finish Notes 1.0"
[ -d "$program" ] || program="$WINEPREFIX/drive_c/Program Files/Finish Notes 1.0"
ran=$(tr -d '\r ' <"$program/ran.txt" 2>/dev/null || true)
[ "$ran" = ran ] || fail "the program of <RUNPROGRAMS> did not run (ran.txt: '$ran'); the log says: $(grep -a -B1 -A3 "RUN PROGRAM" "$folder"/Install\ Log-*.txt "$program"/Install\ Log-*.txt 2>/dev/null | tr -d "\r")"

ui wait-window "readme.txt - Notepad"
[ "$rc" = 0 ] || fail "the read-me did not open: $err"
wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true

e2e_finish
