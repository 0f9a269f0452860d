#!/usr/bin/env bash
# Crash-safe installations end to end under Wine: a package of 2,000 files
# with registry statements is installed unattended by the real Setup.exe,
# and the process is killed (kill -9) at a spread of moments of its
# installation: as soon as its journal is there, after the first file, after
# 700 and 1,400 files, and once all 2,000 are in place (the registry, the
# Add/Remove Programs entry and the uninstall definition file then follow). Each time the next run of Setup.exe finds the journal the
# killed run left in the Windows folder, tells the user, and puts the
# computer back: the Software keys of both roots and drive C's files are as
# they were before (checked with `wine reg export` and find, as the other
# runners do). Then the package installs normally, every file in place, and
# its uninstaller takes it away again.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh
# The next run puts up to 2,000 files back before its first window shows.
E2E_UI_TIMEOUT=120

c="$WINEPREFIX/drive_c"
# No blank in the folder: the switch goes through Wine's own quoting.
app_folder='C:\RecoveryTest'
app="$c/RecoveryTest"
journal="$c/windows/ZEBjournal-RecoveryTest.dat"

# The package: 2,000 small files in 20 folders, values under both roots.
package=$(e2e_package Recovery)
for folder in $(seq -w 1 20); do
  mkdir -p "$package/data/part $folder"
  for file in $(seq -w 1 100); do
    printf 'file %s of part %s\r\n' "$file" "$folder" >"$package/data/part $folder/file$file.txt"
  done
done
sed 's/$/\r/' >"$package/ZEBset.dat" <<'DEF'
<PROGRAMINFO>
NAME:Recovery Test
VERSION:1.0
UNINSTALL:1
</PROGRAMINFO>
<INSTALL>
data\*.*<RECURSIVE><TO><PROGRAMFOLDER>\data
</INSTALL>
<REGISTRY>
CREATEKEY:HKEY_CURRENT_USER\Software\Recovery Test\Settings
SETKEYVALUE:HKEY_CURRENT_USER\Software\Recovery Test<VALUE>Folder<TO><PROGRAMFOLDER>
SETKEYVALUE:HKEY_LOCAL_MACHINE\Software\Recovery Test<VALUE>Version<TO>1.0
</REGISTRY>
<UNINSTALLREGISTRY>
DELETEKEY:HKEY_CURRENT_USER\Software\Recovery Test
DELETEKEY:HKEY_LOCAL_MACHINE\Software\Recovery Test
</UNINSTALLREGISTRY>
DEF
# Windows always has the 32-bit view's Uninstall key; a fresh prefix may not.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 || true

# The package folder (its log), the run's own temporary folders and the
# uninstaller's cleaner are no part of the comparison.
snapshot() {
  e2e_snapshot "$1" '^\./Recovery(/|$)|/Temp/ZEB-[0-9A-F]{16}(/.*)?$|\.desktop$'
}

# same_as WHAT NAME: the computer is as the snapshot NAME.
same_as() {
  snapshot now
  local part
  for part in HKLM HKCU files; do
    diff "$e2e_work/$2-$part.txt" "$e2e_work/now-$part.txt" >"$e2e_work/diff" ||
      fail "$1: $part differs: $(head -c 1500 "$e2e_work/diff")"
  done
}

# install WHAT: an unattended installation to its end.
install() {
  e2e_start Recovery /UNATTENDED "/DIR=$app_folder"
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$1: the installation ended with $exit_code"
  [ -f "$app/ZEBun.dat" ] || fail "$1: no uninstall definition file"
  local copied
  copied=$(find "$app/data" -type f 2>/dev/null | wc -l)
  [ "$copied" = 2000 ] || fail "$1: $copied files of 2000 installed"
  diff -r "$package/data" "$app/data" >/dev/null || fail "$1: the installed files differ from the package's"
  wine reg query 'HKCU\Software\Recovery Test' /v Folder >/dev/null 2>&1 || fail "$1: no Folder value"
  [ ! -e "$journal" ] || fail "$1: a complete installation left its journal"
}

