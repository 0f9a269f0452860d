#!/usr/bin/env bash
# Missing components under Wine. A local web server (127.0.0.1, a free
# port) serves a component list and the test component's installer:
# - a package whose custom prerequisite is missing offers "Download &
#   Install"; the internet updater Setup.exe carries downloads the
#   component into a private folder, checks its SHA-256, runs it, and the
#   run goes on to the wizard; a component it requires comes in the same
#   call, first;
# - a download that does not match the package's SHA-256 is deleted and
#   never run; the notice tells the user why;
# - an installer that travels with the package (RUNFILE:) runs as the first
#   step of an unattended installation, which then completes.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
# The downloads go straight to the local server, never through a proxy.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
source tests/wine/lib.sh
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d"

component=$E2E_BUILD/tests/wine/prerequisite/test-component.exe
[ -f "$component" ] || { echo "no $component: build the win64 preset first"; exit 1; }
mkdir -p "$shots"
c="$WINEPREFIX/drive_c"
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)

# The web server, stopped with the run.
www="$e2e_work/www"
mkdir -p "$www"
cp "$component" "$www/test-component.exe"
cp "$component" "$www/gadget.exe"
# The same installer with bytes added: it still runs, but is not the one
# the package vouches for.
{ cat "$component"; printf 'tampered'; } >"$www/tampered.exe"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
base="http://127.0.0.1:$port"
printf '# name\taddress\tinstaller arguments\r\nWidget\t%s/test-component.exe\tC:\\ZEBWidget\\installed.txt\r\nTampered\t%s/tampered.exe\tC:\\ZEBTampered\\installed.txt\r\nGadget\t%s/gadget.exe\tC:\\ZEBGadget\\installed.txt\r\n' \
  "$base" "$base" "$base" >"$www/components.txt"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$www" >"$e2e_work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; e2e_cleanup' EXIT
python3 - "$base/components.txt" <<'PY' || fail "the web server did not start"
import sys, time, urllib.request
for _ in range(50):
    try:
        urllib.request.urlopen(sys.argv[1], timeout=1).read()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
hash=$(sha256sum "$component" | cut -d' ' -f1)

# write_package FOLDER PROGRAMINFO BLOCK-LINES...: ZEBset.dat with one file
# and one custom prerequisite made of the lines given.
write_package() {
  local folder=$1 programinfo=$2
  shift 2
  {
    printf '<PROGRAMINFO>\r\nNAME:Prerequisite Test\r\n%b</PROGRAMINFO>\r\n' "$programinfo"
    printf '<INSTALL>\r\nreadme.txt<TO><PROGRAMFOLDER>\\readme.txt\r\n</INSTALL>\r\n'
    printf '<PREREQUISITES>\r\n'
    printf '%s\r\n' "$@"
    printf '</PREREQUISITES>\r\n'
  } >"$folder/ZEBset.dat"
  printf 'read me\r\n' >"$folder/readme.txt"
}

# --- download, verify, install, and the run goes on
folder=$(e2e_package Download)
write_package "$folder" "" 'CUSTOMPREREQUISITE:Widget Runtime' 'FILE:C:\ZEBWidget\installed.txt' \
  'ACTIONTOTAKE:3' 'IUNAME:Widget' "IUFILE:$base/components.txt" "SHA256:$hash" \
  '/CUSTOMPREREQUISITE'
e2e_start Download
if await "Missing Requirement"; then
  shot missing-requirement-download
  ui text "Missing Requirement" "Download & Install"
  [ "$rc" = 0 ] || fail "download: no download-and-install button: $err"
  act "download: install" click "Missing Requirement" "Download & Install"
fi
ui --timeout 30 wait-window Notice
ui text Notice "@Static:1"
[[ "$out" == "Required component download and installation was SUCCESSFUL!"* ]] ||
  fail "download: the notice reads '$out'"
