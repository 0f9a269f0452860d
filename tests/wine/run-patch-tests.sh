#!/usr/bin/env bash
# The patch window end to end under Wine: the real Setup.exe installs
# "Patch Notes" 1.0 through the classic window, then a patch for it
# (TYPE:PATCH, PATCHTHIS:Patch Notes 1.0) shows the version it found, Next
# replaces the file in the earlier folder and the success notice shows; the
# same patch again says it is already installed; a second patch applied very
# silently leaves zebrebtemp.dat; a German patch with a description and a
# restart shows the restart box in its notice; a patch for a program that is
# not there says there is nothing to patch (very silently: in the
# error-return file). Pictures of the windows go to
# build/screenshots/patch-*.png (SCREENSHOT_DIR).
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64).
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

mkdir -p "$shots"
arp='Software\Microsoft\Windows\CurrentVersion\Uninstall'
classic='Patch Notes 1.0 Setup Program'
patch_window='Notes Fix 1.1'

# arp_value ENTRY NAME: a value of the program's Add/Remove Programs entry;
# 32-bit programs write below Wow6432Node.
arp_value() {
  local entry=$1 name=$2 key
  for key in "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$entry" \
    "HKLM\\$arp\\$entry"; do
    if wine reg query "$key" /v "$name" >"$e2e_work/reg" 2>/dev/null; then
      tr -d '\r' <"$e2e_work/reg" | awk -v n="$name" '$1 == n { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print; exit }'
      return 0
    fi
  done
  return 1
}

# patch_package FOLDER TARGET [ARGS]: the patch "Notes Fix" 1.1 for TARGET,
# bringing notes.txt of version 1.1, in C:\FOLDER.
patch_package() {
  local folder
  folder=$(e2e_package "$1")
  printf '<PROGRAMINFO>\r\nNAME:Notes Fix\r\nVERSION:1.1\r\nTYPE:PATCH\r\nPATCHTHIS:%s\r\n</PROGRAMINFO>\r\n<INSTALL>\r\nnotes.txt<TO><PROGRAMFOLDER>\\notes.txt\r\n</INSTALL>\r\n' \
    "$2" >"$folder/ZEBset.dat"
  printf 'Notes, version 1.1.\r\n' >"$folder/notes.txt"
}

# window_has WHAT WINDOW TEXT: the window shows a control with that text.
window_has() {
  ui list "$2"
  grep -qF -- "$3" <<<"$out" || fail "$1: the window lacks '$3':
$out"
}

# window_lacks WHAT WINDOW TEXT: no visible control of the window shows it.
window_lacks() {
  ui list "$2"
  ! grep -qF -- $'\t'"$3"$'\tvisible' <<<"$out" || fail "$1: the window shows '$3':
$out"
}

# --- version 1.0, installed through the classic window
folder=$(e2e_package App10)
printf '<PROGRAMINFO>\r\nNAME:Patch Notes\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\nnotes.txt<TO><PROGRAMFOLDER>\\notes.txt\r\n</INSTALL>\r\n' \
  >"$folder/ZEBset.dat"
printf 'Notes, version 1.0.\r\n' >"$folder/notes.txt"
e2e_start App10
await "$classic"
ui text "$classic" "@Edit:1"
program_folder=$out
act "install 1.0" click "$classic" "Install Now!"
if await "Install Successful"; then act "success OK" click "Install Successful" OK; fi
e2e_wait
[ "$exit_code" = 0 ] || fail "installing 1.0: exit code $exit_code"
linux_folder=$(winepath -u "$program_folder" 2>/dev/null)
[ -f "$linux_folder/notes.txt" ] || fail "1.0 did not install notes.txt in $program_folder"
arp_value "Patch Notes 1.0" UninstallString >/dev/null || fail "no Add/Remove Programs entry for 1.0"

# --- the patch: the window names the version it found; Next applies it
patch_package Fix11 "Patch Notes 1.0"
e2e_start Fix11
if await "$patch_window"; then
  window_has "found" "$patch_window" $'\tNotes Fix 1.1\t'
  window_has "found" "$patch_window" "Click 'Next' to apply this patch to Patch Notes 1.0.  This patch can be removed later if you so choose."
  window_has "found" "$patch_window" $'\tButton\tNext ->\tvisible'
  window_has "found" "$patch_window" $'\tButton\tCancel\tvisible'
  shot patch-found
  act "Next" click "$patch_window" "Next ->"
  if await Notice; then
    shot patch-success
    ui text Notice "@Static:1"
    [ "$out" = "The update patch was installed successfully." ] || fail "the patch's notice reads '$out'"
    act "notice OK" click Notice OK
  fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "the patch: exit code $exit_code"