# uninstall WHAT: its uninstaller, without a question, takes it away.
uninstall() {
  local uninstaller
  uninstaller=$(cd "$app" 2>/dev/null && ls Uninstall-*.exe 2>/dev/null | head -n 1)
  [ -n "$uninstaller" ] || { fail "$1: no uninstaller"; return; }
  # Started from elsewhere: a process whose current folder is the program
  # folder keeps that folder from being removed.
  (cd "$c" && wine "$app_folder\\$uninstaller" "$app_folder\\ZEBun.dat" /AUTO /NS) >/dev/null 2>&1 ||
    true
  # It goes on from a copy of itself in the temporary folder; 2,000 files
  # take a while on a busy machine.
  local tries=0
  while [ -e "$app" ] && [ "$tries" -lt 600 ]; do
    sleep 0.5
    tries=$((tries + 1))
  done
  [ ! -e "$app" ] || fail "$1: the uninstaller had not finished after 5 minutes"
}

installed_files() { find "$app/data" -type f 2>/dev/null | wc -l; }

# records_a_change: the journal names a change to undo (each is recorded
# before it is made).
records_a_change() {
  grep -qE '^(PROGRAMFOLDERMADE|FILE|FOLDER|REGISTRY|OVERWRITEFOLDER|SYSTEMBACKUPFOLDER|ATTRIBUTES|BACKUP|REGISTERED|UNINSTALLER|UPGRADESAVED):' "$journal"
}

# kill_when CONDITION: starts the installation and kills its process with
# SIGKILL as soon as the shell condition holds (or when it ended by itself).
kill_when() {
  e2e_start Recovery /UNATTENDED "/DIR=$app_folder"
  local tries=0
  while kill -0 "$e2e_job" 2>/dev/null && ! eval "$1" && [ "$tries" -lt 6000 ]; do
    sleep 0.01
    tries=$((tries + 1))
  done
  kill -9 "$e2e_job" 2>/dev/null || true
  e2e_wait
}

snapshot before

# The whole installation once, and its uninstaller.
install "the first installation"
uninstall "the first installation"
same_as "after the first uninstallation" before

killed_mid=0
moments=(
  '[ -e "$journal" ]'
  '[ "$(installed_files)" -ge 1 ]'
  '[ "$(installed_files)" -ge 700 ]'
  '[ "$(installed_files)" -ge 1400 ]'
  '[ "$(installed_files)" -ge 2000 ]'
)
for moment in "${moments[@]}"; do
  what="killed when $moment"
  kill_when "$moment"
  if [ ! -e "$journal" ]; then
    # Too late (complete, or nothing changed yet): nothing to undo.
    echo "$what: no journal left"
    if [ -f "$app/ZEBun.dat" ]; then uninstall "$what"; fi
    same_as "$what, without a journal" before
    continue
  fi
  killed_mid=$((killed_mid + 1))
  echo "$what: journal left, $(installed_files) files in place"

  # The next run tells the user and undoes it before its first window, which
  # the user then closes. A run killed before it recorded its first change
  # left nothing to undo: its journal goes without a word.
  changed=0
  if records_a_change; then changed=1; fi
  e2e_start Recovery
  if [ "$changed" = 1 ]; then
    e2e_notice "$what" Notice "*was stopped before it was complete*"
  else
    echo "$what: the journal records no change yet"
  fi
  e2e_wizard_ends "$what" "Recovery Test 1.0 Install"
  [ ! -e "$journal" ] || fail "$what: the journal is still there"
  same_as "$what, rolled back" before

  # Then it installs normally, and goes.
  install "$what, installed again"
  uninstall "$what, installed again"
  same_as "$what, installed again and removed" before
done
[ "$killed_mid" -gt 0 ] || fail "no kill came in the middle of the installation"

e2e_finish
