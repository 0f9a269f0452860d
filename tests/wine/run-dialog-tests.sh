#!/usr/bin/env bash
# The message dialogs on real windows under Wine: the test tool "dialogs"
# shows each one with sample texts; uidriver reads its texts and buttons and
# answers it the way a user would; the tool prints the answer it got. A
# picture of every dialog goes to build/screenshots/<dialog>.png (SCREENSHOT_DIR).
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64), which
# must hold Setup.exe and the targets dialogs and uidriver.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi
source tests/wine/lib.sh

dialogs=$E2E_BUILD/tests/wine/dialogs/dialogs.exe
[ -f "$dialogs" ] || { echo "no $dialogs: build the target dialogs first"; exit 1; }
mkdir -p "$shots"
tab=$'\t'

# dialog_start ARGS...: shows a dialog; the tool runs in the background.
dialog_start() {
  wine "$dialogs" "$@" >"$e2e_work/dialog.out" 2>"$e2e_work/dialog.err" &
  e2e_job=$!
}

# dialog_window WHAT CAPTION: waits for the window and reads its controls
# into $controls; x, y, w, h give its place on the screen.
dialog_window() {
  local what=$1 caption=$2
  ui wait-window "$caption"
  if [ "$rc" != 0 ]; then
    fail "$what: no window '$caption': $err"
    return 1
  fi
  IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
  ui list "$caption"
  controls=$out
}

# shows WHAT PATTERN: a control line matches PATTERN (Perl; fields are
# id, class, text, visible|hidden, enabled|disabled, check state, place).
shows() {
  # A here-string, not a pipe: grep -q may end before printf has written,
  # and with pipefail the pipe would then count as failed.
  grep -Pq -- "$2" <<<"$controls" || fail "$1: no control matches '$2' in
$controls"
}

# lacks WHAT PATTERN: no control line matches PATTERN.
lacks() {
  if grep -Pq -- "$2" <<<"$controls"; then fail "$1: a control matches '$2'"; fi
}

# dialog_ends WHAT EXPECTED: the tool ends with exit code 0 and printed
# exactly EXPECTED.
dialog_ends() {
  local what=$1 expected=$2
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$what: exit code $exit_code"
  local printed
  printed=$(tr -d '\r' <"$e2e_work/dialog.out")
  [ "$printed" = "$expected" ] || fail "$what: expected
$expected
got
$printed"
}

long_failure="Setup error: An error occurred while trying to install.  Most likely the installation files could not be found in the same folder as this setup program."

echo "== Notice1"
dialog_start Notice1 --failure
if dialog_window "failure notice" Notice; then
  shows "failure message" "^#\d+${tab}Static${tab}\Q$long_failure\E${tab}visible"
  shows "log box" "^#\d+${tab}Button${tab}Don't remove Installation LOG file${tab}visible${tab}enabled${tab}unchecked"
  shows "OK" "^#\d+${tab}Button${tab}OK${tab}visible"
  lacks "restart box" "Do not restart now.*${tab}visible"
  shot notice1-failure
  act "OK" click Notice OK
fi
dialog_ends "log box left unticked" "logReadOnly=0"

dialog_start Notice1 --failure
if dialog_window "failure notice, kept log" Notice; then
  act "ticking the log box" check Notice "Don't remove Installation LOG file" on
  act "OK" click Notice OK
fi
dialog_ends "log box ticked" "logReadOnly=1"

dialog_start Notice1 --patch-reboot
if dialog_window "patch notice" Notice; then
  shows "restart box" "^#\d+${tab}Button${tab}Do not restart now - I will restart later${tab}visible${tab}enabled${tab}unchecked"
  lacks "log box" "Don't remove.*${tab}visible"
  shot notice1-restart
  act "OK" click Notice OK
fi
dialog_ends "restart box left unticked" "restart requested: 2
notice=closed"

dialog_start Notice1 --patch-reboot
if dialog_window "patch notice, restart later" Notice; then
  act "ticking the restart box" check Notice "Do not restart now - I will restart later" on
  act "OK" click Notice OK
fi
dialog_ends "restart box ticked" "notice=closed"

echo "== InstSuccess"
success="Install Successful"
dialog_start InstSuccess --open
if dialog_window "success with boxes" "$success"; then
  shows "message" "^#\d+${tab}Static${tab}Sample App 2\.5 has been successfully installed on your computer!${tab}visible"
  shows "open-program box" "^#\d+${tab}Button${tab}Open the Sample App program when you click OK${tab}visible${tab}enabled${tab}checked"
  shows "read-me box" "^#\d+${tab}Button${tab}Open the README file when you click OK${tab}visible${tab}enabled${tab}unchecked"
  shot inst-success
  act "OK" click "$success" OK
fi
dialog_ends "success OK" "finished=1"

dialog_start InstSuccess
if dialog_window "success, nothing to open" "$success"; then
  lacks "no box" "^#\d+${tab}Button${tab}(?!OK${tab}).*${tab}visible"
  [ "$h" -le $((2580 / 15 + 2)) ] || fail "success, nothing to open: $h pixels high"
  shot inst-success-plain
  act "close box" close "$success"
fi
dialog_ends "success closed" "finished=1"

dialog_start InstSuccess --reboot
if dialog_window "success, restart" "$success"; then
  shows "restart text" "^#\d+${tab}Static${tab}Your computer must be restarted.*${tab}visible"
  shows "restart box" "^#\d+${tab}Button${tab}Do not restart now - I will restart later${tab}visible"
  lacks "open-program box" "Open the Sample App.*${tab}visible"
  shot inst-success-restart
  act "OK" click "$success" OK