ui click Notice OK
e2e_wizard_ends "download" "~Prerequisite Test"
marker="$c/ZEBWidget/installed.txt"
if [ -f "$marker" ]; then
  started=$(cat "$marker")
  echo "the component was started as: $started"
  # From a private folder of its own, under a fixed name, its path quoted.
  [[ "$started" =~ ^\"[A-Z]:\\.*\\ZEB-[0-9A-F]{16}\\component-setup\.exe\"\ C:\\ZEBWidget\\installed\.txt$ ]] ||
    fail "download: the installer's command line was '$started'"
else
  fail "download: the component was not installed"
fi
grep -q 'GET /components.txt' "$e2e_work/server.log" || fail "download: the list was not read"
grep -q 'GET /test-component.exe' "$e2e_work/server.log" || fail "download: nothing was downloaded"
[ -z "$(find "$c" -iname component-setup.exe)" ] || fail "download: the installer was left behind"

# --- a component and the one it requires: one dialog, one updater call
# that installs the required one first
folder=$(e2e_package Chain)
write_package "$folder" "" 'CUSTOMPREREQUISITE:Gizmo Suite' 'FILE:C:\ZEBWidget\installed.txt' \
  'REQUIRES:Gadget Runtime' 'ACTIONTOTAKE:3' 'IUNAME:Widget' "IUFILE:$base/components.txt" \
  "SHA256:$hash" '/CUSTOMPREREQUISITE' 'CUSTOMPREREQUISITE:Gadget Runtime' \
  'FILE:C:\ZEBGadget\installed.txt' 'ACTIONTOTAKE:3' 'IUNAME:Gadget' \
  "IUFILE:$base/components.txt" "SHA256:$hash" '/CUSTOMPREREQUISITE'
# The Widget component from the first package is gone again.
rm -rf "$c/ZEBWidget"
e2e_start Chain
if await "Missing Requirement"; then
  act "chain: install" click "Missing Requirement" "Download & Install"
fi
ui --timeout 30 wait-window Notice
ui text Notice "@Static:1"
[[ "$out" == "Required component download and installation was SUCCESSFUL!"* ]] ||
  fail "chain: the notice reads '$out'"
ui click Notice OK
e2e_wizard_ends "chain" "~Prerequisite Test"
[ -f "$c/ZEBGadget/installed.txt" ] || fail "chain: the required component was not installed"
[ -f "$c/ZEBWidget/installed.txt" ] || fail "chain: the component was not installed"
gets=$(grep -o 'GET /[a-z-]*\.exe' "$e2e_work/server.log" | tail -2 | tr '\n' ' ')
[ "$gets" = "GET /gadget.exe GET /test-component.exe " ] || fail "chain: downloads in the order $gets"

# --- a tampered download is refused: deleted, never run, the user told
folder=$(e2e_package Tampered)
write_package "$folder" "" 'CUSTOMPREREQUISITE:Tampered Runtime' \
  'FILE:C:\ZEBTampered\installed.txt' 'ACTIONTOTAKE:3' 'IUNAME:Tampered' \
  "IUFILE:$base/components.txt" "SHA256:$hash" '/CUSTOMPREREQUISITE'
e2e_start Tampered
if await "Missing Requirement"; then
  act "tampered: install" click "Missing Requirement" "Download & Install"
fi
ui --timeout 30 wait-window Notice
ui text Notice "@Static:1"
echo "the tampered download's notice: $out"
[[ "$out" == "ERROR: For some reason, the download and installation did not succeed"*"did not match the SHA-256 hash"*"nothing was run."* ]] ||
  fail "tampered: the notice reads '$out'"
ui click Notice OK
e2e_wait
[ "$exit_code" = 0 ] || fail "tampered: exit code $exit_code"
grep -q 'GET /tampered.exe' "$e2e_work/server.log" || fail "tampered: nothing was downloaded"
[ ! -e "$c/ZEBTampered" ] || fail "tampered: the download was run"
[ -z "$(find "$c" -iname component-setup.exe)" ] || fail "tampered: the download was not deleted"
[ ! -e "$temp/zebiu-ret1.dat" ] || fail "tampered: the updater's reason was left behind"

# --- an installer that travels with the package runs before the installation
folder=$(e2e_package Bundled)
cp "$component" "$folder/test-component.exe"
write_package "$folder" "" 'CUSTOMPREREQUISITE:Bundled Runtime' \
  'FILE:C:\ZEBBundled\installed.txt' 'ACTIONTOTAKE:4' \
  'RUNFILE:test-component.exe C:\ZEBBundled\installed.txt' '/CUSTOMPREREQUISITE'
ui start --line 'C:\Bundled\Setup.exe /UNATTENDED /DIR=C:\BundledApp /LOG=C:\bundled-log.txt'
if [ "$rc" = 0 ]; then
  ui --timeout 60 wait-exit "$out"
  [ "$out" = 0 ] || fail "bundled: the unattended installation ended with '$out'"
else
  fail "bundled: Setup.exe did not start: $err"
fi
[ -f "$c/ZEBBundled/installed.txt" ] || fail "bundled: the package's installer did not run"
[ -f "$c/BundledApp/readme.txt" ] || fail "bundled: the installation did not go on"
log=$(tr -d '\r' <"$c/bundled-log.txt" 2>/dev/null || true)
[[ "$log" == *"BEGIN Preinstall Prerequisite installations"*"Success on Bundled Runtime"*"PROGRAM INSTALLATION COMPLETE"* ]] ||
  fail "bundled: the log reads: $log"

e2e_finish
