#!/usr/bin/env bash
# A running program of an earlier installation blocks an upgrade under Wine:
# the earlier version (with a small program that keeps a window open) is
# installed, that program is started from its folder, and the upgrade finds
# it, asks whether it may close it, asks its window to close (the program
# writes a marker when it gets the close message) and only then copies.
# The upgrade leaves the earlier version in place (UPGRADELEAVEOLD:1), so no
# removal of it is needed.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh
keeper_exe=$E2E_BUILD/tests/wine/blocking/keeper.exe
[ -f "$keeper_exe" ] || { echo "no $keeper_exe: build the win64 preset first"; exit 1; }
mkdir -p "$shots"

# package FOLDER VERSION TYPE-LINES: a classic package of Block Notes that
# installs the keeper program and a read-me.
package() {
  local folder
  folder=$(e2e_package "$1")
  printf '%s\r\n' '<PROGRAMINFO>' 'NAME:Block Notes' "VERSION:$2" "${@:3}" '</PROGRAMINFO>' \
    '<GUI>' 'GUITYPE:CLASSIC' '</GUI>' \
    '<INSTALL>' 'keeper.exe<TO><PROGRAMFOLDER>\keeper.exe' 'readme.txt<TO><PROGRAMFOLDER>\readme.txt' \
    '</INSTALL>' >"$folder/ZEBset.dat"
  printf 'Block Notes %s\r\n' "$2" >"$folder/readme.txt"
  cp "$keeper_exe" "$folder/keeper.exe"
}

# --- the earlier version
package BlockOld 0.9 'TYPE:APPLICATION'
e2e_start BlockOld
if await "Block Notes 0.9 Setup Program"; then
  act "install the earlier version" click "Block Notes 0.9 Setup Program" "Install Now!"
  if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "earlier version: exit code $exit_code"
old="$WINEPREFIX/drive_c/Program Files/Block Notes 0.9"
[ -f "$old/keeper.exe" ] || old="$WINEPREFIX/drive_c/Program Files (x86)/Block Notes 0.9"
[ -f "$old/keeper.exe" ] || { fail "the earlier version was not installed"; e2e_finish; }

# --- its program runs, from the earlier folder
marker="$WINEPREFIX/drive_c/blockmark.txt"
rm -f "$marker"
act "start the earlier program" start "$(winepath -w "$old/keeper.exe")" 'C:\blockmark.txt'
keeper_pid=$out
await "Block Keeper" || true

# --- the upgrade finds it and asks
package BlockNew 1.0 'TYPE:APPWITHUPGRADE' 'UPGRADETHIS:Block Notes 0.9' 'UPGRADELEAVEOLD:1'
e2e_start BlockNew /NOREMOVELOGFILE
window='Block Notes 1.0 Setup Program'
if await "$window"; then
  ui text "$window" "@Edit:1"
  program=$out
  act "install" click "$window" "Install Now!"
fi
ui --timeout 3 wait-window "Create Folder?"
if [ "$rc" = 0 ]; then act "create the folder" click "Create Folder?" Yes; fi
if await "Setup"; then
  ui list "Setup"
  grep -qF "In order to upgrade this program, it is important that one or more of your open programs be closed." <<<"$out" ||
    fail "the question reads: $out"
  shot blocking-question
  [ -f "$marker" ] && fail "the program was asked to close before the user answered"
  act "yes, close them" click "Setup" "Yes"
fi
ui --timeout 20 wait-exit "$keeper_pid"
[ "$rc" = 0 ] || fail "the earlier program did not end: $err"
[ "$(cat "$marker" 2>/dev/null)" = closed ] ||
  fail "the earlier program was not asked to close (it was terminated or never reached)"
# The eight seconds after ending it pass before the files are copied.
if ui --timeout 30 wait-window "Install Successful" && [ "$rc" = 0 ]; then
  act "success OK" click "Install Successful" OK
else
  fail "no success dialog: $err"
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "upgrade: exit code $exit_code"

# --- what the log says, in its order
linux_program=$(winepath -u "${program:-C:\\}" 2>/dev/null)
[ "$(tr -d '\r' <"$linux_program/readme.txt" 2>/dev/null)" = "Block Notes 1.0" ] ||
  fail "the upgrade did not install its files into $program"
log=$(find "$linux_program" "$WINEPREFIX/drive_c/BlockNew" -maxdepth 1 -name 'Install Log-*.txt' 2>/dev/null | head -n 1)
if [ -z "$log" ]; then
  fail "no installation log"
else
  lines=$(tr -d '\r' <"$log" | awk '{ at = index($0, " - "); if (at) print substr($0, at + 3) }')
  order=$(grep -nE '^(Since this is a patch or upgrade|.*One or more files in: .*Block Notes 0\.9|User wants them to end|Processes killed successfully - now continuing|BEGIN Copying Files)' <<<"$lines" | cut -d: -f2- | sed 's/^Inte\(r\)\?ferring Process: .*/found/')
  expected=$'Since this is a patch or upgrade, check to see if any running processes match any of the target paths\nfound\nUser wants them to end, so we\'ll kill the processes\nProcesses killed successfully - now continuing\nBEGIN Copying Files'
  [ "$order" = "$expected" ] || fail "the log's order: $order"
  echo "The log's check for running programs:"
  tr -d '\r' <"$log" | sed -n '/Since this is a patch or upgrade/,/^$/p' | sed 's/^/  /'
fi

e2e_finish