fi
# OK with the restart box left clear restarts Windows (the tool records it).
dialog_ends "success with restart" "restart requested: 2
finished=1"

echo "== InstallMSG"
dialog_start InstallMSG
if dialog_window "installing window" "Installing Sample App"; then
  shows "message" "^#\d+${tab}Static${tab}Installing Sample App\.  Please wait\.\.\.${tab}visible"
  [ "$h" -le $((1575 / 15 + 2)) ] || fail "installing window without animation: $h pixels high"
  shot install-msg
  act "closing it" close "Installing Sample App"
fi
dialog_ends "installing window" "noAnimation=1
installing=closed"

echo "== InstallQuestion"
dialog_start InstallQuestion --patch
if dialog_window "question" Setup; then
  shows "message" "^#\d+${tab}Static${tab}In order to patch this program, .*\\\\r\\\\n\\\\r\\\\nIt is recommended.*\\\\r\\\\n\\\\r\\\\nDo you want this setup program to close them"
  shows "Yes" "^#\d+${tab}Button${tab}Yes${tab}visible"
  shows "No" "^#\d+${tab}Button${tab}No${tab}visible"
  shot install-question
  act "close box" close Setup
fi
dialog_ends "question closed" "ContinueSelected=0"

dialog_start InstallQuestion
if dialog_window "question, yes" Setup; then
  shows "upgrade" "^#\d+${tab}Static${tab}In order to upgrade this program"
  act "Yes" click Setup Yes
fi
dialog_ends "question answered Yes" "ContinueSelected=1"

dialog_start InstallQuestion --lang 1200
if dialog_window "question in Russian" "Уведомление"; then
  shows "Russian Yes" "^#\d+${tab}Button${tab}Да${tab}visible"
  shot install-question-russian
  act "No" click "Уведомление" "Нет"
fi
dialog_ends "Russian question answered No" "ContinueSelected=0"

echo "== Disclaimer"
disclaimer="Sample App 2.5 Information"
dialog_start Disclaimer
if dialog_window "inline disclaimer" "$disclaimer"; then
  shows "title" "^#\d+${tab}Static${tab}Sample App 2\.5 Information${tab}visible"
  shows "inline text in a label" "^#\d+${tab}Static${tab}By using Sample App you agree that it is a sample\.\\\\r\\\\nIt comes without any warranty\.\\\\r\\\\n${tab}visible"
  lacks "no text box" "^#\d+${tab}Edit${tab}.*${tab}visible"
  shows "statement" "^#\d+${tab}Static${tab}By installing this program, you are stating"
  shows "cancel" "^#\d+${tab}Button${tab}Cancel Setup${tab}visible"
  shows "install" "^#\d+${tab}Button${tab}Install Sample App${tab}visible"
  shot disclaimer
  act "Install" click "$disclaimer" "Install Sample App"
fi
dialog_ends "disclaimer accepted" "disclaimer=install"

disclaimer="Sample Application Suite 2.5 Information"
dialog_start Disclaimer --file --long
if dialog_window "file disclaimer" "$disclaimer"; then
  shows "file in the text box" "^#\d+${tab}Edit${tab}SAMPLE LICENSE\\\\r\\\\n\\\\r\\\\nThis sample program"
  shot disclaimer-file
  act "Cancel Setup" click "$disclaimer" "Cancel Setup"
fi
dialog_ends "disclaimer refused" ""

echo "== CreateDir"
dialog_start CreateDir
if dialog_window "create folder" "Create Folder?"; then
  shows "message" "^#\d+${tab}Static${tab}The folder you selected does not exist\."
  shot create-dir
  act "Yes" click "Create Folder?" Yes
fi
dialog_ends "create folder Yes" "Create=1"

dialog_start CreateDir
if dialog_window "create folder, closed" "Create Folder?"; then
  act "close box" close "Create Folder?"
fi
dialog_ends "create folder closed" "Create=0"

echo "== frmFolderBrowse"
browse="Select Folder"
dialog_start frmFolderBrowse
if dialog_window "folder dialog" "$browse"; then
  shows "proposed folder" "^#\d+${tab}Edit${tab}C:\\\\\\\\Program Files\\\\\\\\Sample App${tab}visible"
  shows "drive list" "^#\d+${tab}ComboBox${tab}.*c:"
  shows "folder tree" "^#\d+${tab}ListBox${tab}.*items=C:\\\\\\\\\|\\s*Program Files"
  lacks "restore hidden" "^#\d+${tab}Button${tab}Restore Defaults${tab}visible"
  shot frm-folder-browse
  act "emptying the text" type "$browse" "@Edit:1" ""
  act "OK" click "$browse" OK
  if dialog_window "no folder" Notice; then
    shows "must select" "^#\d+${tab}Static${tab}You must select a folder\.${tab}visible"
    act "OK" click Notice OK
    act "notice gone" wait-gone Notice
  fi
  act "typing a folder" type "$browse" "@Edit:1" 'C:\windows'
  controls=$(wine "$E2E_UIDRIVER" list "$browse" 2>/dev/null | tr -d '\r')
  shows "restore shown" "^#\d+${tab}Button${tab}Restore Defaults${tab}visible"
  act "OK" click "$browse" OK
fi
dialog_ends "folder chosen" 'ChangeTheFolder=1
Cancelled=0
SelectedFolder=C:\windows'

e2e_finish
