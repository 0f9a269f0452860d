#!/usr/bin/env bash
# The simulated computer against Wine: the same whole installations run on
# both, and each must leave the same files (size and SHA-256), registry
# values, shortcuts and log (times and dates aside). On Wine the real x64
# Setup.exe runs without windows; on the simulated computer zebsim runs the
# same package folder (a 64-bit Windows 7, as Wine's prefix is) and writes
# its drive and registry out. tests/wine/computer_state.py turns each side
# into one text, special folders written as <NAME>, and the texts are
# compared.
#
# Scenarios: the demo package; a package with system files, registry
# statements of every kind, shortcuts of every kind and file types; an
# upgrade of an installed version; and an installation removed again by its
# uninstaller, which must leave the computer as it was.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64),
# HOST_BUILD_DIR the host build that holds zebsim (default build/host).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
zebsim=${HOST_BUILD_DIR:-build/host}/src/apps/zebsim/zebsim
[ -x "$zebsim" ] || { echo "no $zebsim: build the host preset first"; exit 1; }
source tests/wine/lib.sh

state=tests/wine/computer_state.py
fixtures=tests/wine/differential
app=$E2E_BUILD/examples/app
c=$WINEPREFIX/drive_c
for program in "$app/DemoNotes.exe" "$app/DemoFirstRun.exe"; do
  [ -f "$program" ] || { echo "no $program: build the win64 preset first"; exit 1; }
done

