#!/usr/bin/env bash
# The file phase end to end under Wine: the filecopy tool installs a package
# with single, pattern and recursive entries and a replaced file into a
# program folder with a blank in its name; the copies are compared with cmp,
# the backup and its index are read back, and a package whose last file is
# missing must leave everything as it was.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

filecopy=$E2E_BUILD/tests/wine/filecopy/filecopy.exe
[ -f "$filecopy" ] || { echo "no $filecopy: build the win64 preset first"; exit 1; }
c="$WINEPREFIX/drive_c"

# A package folder C:\NAME with its payload; the <INSTALL> lines follow on stdin.
make_package() {
  local folder="$c/$1"
  rm -rf "$folder"
  mkdir -p "$folder/docs" "$folder/data/Sub Dir/deep" "$folder/data/Empty"
  head -c 70000 /dev/urandom >"$folder/app.exe"
  echo "read me" >"$folder/docs/read.txt"
  echo "not copied" >"$folder/docs/skip.doc"
  head -c 5000 /dev/urandom >"$folder/data/top.bin"
  head -c 3000 /dev/urandom >"$folder/data/Sub Dir/deep/leaf.bin"
  echo "new settings" >"$folder/shared.cfg"
  {
    printf '<PROGRAMINFO>\r\nNAME:Copy Test\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n<INSTALL>\r\n'
    sed 's/$/\r/'
    printf '</INSTALL>\r\n'
  } >"$folder/ZEBset.dat"
}

same() { cmp -s "$1" "$2" || fail "$3: $2 differs from $1"; }
return_file() { find "$c/users" -name zebreturnerror.dat 2>/dev/null | head -n 1; }
# Output goes through a file: Wine's own processes may keep a pipe open.
run_filecopy() {
  rc=0
  wine "$filecopy" "$@" >"$e2e_work/out" 2>&1 || rc=$?
  out=$(tr -d '\r' <"$e2e_work/out")
}
hidden() {
  wine cmd /c attrib "$1" >"$e2e_work/attrib" 2>/dev/null || true
  tr -d '\r' <"$e2e_work/attrib" | cut -c1-12 | grep -q H
}

# --- a complete file phase
make_package fc <<'LINES'
app.exe<TO><PROGRAMFOLDER>
docs\*.txt<TO><PROGRAMFOLDER>\docs
data\*.*<RECURSIVE><TO><PROGRAMFOLDER>\data
OVERWRITE:1
shared.cfg<TO>C:\fc-shared\shared.cfg
LINES
mkdir -p "$c/fc-shared"
echo "old settings" >"$c/fc-shared/shared.cfg"
cp "$c/fc-shared/shared.cfg" "$e2e_work/old.cfg"
program="$c/Program Files/Copy Test"
rm -rf "$program"
mkdir -p "$program"
run_filecopy 'C:\fc' 'C:\Program Files\Copy Test'
[ "$rc" = 0 ] || fail "filecopy: exit code $rc"
grep -qx "done" <<<"$out" || fail "the file phase did not end normally: $out"

same "$c/fc/app.exe" "$program/app.exe" "single file"
same "$c/fc/docs/read.txt" "$program/docs/read.txt" "pattern"
[ -e "$program/docs/skip.doc" ] && fail "a file outside the pattern was copied"
same "$c/fc/data/top.bin" "$program/data/top.bin" "recursive, top folder"
same "$c/fc/data/Sub Dir/deep/leaf.bin" "$program/data/Sub Dir/deep/leaf.bin" "recursive, subfolder"
[ -d "$program/data/Empty" ] || fail "the empty source folder was not made"
same "$c/fc/shared.cfg" "$c/fc-shared/shared.cfg" "replaced file"
uninstaller=$(find "$program" -maxdepth 1 -name 'Uninstall-*.exe' | head -n 1)
[ -n "$uninstaller" ] && grep -qx "uninstaller stand-in" "$uninstaller" || fail "no uninstaller in the program folder"
[ -z "$(find "$c/users" -name 'S-Uninstall-*' 2>/dev/null)" ] || fail "the uninstaller's temporary copy is left"
grep -qx "installed: C:\\\\Program Files\\\\Copy Test\\\\data\\\\Sub Dir\\\\deep\\\\leaf.bin" <<<"$out" ||
  fail "the copied tree is not recorded: $out"

backups="$program/OverwriteFileBackups"
same "$e2e_work/old.cfg" "$backups/1/shared.cfg" "backup"
printf 'shared.cfg<TO>C:\\fc-shared\\shared.cfg\r\n' >"$e2e_work/index"
same "$e2e_work/index" "$backups/1/ovindex.dat" "overwrite index"
hidden 'C:\fc' && fail "attrib reads a plain folder as hidden"
hidden 'C:\Program Files\Copy Test\OverwriteFileBackups' || fail "OverwriteFileBackups is not hidden"
hidden 'C:\Program Files\Copy Test\OverwriteFileBackups\1' || fail "the numbered backup folder is not hidden"
log="$c/fc/Install Log-CopyTest.txt"
[ -f "$log" ] || fail "no log beside the definition file"
grep -qF " - Multiple files detected to be copied RECURSIVELY" "$log" || fail "the log lacks the recursive copy"
grep -qF " - Close overwrite index file" "$log" || fail "the log lacks the index's closing"

# --- a failing entry rolls everything back
make_package fc2 <<'LINES'
app.exe<TO><PROGRAMFOLDER>
docs\*.txt<TO><PROGRAMFOLDER>\docs
data\*.*<RECURSIVE><TO><PROGRAMFOLDER>\data
OVERWRITE:1
shared.cfg<TO>C:\fc-shared\shared.cfg
missing.dll<TO><PROGRAMFOLDER>\bin\missing.dll
LINES
echo "old settings" >"$c/fc-shared/shared.cfg"
program="$c/Program Files/Copy Fail"
rm -rf "$program"
mkdir -p "$program"
rm -f "$(return_file)"
run_filecopy 'C:\fc2' 'C:\Program Files\Copy Fail'
[ "$rc" = 0 ] || fail "filecopy: exit code $rc after the failure"
grep -qx "done" <<<"$out" && fail "the failing package ended normally: $out"
leftovers=$(cd "$program" && find . -mindepth 1 ! -name 'Uninstall-*.exe' | sort)
[ -z "$leftovers" ] || fail "the roll-back left: $leftovers"
same "$e2e_work/old.cfg" "$c/fc-shared/shared.cfg" "replaced file put back"
ret=$(return_file)
[ -n "$ret" ] && [ "$(tr -d '\r' <"$ret")" = "An error occurred while trying to install." ] ||
  fail "no error-return file with the short message"
log="$c/fc2/Install Log-CopyTest.txt"
grep -qF "**CRITICAL ERROR ENCOUNTERED!**" "$log" || fail "the log lacks the critical-error block"
grep -qxF $'ERROR NUMBER: 53\r' "$log" || fail "the log lacks the error number"

e2e_finish
