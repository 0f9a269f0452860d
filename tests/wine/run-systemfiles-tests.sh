#!/usr/bin/env bash
# System files and waiting for programs end to end under Wine, on the real
# Windows API: a newer versioned library replaces an older one in the System
# folder (the old one backed up and unregistered, the new one registered),
# an older one leaves the newer in place, a 64-bit library reaches the real
# System folder and registers through regsvr32, and RunAndWait keeps a real
# program's exit code. Checked with cmp, ls and `wine reg query`.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

tools=$E2E_BUILD/tests/wine/systemfiles
c=$WINEPREFIX/drive_c
v1=$tools/sysfile_probe_v1.dll
v2=$tools/sysfile_probe_v2.dll
for file in "$tools/systemfiles_tool.exe" "$v1" "$v2" "$tools/exit_code_probe.exe"; do
  [ -f "$file" ] || { echo "no $file: build the win64 preset first"; exit 1; }
done
cp "$tools/systemfiles_tool.exe" "$c/systemfiles_tool.exe"

# Runs the tool; sets out (its output, without CRs) and rc.
tool() {
  rc=0
  out=$(wine 'C:\systemfiles_tool.exe' "$@" 2>/dev/null | tr -d '\r') || rc=$?
}
value() { sed -n "s/^$1=//p" <<<"$out"; }
registered() {
  wine reg query 'HKCU\Software\ZEB Probe' /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name {print $3}'
}
forget_registration() { wine reg delete 'HKCU\Software\ZEB Probe' /f >/dev/null 2>&1 || true; }
log_has() { grep -qF -- "$2" "$(linux_path "$1")"; }
linux_path() { sed 's|^[Cc]:|'"$c"'|; s|\\|/|g' <<<"$1"; }

program='C:\Program Files\System Test'
program_dir="$c/Program Files/System Test"
mkdir -p "$program_dir" "$c/Package"
# The x64 build behaves as the 32-bit program: its System folder is the
# 32-bit one while redirection is on.
sys32=$(find "$c/windows" -maxdepth 1 -iname syswow64)
sys64=$(find "$c/windows" -maxdepth 1 -iname system32)

# 1. A newer library over an older one.
cp "$v1" "$sys32/zebprobe.dll"
cp "$v2" "$c/Package/zebprobe.dll"
forget_registration
tool install "$program" 'C:\Package\zebprobe.dll' '<SYSTEMFOLDER>\zebprobe.dll'
[ "$rc" = 0 ] || fail "newer library: the tool failed: $out"
cmp -s "$v2" "$sys32/zebprobe.dll" || fail "newer library: not replaced"
cmp -s "$v1" "$program_dir/SystemFileBackups/1/zebprobe.dll" || fail "newer library: no backup"
[ ! -e "$sys64/zebprobe.dll" ] || fail "newer library: reached the 64-bit System folder"
[ "$(registered Unregistered)" = 1 ] || fail "newer library: the old one was not unregistered"
[ "$(registered Registered)" = 2 ] || fail "newer library: the new one was not registered"
[ "$(value backups)" = 1 ] || fail "newer library: backup count $(value backups)"
log=$(value log)
log_has "$log" " - Source version: 2.0.0.0" || fail "newer library: log lacks the source version"
log_has "$log" " - Target version: 1.0.0.0" || fail "newer library: log lacks the target version"
log_has "$log" " - File registration succeeded" || fail "newer library: log lacks the registration"

# 2. An older library leaves the newer one in place.
cp "$v1" "$c/Package/zebprobe.dll"
forget_registration
tool install "$program" 'C:\Package\zebprobe.dll' '<SYSTEMFOLDER>\zebprobe.dll'
[ "$rc" = 0 ] || fail "older library: the tool failed: $out"
cmp -s "$v2" "$sys32/zebprobe.dll" || fail "older library: the newer one was replaced"
[ ! -e "$program_dir/SystemFileBackups/2" ] || fail "older library: a backup folder was made"
[ -z "$(registered Registered)" ] || fail "older library: something was registered"
log_has "$(value log)" " - The source is older than the already existing file - don't copy" ||
  fail "older library: log lacks the version decision"

# 3. A 64-bit library goes to the real System folder and registers through
# its regsvr32; the backup carries the 64-bit mark.
cp "$v1" "$sys64/zebprobe64.dll"
cp "$v2" "$c/Package/zebprobe64.dll"
forget_registration
tool install "$program" 'C:\Package\zebprobe64.dll' '<SYSTEMFOLDER64BIT>\zebprobe64.dll'
[ "$rc" = 0 ] || fail "64-bit library: the tool failed: $out"
cmp -s "$v2" "$sys64/zebprobe64.dll" || fail "64-bit library: not replaced"
[ ! -e "$sys32/zebprobe64.dll" ] || fail "64-bit library: reached the 32-bit System folder"
cmp -s "$v1" "$program_dir/SystemFileBackups/2/64BITZEBzebprobe64.dll" ||
  fail "64-bit library: no 64BITZEB backup in folder 2: $(ls -R "$program_dir/SystemFileBackups")"
[ "$(registered Registered)" = 2 ] || fail "64-bit library: regsvr32 did not register it"
log_has "$(value log)" " - 64-bit file system redirection turned back on successfully" ||
  fail "64-bit library: redirection was not switched back"

# 4. RunAndWait: a real program's exit code, a restart request, a program
# path with blanks resolved against the setup folder, and a missing program.
mkdir -p "$c/Setup Folder/Sub Dir"
cp "$tools/exit_code_probe.exe" "$c/Setup Folder/Sub Dir/probe.exe"
for code in 0 2; do
  tool run "\"C:\\Setup Folder\\Sub Dir\\probe.exe\" $code"
  [ "$(value started)" = 1 ] && [ "$(value exit)" = "$code" ] && [ "$(value reboot)" = 0 ] ||
    fail "exit code $code: $out"
done
rm -f "$c/cwd.txt"
tool run-in 'C:\Setup Folder' 'Sub Dir\probe.exe 3010 C:\cwd.txt'
[ "$(value command)" = '"C:\Setup Folder\Sub Dir\probe.exe" 3010 C:\cwd.txt' ] ||
  fail "resolved command: $(value command)"
[ "$(value started)" = 1 ] && [ "$(value exit)" = 3010 ] && [ "$(value reboot)" = 1 ] ||
  fail "exit code 3010: $out"
[ "$(tr -d '\0' <"$c/cwd.txt" 2>/dev/null)" = 'C:\Setup Folder\Sub Dir' ] ||
  fail "the program ran in '$(tr -d '\0' <"$c/cwd.txt" 2>/dev/null)'"
tool run 'C:\Setup Folder\missing.exe'
[ "$(value started)" = 0 ] || fail "a missing program was reported as started: $out"
# An earlier version's uninstaller: the pause on the waitable timer ends and
# the wait mode moves on.
tool run-uninstaller "\"C:\\Setup Folder\\Sub Dir\\probe.exe\" 2"
[ "$(value exit)" = 2 ] && [ "$(value waitmode)" = 2 ] || fail "uninstaller wait: $out"

e2e_finish