# Wine's menu builder would add launchers of its own beside the shortcuts,
# and the user's shell folders of a fresh prefix may lead to the Linux home.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};winemenubuilder.exe=d"
for shell_folder in "$c"/users/*/*; do
  if [ -L "$shell_folder" ]; then rm "$shell_folder" && mkdir -p "$shell_folder"; fi
done
# Every Windows has the 32-bit view's Add/Remove Programs key; a fresh prefix
# may lack it.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:32 /f >/dev/null 2>&1 || true

# wine_text ARGS...: what `wine ARGS` printed, without CRs. Read from a file:
# programs Wine starts on the way may hold a pipe open after it ended.
wine_text() {
  wine "$@" >"$e2e_work/wine-out" 2>/dev/null || true
  tr -d '\r' <"$e2e_work/wine-out"
}

# Wine's special folders, as zebsim --dump writes the simulated computer's.
wine_text cmd /c 'echo Windows=%SystemRoot%& echo System=%SystemRoot%\system32& echo SysWOW64=%SystemRoot%\syswow64& echo ProgramFiles=%ProgramW6432%& echo ProgramFilesX86=%ProgramFiles(x86)%& echo UserProfile=%USERPROFILE%& echo Public=%PUBLIC%& echo Temp=%TEMP%& echo AppData=%APPDATA%& echo LocalAppData=%LOCALAPPDATA%& echo ProgramData=%ProgramData%' >"$e2e_work/wine-folders.txt"
temp=$(winepath -u "$(sed -n 's/^Temp=//p' "$e2e_work/wine-folders.txt")" 2>/dev/null)

# wine_snapshot NAME: the prefix's drive and Software keys in $e2e_work/NAME.json.
wine_snapshot() {
  local root
  for root in HKLM HKCU; do
    wine reg export "$root\\Software" "$e2e_work/$1-$root.reg" /y >/dev/null 2>&1 ||
      fail "no export of $root\\Software"
  done
  python3 "$state" snapshot "$c" "$e2e_work/$1-HKLM.reg" "$e2e_work/$1-HKCU.reg" >"$e2e_work/$1.json"
}

# wine_setup FOLDER ARGS...: runs C:\FOLDER\Setup.exe to its end; exit 0 expected.
wine_setup() {
  local folder=$1
  shift
  e2e_start "$folder" "$@"
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$folder: Setup.exe $* ended with exit code $exit_code"
}

# settle: waits until the programs Setup.exe and the uninstallers leave
# behind (the uninstaller's cleaner) have ended.
settle() {
  for _ in $(seq 1 40); do
    wine_text tasklist | grep -qiE '^(Uninstall-|ZEBClean|Setup\.exe)' || return 0
    sleep 0.25
  done
}

# quiet_uninstall WHAT ENTRY: removes an installation the way a package
# manager does, with its Add/Remove Programs entry's QuietUninstallString.
quiet_uninstall() {
  local quiet
  quiet=$(wine_text reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$2" \
    /v QuietUninstallString /reg:32 | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
  ui start --line "$quiet"
  if [ "$rc" = 0 ]; then
    ui wait-exit "$out"
    [ "$out" = 0 ] || fail "$1: the uninstaller ended with '$out' $err"
  else
    fail "$1: no uninstaller to start ('$quiet'): $err"
  fi
  settle
}

# describe SIDE NAME BEFORE AFTER DRIVE FOLDERS [OPTIONS]: the scenario's text
# for one side. What the two computers may rightly show apart:
# - the programs Setup.exe carries (the uninstaller, the internet updater) are
#   stand-ins on the simulated computer: their files are compared by name, and
#   the Add/Remove Programs entry's EstimatedSize, which counts them, not at all;
# - the uninstaller's cleaner stays in its folder in Temp until Windows
#   restarts; the simulated uninstaller removes itself at once.
describe() {
  local side=$1 name=$2
  shift 2
  python3 "$state" describe "$@" --log "C:\\Diff$name\\install.log" \
    --stand-in '\\Uninstall-[^\\]*\.exe$' --stand-in '\\ZEBInternetUpdater\.exe$' \
    --text '\\ZEBun[0-9]*\.dat$' --mask-value EstimatedSize --ignore '\\Temp\\ZEB-[0-9A-F]{16}(\\ZEBClean[0-9]*\.exe)?$' \
    "${scenario_options[@]}" >"$e2e_work/$name-$side.txt"
}

# sim_side NAME [FIRST_FOLDER FIRST_ARGS] -- UNINSTALL_ENTRY SETUP ARGS...: the
# scenario on the simulated computer, described in $e2e_work/NAME-sim.txt.
sim_side() {
  local name=$1 sim
  shift
  sim=("$zebsim" "$e2e_work/packages/Diff$name" --os 7 --64 --setup-folder "C:\\Diff$name"
    --dump "$e2e_work/sim-$name")
  if [ "$1" != -- ]; then
    sim+=(--first "$e2e_work/packages/$1" "$2")
    shift 2
  fi
  shift
  if [ -n "$1" ]; then sim+=(--uninstall); fi
  shift
  "${sim[@]}" -- "$@" >"$e2e_work/sim-$name.txt" 2>&1 || return 1
  local moment
  for moment in before after; do
    python3 "$state" snapshot "$e2e_work/sim-$name/$moment/drive_c" \
      "$e2e_work/sim-$name/$moment/registry.reg" >"$e2e_work/sim-$name-$moment.json"
  done
  describe sim "$name" "$e2e_work/sim-$name-before.json" "$e2e_work/sim-$name-after.json" \
    "$e2e_work/sim-$name/after/drive_c" "$e2e_work/sim-$name/after/folders.txt"
}

# scenario NAME [--first FOLDER ARGS] [--uninstall ENTRY] [--ignore PATTERN]
# -- SETUP ARGS...: runs
# the package in C:\DiffNAME on Wine and on the simulated computer and
# compares. --first runs another package first; --uninstall then removes the
# installation with the QuietUninstallString of its Add/Remove Programs ENTRY;
# --ignore leaves the files matching PATTERN out on both sides.
scenario() {
  local name=$1 first=() uninstall=
  scenario_options=()
  shift
  while [ "$1" != -- ]; do
    case $1 in
      --first) first=("$2" "$3"); shift 3 ;;
      --uninstall) uninstall=$2; shift 2 ;;
      --ignore) scenario_options+=(--ignore "$2"); shift 2 ;;
    esac
  done
  shift
  local args=("$@" "/LOG=C:\\Diff$name\\install.log")

  # The simulated computer runs meanwhile, on copies of the same package
  # folders taken before Wine's run writes into them.
  mkdir -p "$e2e_work/packages"
  cp -r "$c/Diff$name" ${first[0]:+"$c/${first[0]}"} "$e2e_work/packages/"
  sim_side "$name" "${first[@]}" -- "$uninstall" "${args[@]}" &
  local sim_job=$!

  # Wine
  rm -f "$temp/zebreturnerror.dat"
  wine_snapshot "$name-before"
  if [ ${#first[@]} -gt 0 ]; then
    wine_setup "${first[0]}" "${first[1]}"
    settle
  fi
  wine_setup "Diff$name" "${args[@]}"
  settle
  if [ -n "$uninstall" ]; then quiet_uninstall "$name" "$uninstall"; fi
  wine_snapshot "$name-after"
  # Windows 7 keeps one HKEY_LOCAL_MACHINE\Software\Classes for both views;
  # Wine keeps the 32-bit programs' file types apart.
  describe wine "$name" "$e2e_work/$name-before.json" "$e2e_work/$name-after.json" "$c" \
    "$e2e_work/wine-folders.txt" --shared-classes

  wait "$sim_job" || fail "$name: zebsim failed: $(tail -n 5 "$e2e_work/sim-$name.txt")"

  if diff -u "$e2e_work/$name-wine.txt" "$e2e_work/$name-sim.txt" >"$e2e_work/$name.diff"; then
    echo "$name: the simulated computer and Wine agree"
  else
    fail "$name: the simulated computer (+) and Wine (-) differ:"
    cat "$e2e_work/$name.diff"
  fi
  if [ -n "${DIFF_KEEP:-}" ]; then cp "$e2e_work/$name-wine.txt" "$e2e_work/$name-sim.txt" "$DIFF_KEEP/"; fi
}

# package NAME FOLDER...: C:\DiffNAME with Setup.exe and the folders' files.
package() {
  local folder
  folder=$(e2e_package "Diff$1")
  shift
  for source in "$@"; do cp -r "$source/." "$folder/"; done
}

# 1. An installation removed by its uninstaller leaves nothing behind.
package Removed examples/demo
cp "$app/DemoNotes.exe" "$app/DemoFirstRun.exe" "$c/DiffRemoved/"
scenario Removed --uninstall 'ZEB Demo Notes 1.2' -- /UNATTENDED
left=$(sed '/^== log /,$d' "$e2e_work/Removed-wine.txt" | grep -v '^==' || true)
[ -z "$left" ] || fail "Removed: the uninstaller left changes: $left"

# 2. The demo package. welcome.txt is written by DemoFirstRun.exe, a real
# Windows program, which the simulated computer starts but cannot run.
package Demo examples/demo
cp "$app/DemoNotes.exe" "$app/DemoFirstRun.exe" "$c/DiffDemo/"
scenario Demo --ignore '\\ZEB Demo Notes\\welcome\.txt$' -- /UNATTENDED

# 3. System files, registry statements, shortcuts and file types.
package All "$fixtures/DiffAll"
cp "$app/DemoNotes.exe" "$c/DiffAll/app.exe"
scenario All -- /UNATTENDED

# 4. An upgrade of an installed version, very silently.
package Up10 "$fixtures/DiffUp10"
package Up "$fixtures/DiffUp20"
scenario Up --first DiffUp10 /UNATTENDED -- /VERYSILENT

# The runners after this one find the prefix without these installations.
for entry in 'ZEB Demo Notes 1.2' 'ZEB Diff All 1.0' 'ZEB Diff Up 2.0'; do
  quiet_uninstall "removing $entry" "$entry"
done
e2e_finish
