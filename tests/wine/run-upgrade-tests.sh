#!/usr/bin/env bash
# Upgrades under Wine: version 1.0 is installed through the classic window,
# the user changes its settings file, then version 2.0 upgrades it very
# silently into the same folder: the earlier version is removed by its own
# uninstaller, the user's settings come over, a file 2.0 no longer has is
# gone and Add/Remove Programs names 2.0 only. Uninstalling 2.0 then leaves
# the prefix as it was before 1.0.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

c="$WINEPREFIX/drive_c"
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)

# package FOLDER VERSION [PROGRAMINFO LINES...]: Up Notes of that version,
# installing app.txt (naming the version) and, for 1.0, old.txt and
# settings.ini; 2.0 carries settings.ini over.
package() {
  local name=$1 version=$2
  shift 2
  local folder
  folder=$(e2e_package "$name")
  local install=('app.txt<TO><PROGRAMFOLDER>\app.txt')
  if [ "$version" = 1.0 ]; then
    install+=('old.txt<TO><PROGRAMFOLDER>\old.txt' 'settings.ini<TO><PROGRAMFOLDER>\settings.ini')
  fi
  {
    printf '%s\r\n' '<PROGRAMINFO>' 'NAME:Up Notes' "VERSION:$version" 'INITIALFOLDER:Up Notes' "$@" \
      '</PROGRAMINFO>' '<GUI>' 'GUITYPE:CLASSIC' '</GUI>' '<INSTALL>' "${install[@]}" '</INSTALL>'
    if [ "$version" != 1.0 ]; then
      printf '%s\r\n' '<UPGRADEFILES>' 'settings.ini<TO>settings.ini' '</UPGRADEFILES>'
    fi
  } >"$folder/ZEBset.dat"
  printf 'Up Notes %s\r\n' "$version" >"$folder/app.txt"
  printf 'only in 1.0\r\n' >"$folder/old.txt"
  printf '[Notes]\r\nFolder=default\r\n' >"$folder/settings.ini"
}

# registered NAME: whether Add/Remove Programs has the entry.
registered() { wine reg query "$arp\\$1" /reg:32 >/dev/null 2>&1; }

# snapshot NAME: what the installation may change. The packages and the
# cleaners' folders (removed at the next restart) are not the installation's.
snapshot() {
  e2e_snapshot "$1" '^\./(Up10|Up20)(/|$)|/Temp/ZEB-[0-9A-F]{16}(/ZEBClean[0-9]*\.exe)?$'
}

# Windows always has the 32-bit view's Uninstall key; a fresh prefix may not.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 || true

package Up10 1.0
package Up20 2.0 TYPE:APPWITHUPGRADE 'UPGRADETHIS:Up Notes 1.0'
# An error-return file of an earlier runner is not this run's.
rm -f "$temp/zebreturnerror.dat"
snapshot before

# --- 1.0 through the classic window
e2e_start Up10
if await "Up Notes 1.0 Setup Program"; then
  act "install 1.0" click "Up Notes 1.0 Setup Program" "Install Now!"
  if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
fi
e2e_wait
program=$(find "$c/Program Files (x86)" "$c/Program Files" -maxdepth 1 -name 'Up Notes' 2>/dev/null | head -n 1)
[ -n "$program" ] && [ -f "$program/old.txt" ] || { fail "1.0 was not installed"; e2e_finish; }
registered "Up Notes 1.0" || fail "no Add/Remove Programs entry for 1.0"
printf '[Notes]\r\nFolder=D:\\Mine\r\n' >"$program/settings.ini"

# --- 2.0, very silently
e2e_start Up20 /VERYSILENT /NOREMOVELOGFILE
e2e_wait
[ "$exit_code" = 0 ] || fail "upgrade: exit code $exit_code"
[ ! -e "$temp/zebreturnerror.dat" ] || fail "the upgrade left the error '$(cat "$temp/zebreturnerror.dat")'"
log=$(find "$program" "$c/Up20" -maxdepth 1 -name 'Install Log-*.txt' 2>/dev/null | head -n 1)
explain() { [ -n "$log" ] && grep -a -A40 "BEGIN Preinstall Upgrade" "$log" | tr -d '\r' | head -60; }
[ "$(tr -d '\r' <"$program/app.txt" 2>/dev/null)" = "Up Notes 2.0" ] || { fail "app.txt is not 2.0's"; explain; }
grep -q 'Folder=D:\\Mine' "$program/settings.ini" 2>/dev/null || { fail "the user's settings did not come over"; explain; }
[ ! -e "$program/old.txt" ] || fail "old.txt of 1.0 is still there"
registered "Up Notes 1.0" && fail "1.0 is still in Add/Remove Programs"
registered "Up Notes 2.0" || fail "2.0 is not in Add/Remove Programs"
[ -z "$(find "$temp" -maxdepth 1 -name 'ZEBUpgradeTemp*')" ] || fail "the upgrade's temporary folder is left"
for line in " - The OLD version WILL be removed AND" " - UpgradeCopy: " " - The OLD version was removed" \
  " - Removing the temporary upgrade folder: "; do
  grep -aqF -- "$line" "$log" 2>/dev/null || fail "the log lacks '$line'"
done
rm -f "$log"

# --- uninstalling 2.0 the way a package manager does, with the entry's
# QuietUninstallString, removes 1.0's settings file too: nothing is left
quiet=$(wine reg query "$arp\\Up Notes 2.0" /v QuietUninstallString /reg:32 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
[[ "$quiet" == '"C:\Program Files'*'\Up Notes\Uninstall-'*'.exe" C:\Program Files'*'\Up Notes\ZEBun.dat /AUTO /NS' ]] ||
  fail "QuietUninstallString reads '$quiet'"
for name in DisplayVersion InstallLocation EstimatedSize; do
  wine reg query "$arp\\Up Notes 2.0" /v "$name" /reg:32 >/dev/null 2>&1 || fail "the entry has no $name"
done
ui start --line "$quiet"
[ "$rc" = 0 ] || fail "the quiet uninstall did not start: $err"
ui wait-exit "$out"
[ "$out" = 0 ] || fail "the quiet uninstall ended with '$out' $err"
# Its cleaner removes the uninstaller's own file and the folder once it ended.
for _ in $(seq 1 40); do [ -e "$program" ] || break; sleep 0.25; done
snapshot after
for part in HKLM HKCU files; do
  diff "$e2e_work/before-$part.txt" "$e2e_work/after-$part.txt" >"$e2e_work/diff" ||
    fail "after uninstalling, $part differs: $(head -c 2000 "$e2e_work/diff")"
done

e2e_finish