grep -q 'version 1.1' "$linux_folder/notes.txt" 2>/dev/null || fail "notes.txt was not patched: $(cat "$linux_folder/notes.txt" 2>/dev/null)"
arp_value "Notes Fix 1.1" DisplayName >/dev/null || fail "the patch has no Add/Remove Programs entry"
[ ! -e "$linux_folder/zebrebtemp.dat" ] || fail "an interactive patch left zebrebtemp.dat"

# --- the same patch again: already installed, only Cancel
e2e_start Fix11
if await "$patch_window"; then
  window_has "again" "$patch_window" $'\tThis update patch appears to already be installed.\tvisible'
  window_has "again" "$patch_window" $'\tButton\tCancel\tvisible'
  window_lacks "again" "$patch_window" "Next ->"
  shot patch-already-applied
  act "cancel the second run" click "$patch_window" Cancel
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "the second patch run: exit code $exit_code"

# --- a second patch, very silently: no window, the result file for its caller
patch_package FixSilent "Patch Notes 1.0"
sed -i 's/VERSION:1.1/VERSION:1.2/' "$WINEPREFIX/drive_c/FixSilent/ZEBset.dat"
printf 'Notes, version 1.2.\r\n' >"$WINEPREFIX/drive_c/FixSilent/notes.txt"
e2e_start FixSilent /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "the very silent patch: exit code $exit_code"
grep -q 'version 1.2' "$linux_folder/notes.txt" 2>/dev/null || fail "the very silent patch did not replace notes.txt"
if [ -f "$linux_folder/zebrebtemp.dat" ]; then
  [ "$(cat "$linux_folder/zebrebtemp.dat")" = $'PATCH\r\n0\r' ] ||
    fail "zebrebtemp.dat reads '$(cat -A "$linux_folder/zebrebtemp.dat")'"
else
  fail "the very silent patch left no zebrebtemp.dat"
fi

# --- a German patch with a description that needs a restart: the restart box
# of its notice, ticked, puts the restart off
patch_package FixGerman "Patch Notes 1.0"
sed -i 's/VERSION:1.1/VERSION:1.3\r\nPATCHINFO:Behebt den Druckfehler./; s#</PROGRAMINFO>#</PROGRAMINFO>\r\n<GUI>\r\nUSELANGUAGE:GERMAN\r\n</GUI>\r\n<MISCELLANEOUS>\r\nREBOOT:1\r\n</MISCELLANEOUS>#' \
  "$WINEPREFIX/drive_c/FixGerman/ZEBset.dat"
printf 'Notes, version 1.3.\r\n' >"$WINEPREFIX/drive_c/FixGerman/notes.txt"
e2e_start FixGerman
if await "Notes Fix 1.3"; then
  window_has "German" "Notes Fix 1.3" $'\tBeschreibung\tvisible'
  window_has "German" "Notes Fix 1.3" $'\tBehebt den Druckfehler.\tvisible'
  window_has "German" "Notes Fix 1.3" $'\tButton\tAbbrechen\tvisible'
  shot patch-found-german
  act "Weiter" click "Notes Fix 1.3" "Weiter ->"
  if await Hinweis; then
    shot patch-success-restart
    ui text Hinweis "@Static:1"
    [[ "$out" == "Der Patch wurde erfolgreich installiert."* ]] || fail "the German notice reads '$out'"
    act "put the restart off" check Hinweis "Jetzt nicht neu starten - ich starte den Computer später neu" on
    act "German notice OK" click Hinweis OK
  fi
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "the German patch: exit code $exit_code"
grep -q 'version 1.3' "$linux_folder/notes.txt" 2>/dev/null || fail "the German patch did not replace notes.txt"

# --- a patch for a program that is not there
patch_package FixNothing "Missing Notes 2.0"
e2e_start FixNothing
if await "$patch_window"; then
  window_has "nothing" "$patch_window" $'\tNothing found to update/patch.\tvisible'
  window_lacks "nothing" "$patch_window" "Next ->"
  shot patch-not-found
  act "close the window" close "$patch_window"
fi
e2e_wait
[ "$exit_code" = 0 ] || fail "the patch with nothing to patch: exit code $exit_code"

# --- very silently, the same tells its caller why in the error-return file
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
rm -f "$temp/zebreturnerror.dat"
e2e_start FixNothing /VERYSILENT
e2e_wait
[ "$exit_code" = 0 ] || fail "the very silent patch with nothing to patch: exit code $exit_code"
if [ -f "$temp/zebreturnerror.dat" ]; then
  [ "$(cat "$temp/zebreturnerror.dat")" = "Nothing found to update/patch."$'\r' ] ||
    fail "the error-return file reads '$(cat "$temp/zebreturnerror.dat")'"
else
  fail "the very silent patch with nothing to patch left no error-return file"
fi

e2e_finish
