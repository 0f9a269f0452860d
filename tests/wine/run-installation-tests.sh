#!/usr/bin/env bash
# A whole installation end to end under Wine: the installation tool runs the
# driver on a package with an application, a read-me, a folder of documents,
# registry statements and a replaced file. Checked with independent tools:
# the installed files (cmp), the uninstaller carried as resource 5, the
# uninstall definition file, the Add/Remove Programs entry and the values
# (`wine reg query`), and the log's phases in their order.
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

# Output goes through a file: Wine's own processes may keep a pipe open.
run_tool() {
  rc=0
  wine "$tool" "$@" >"$e2e_work/out" 2>&1 || rc=$?
  out=$(tr -d '\r' <"$e2e_work/out")
}
same() { cmp -s "$1" "$2" || fail "$3: $2 differs from $1"; }
query() {
  found=0
  reg=$(wine reg query "$@" 2>/dev/null | tr -d '\r') || found=$?
}
# value WHAT KEY NAME DATA: a string value of the 32-bit view, as installations write them.
value() {
  query "$2" /v "$3" /reg:32
  [ "$found" = 0 ] || { fail "$1: no value '$3' in $2"; return; }
  grep -qE -- "^ +$3 +REG_(EXPAND_)?SZ +$4\$" <<<"$reg" || fail "$1: $2 '$3' reads: $reg"
}
attributes() {
  wine cmd /c attrib "$1" >"$e2e_work/attrib" 2>/dev/null || true
  tr -d '\r' <"$e2e_work/attrib" | cut -c1-12
}

package="$c/WholeApp"
rm -rf "$package"
mkdir -p "$package/docs/guides"
head -c 90000 /dev/urandom >"$package/app.exe"
echo "read me first" >"$package/readme.txt"
echo "guide one" >"$package/docs/guide1.txt"
echo "guide two" >"$package/docs/guides/guide2.txt"
echo "new settings" >"$package/shared.cfg"
mkdir -p "$c/WholeShared"
echo "old settings" >"$c/WholeShared/shared.cfg"
cp "$c/WholeShared/shared.cfg" "$e2e_work/old.cfg"
sed 's/$/\r/' >"$package/ZEBset.dat" <<'DEF'
<PROGRAMINFO>
NAME:Whole App
VERSION:2.5
UNINSTALL:1
</PROGRAMINFO>
<INSTALL>
app.exe<TO><PROGRAMFOLDER>
readme.txt<TO><PROGRAMFOLDER>
docs\*.*<RECURSIVE><TO><PROGRAMFOLDER>\docs
OVERWRITE:1
shared.cfg<TO>C:\WholeShared\shared.cfg
</INSTALL>
<REGISTRY>
CREATEKEY:HKEY_CURRENT_USER\Software\Whole App
CREATEKEY:HKEY_LOCAL_MACHINE\Software\Whole App
SETKEYVALUE:HKEY_CURRENT_USER\Software\Whole App<VALUE>Folder<TO><PROGRAMFOLDER>
SETKEYVALUE:HKEY_LOCAL_MACHINE\Software\Whole App<VALUE>Version<TO>2.5
</REGISTRY>
DEF
program="$c/Program Files/Whole App"
rm -rf "$program"
mkdir -p "$program"

run_tool 'C:\WholeApp' 'C:\Program Files\Whole App'
[ "$rc" = 0 ] || fail "installation: exit code $rc: $out"
grep -qx "done" <<<"$out" || fail "the installation did not end normally: $out"

# --- files
same "$package/app.exe" "$program/app.exe" "application"
same "$package/readme.txt" "$program/readme.txt" "read-me"
same "$package/docs/guides/guide2.txt" "$program/docs/guides/guide2.txt" "document tree"
same "$package/shared.cfg" "$c/WholeShared/shared.cfg" "replaced file"
same "$e2e_work/old.cfg" "$program/OverwriteFileBackups/1/shared.cfg" "backup of the replaced file"
carried=$(find "$program" -maxdepth 1 -iname 'Uninstall-*.exe' | head -n 1)
[ -n "$carried" ] || fail "no uninstaller in the program folder: $(ls "$program")"
[ -z "$carried" ] || same "$uninstaller" "$carried" "the uninstaller carried as resource 5"
grep -qx "installed: C:\\\\Program Files\\\\Whole App\\\\docs\\\\guides\\\\guide2.txt" <<<"$out" ||
  fail "the document tree is not recorded: $out"

# --- the uninstall definition file
undef="$program/ZEBun.dat"
if [ ! -f "$undef" ]; then
  fail "no uninstall definition file"
else
  tr -d '\r' <"$undef" >"$e2e_work/undef"
  for line in "NAME:Whole App" "VERSION:2.5" "MANUALUNINSTALLSUPPORT:YES" "OVFOLDERNUM:1" \
    'C:\Program Files\Whole App\app.exe' 'C:\Program Files\Whole App\docs\guides\guide2.txt' \
    'DELETEKEY:HKEY_LOCAL_MACHINE\SOFTWARE\MICROSOFT\WINDOWS\CURRENTVERSION\UNINSTALL\Whole App 2.5' \
    "*****END OF UNINSTALL DEFINITION FILE FOR Whole App 2.5*****"; do
    grep -qxF -- "$line" "$e2e_work/undef" || fail "the uninstall definition file lacks: $line"
  done
  [ "$(grep -c . "$e2e_work/undef" | tr -d ' ')" -gt 20 ] || fail "the uninstall definition file is short"
  attrs=$(attributes 'C:\Program Files\Whole App\ZEBun.dat')
  [[ "$attrs" == *H* && "$attrs" == *R* ]] || fail "the uninstall definition file is not hidden and read-only: $attrs"
fi

# --- registry
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Whole App 2.5'
value "ARP entry" "$arp" DisplayName 'Whole App 2.5'
value "ARP entry" "$arp" UninstallString "\"C:\\\\Program Files\\\\Whole App\\\\Uninstall-.*\\.exe\" C:\\\\Program Files\\\\Whole App\\\\ZEBun\\.dat"
value "current-user value" 'HKCU\Software\Whole App' Folder 'C:\\Program Files\\Whole App'
value "machine value" 'HKLM\Software\Whole App' Version '2\.5'

# --- the log: every phase, in order
log="$package/Install Log-WholeApp.txt"
[ -f "$log" ] || log=$(find "$c" -name 'Install Log-WholeApp.txt' 2>/dev/null | head -n 1)
if [ -z "$log" ] || [ ! -f "$log" ]; then
  fail "no installation log"
else
  tr -d '\r' <"$log" | grep -oE ' - (BEGIN|END) .*|\*\*PROGRAM INSTALLATION COMPLETE!\*\*' >"$e2e_work/phases"
  cat >"$e2e_work/expected" <<'PHASES'
 - BEGIN Program Installation
 - BEGIN Copying Files
 - END Copying Files
 - BEGIN Getting the Uninstall File Path
 - END Getting the Uninstall File Path
 - BEGIN Processing Registry
 - END Processing Registry
 - BEGIN Putting Uninstall info in Add/Remove Programs
 - END Putting Uninstall info in Add/Remove Programs
 - BEGIN Writing Uninstall Info File
 - END Writing Uninstall Info File
 - END Program Installation
**PROGRAM INSTALLATION COMPLETE!**
PHASES
  grep -xF -f "$e2e_work/expected" "$e2e_work/phases" >"$e2e_work/seen" || true
  diff -u "$e2e_work/expected" "$e2e_work/seen" >"$e2e_work/diff" ||
    fail "the log's phases differ: $(cat "$e2e_work/diff")"
fi

e2e_finish
