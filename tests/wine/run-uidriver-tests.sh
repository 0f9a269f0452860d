#!/usr/bin/env bash
# Tests uidriver, the tool the end-to-end tests drive real windows with,
# against a small fixture window under Wine: each command's output, exit
# code and failure line, and what the fixture saw happen to it.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64), which
# must hold the uidriver and uidriver_fixture targets.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
# Arguments with non-ASCII letters reach Windows programs through the locale.
export LC_ALL=C.UTF-8
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a bash "$script" "$@"; fi

bin=${BUILD_DIR:-build/win64}/tests/wine/uidriver
uidriver=$bin/uidriver.exe
fixture=$bin/uidriver_fixture.exe
if [ ! -f "$uidriver" ] || [ ! -f "$fixture" ]; then
  echo "no $uidriver or $fixture: build the targets uidriver and uidriver_fixture first"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/uidriver-tests.XXXXXX")
own_wine=
if [ -z "${ZEB_WINE_READY:-}" ]; then
  # Sourced without -e: a step of its set-up may give a harmless non-zero code.
  set +e
  source scripts/wine-env.sh
  set -e
  own_wine=1
fi
fixture_job=
cleanup() {
  if [ -n "$fixture_job" ]; then kill "$fixture_job" 2>/dev/null || true; fi
  rm -rf "$work"
  if [ -n "$own_wine" ]; then zeb_wine_stop; fi
}
trap cleanup EXIT

caption='Test Fixture Ü'
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# ui ARGS...: runs uidriver; sets rc, out and err (CRs dropped).
ui() {
  rc=0
  wine "$uidriver" "$@" >"$work/out" 2>"$work/err" || rc=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}

# ok WHAT ARGS...: uidriver ARGS must succeed.
ok() {
  local what=$1
  shift
  ui "$@"
  # uidriver says why whenever it fails; a failure without a word came from
  # the Wine start of the program, seen once in a loaded shared prefix: one
  # more try.
  if [ "$rc" != 0 ] && [ -z "$err" ]; then
    echo "note: $what: exit code $rc without a message; trying once more"
    ui "$@"
  fi
  [ "$rc" = 0 ] || fail "$what: exit code $rc: $err"
}

# fails WHAT PATTERN ARGS...: uidriver ARGS must fail with exit code 1 and
# one line on stderr that matches PATTERN (extended regular expression).
fails() {
  local what=$1 pattern=$2
  shift 2
  ui "$@"
  if [ "$rc" != 1 ]; then
    fail "$what: exit code $rc, not 1 (stdout: $out)"
    return
  fi
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$what: more than one line on stderr: $err"
  grep -Eq -- "$pattern" <<<"$err" || fail "$what: stderr '$err' lacks '$pattern'"
}

# same WHAT EXPECTED ACTUAL
same() {
  [ "$2" = "$3" ] || fail "$1: expected
$2
got
$3"
}

# has WHAT PATTERN: some line of the last stdout matches PATTERN (Perl).
has() {
  grep -Pq -- "$2" <<<"$out" || fail "$1: no line matches '$2' in
$out"
}

# row FIELDS...: one tab-separated line.
row() {
  local IFS=$'\t'
  echo "$*"
}

# start_fixture NAME: starts the fixture with a fresh report and waits for it.
# A fixture that ended before showing its window never ran its own code (it
# reports "ready" first): Wine could not start it. That is told with what
# Wine printed, and the fixture is started once more.
start_fixture() {
  report=$work/report.$1
  local attempt code
  for attempt in 1 2; do
    : >"$report"
    wine "$fixture" "$(winepath -w "$report")" 2>"$work/fixture.err" &
    fixture_job=$!
    ui wait-window "$caption"
    [ "$rc" = 0 ] && return
    if kill -0 "$fixture_job" 2>/dev/null || grep -qx ready "$report"; then break; fi
    code=0
    wait "$fixture_job" || code=$?
    fixture_job=
    echo "note: Wine did not start the fixture (attempt $attempt, exit code $code); it printed:"
    tail -n 20 "$work/fixture.err" | tr -d '\r' | sed 's/^/  /'
  done
  fail "the fixture shows: exit code $rc: $err"
}

# reported LINE: the fixture reports LINE. It acts in its own time (clicks
# and keys are posted), so this looks again for up to 10 seconds.
reported() {
  local tries=0
  until grep -qxF -- "$1" "$report"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ]; then
      fail "the fixture did not report '$1'; it reported: $(tr '\n' ';' <"$report")"
      return
    fi
    sleep 0.1
  done
}

# finish_fixture CODE: the fixture's window goes and it ends with exit code CODE.
finish_fixture() {
  ok "the fixture's window goes" wait-gone "$caption"
  if [ "$rc" != 0 ]; then kill "$fixture_job" 2>/dev/null || true; fi
  local code=0
  wait "$fixture_job" || code=$?
  fixture_job=
  same "fixture exit code" "$1" "$code"
}

echo "== command line"
ok "help" help
has "the usage names the key method" 'SendInput'
fails "no command" 'no command' 
fails "unknown command" 'unknown command "frobnicate"' frobnicate
fails "too few arguments" 'wrong number of arguments for click' click "$caption"
fails "bad timeout" '--timeout needs a number of seconds' --timeout soon list

echo "== finding windows"
start_fixture windows
has "wait-window prints handle, class, caption and rectangle" \
  '^0x[0-9A-F]{8,16}\tUidriverFixtureForm\tTest Fixture Ü\t-?\d+,-?\d+,300,270$'
ok "a caption part matches without regard to case" wait-window '~fixture ü'
ok "list windows" list
has "list shows caption, class, pid, rectangle" '^Test Fixture Ü\tUidriverFixtureForm\t\d+\t-?\d+,-?\d+,300,270$'
fails "a caption without ~ matches exactly" \
  '^uidriver: no visible window "Test Fixture" after 0.3 s; windows: .*"Test Fixture Ü" \(UidriverFixtureForm\)' \
  --timeout 0.3 wait-window 'Test Fixture'
fails "a missing window, for a control command" 'no visible window "~No Such Window" after 0.3 s' \
  --timeout 0.3 click '~No Such Window' OK
fails "wait-gone while the window shows" 'window "~FIXTURE" still shows after 0.3 s' \
  --timeout 0.3 wait-gone '~FIXTURE'
ok "text of a window" text '~fixture'
same "text of a window is its caption" "$caption" "$out"

echo "== listing controls"
ok "list controls" list "$caption"
same "controls in Z-order: id, class, text, visible, enabled, checked, items" "$(
  row '#100' Static '&Name:' visible enabled -
  row '#101' Edit '' visible enabled -
  row '#102' Button '&Accept the terms' visible enabled unchecked
  row '#103' ListBox '' visible enabled - 'selected=' 'items=Alpha|Beta|Gamma \| Delta'
  row '#104' ComboBox '' visible enabled - 'selected=' 'items=Red|Green|Blue'
  row '#105' Button '&Typical' visible enabled checked
  row '#106' Button '&Custom' visible enabled unchecked
  row '#107' Button 'As&k...' visible enabled -
  row '#108' Button '&Later' visible disabled -
  row '#109' Button 'OK' hidden enabled -
  row '#1' Button 'OK' visible enabled -
  row '#2' Button 'Cancel' visible enabled -
)" "$(printf '%s\n' "$out" | cut -f1-6,8-)"
has "rectangles are in client coordinates" $'^#101\t.*\t80,10,200,22$'
has "hidden controls have their rectangle too" $'^#109\t.*\t190,170,80,24$'

echo "== naming controls"
# control argument -> the text of the control it names
while IFS='>' read -r control text; do
  ok "text of $control" text "$caption" "$control"
  same "control $control" "$text" "$out"
done <<'CASES'
#100>&Name:
@button:3>&Custom
@Static:1>&Name:
Accept the terms>&Accept the terms
&Accept the terms>&Accept the terms
~ACCEPT>&Accept the terms
As&k...>As&k...
Ask...>As&k...
CASES
fails "an unknown id" \
  '^uidriver: no control "#999" in window "Test Fixture Ü" after 0.3 s; controls: #100 Static "&Name:", #101 Edit "", ' \
  --timeout 0.3 text "$caption" '#999'
fails "a class index past the last" 'no control "@Button:9"' --timeout 0.3 text "$caption" '@Button:9'
fails "a text without ~ matches exactly" 'no control "Accept"' --timeout 0.3 text "$caption" Accept

echo "== acting on controls"
typed='Grüße, "quoted" \ text'
ok "type" type "$caption" '#101' "$typed"
reported "edit $typed"
ok "text of an edit box" text "$caption" '#101'
same "typed text" "$typed" "$out"
ok "check on" check "$caption" '~accept' on
reported "check on"
ok "check on again does not click" check "$caption" '~accept' on
ok "check off" check "$caption" '~accept' off
reported "check off"
same "clicks on the check box" 1 "$(grep -cx 'check on' "$report")"
ok "click an option button" click "$caption" Custom
reported "option Custom"
ok "select a list item" select "$caption" '@ListBox:1' Beta
reported "list Beta"
ok "select a list item by a part" select "$caption" '#103' '~DELTA'
reported "list Gamma | Delta"
ok "select a combo box item" select "$caption" '#104' '~gre'
reported "combo Green"
ok "text of a list box is its selection" text "$caption" '#103'
same "list box selection" 'Gamma | Delta' "$out"
ok "list after the changes" list "$caption"
has "the edit box's text, escaped" $'^#101\tEdit\tGrüße, "quoted" \\\\\\\\ text\t'
has "the check box is off" $'^#102\t.*\tunchecked\t'
has "the chosen option is checked" $'^#106\t.*\tchecked\t'
has "the other option is not" $'^#105\t.*\tunchecked\t'
has "the list selection" $'^#103\t.*\tselected=Gamma \\\\\\| Delta\titems='
has "the combo selection" $'^#104\tComboBox\tGreen\t.*\tselected=Green\t'
fails "type into a check box" 'control "~accept" in window "Test Fixture Ü" is not an edit box' \
  type "$caption" '~accept' x
fails "check a push button" 'is not a check box' check "$caption" OK on
fails "check to a state that is not on or off" 'check wants on or off, not "maybe"' \
  check "$caption" '~accept' maybe
fails "select a missing item" 'has no item "Zeta"; items: "Alpha" "Beta" "Gamma \| Delta"' \
  select "$caption" '#103' Zeta
fails "select in an edit box" 'is not a list box' select "$caption" '#101' Beta
fails "click a disabled button" 'control "Later" in window "Test Fixture Ü" is disabled after 0.3 s' \
  --timeout 0.3 click "$caption" Later
fails "click a hidden button" 'control "#109" in window "Test Fixture Ü" is hidden after 0.3 s' \
  --timeout 0.3 click "$caption" '#109'

echo "== modal windows"
ok "click a button that opens a message box" click "$caption" 'Ask...'
ok "the message box shows" wait-window 'Fixture Question'
ok "list the message box" list 'Fixture Question'
has "the message box has its Yes button" $'^#6\tButton\t&Yes\tvisible\tenabled\t'
ok "answer the message box" click 'Fixture Question' Yes
ok "the message box goes" wait-gone 'Fixture Question'
reported "ask yes"
ok "click OK, which a hidden OK button precedes" click "$caption" OK
reported "button OK"
finish_fixture 10
grep -q '^clicked control' "$report" && fail "a disabled or hidden button was clicked: $(cat "$report")"

echo "== keys"
start_fixture keys
ok "Tab then Space" key "$caption" Tab Space
reported "check on"
ok "Alt+F12" key "$caption" Alt+F12
reported "key Alt+F12"
ok "alt+f11" key "$caption" alt+f11
reported "key Alt+F11"
ok "F5" key "$caption" F5
reported "key F5"
fails "an unknown key" 'unknown key "Alt\+Foo"; keys: Enter Escape Tab' key "$caption" Alt+Foo
ok "Enter presses the default button" key "$caption" Enter
reported "button OK"
finish_fixture 10

start_fixture escape
ok "Escape" key '~fixture' Escape
reported "button Cancel"
finish_fixture 20

echo "== processes"
report=$work/report.started
: >"$report"
ok "start" start "$(winepath -w "$fixture")" "$(winepath -w "$report")"
pid=$out
[[ $pid =~ ^[0-9]+$ ]] || fail "start prints a process id, not '$pid'"
ok "the started fixture shows" wait-window "$caption"
ok "list windows" list
has "the window belongs to the started process" "^Test Fixture Ü\tUidriverFixtureForm\t$pid\t"
fails "wait-exit while it runs" "process \"$pid\" still runs after 0.3 s" --timeout 0.3 wait-exit "$pid"
fails "wait-exit by image name while it runs" 'process "UIDRIVER_FIXTURE.EXE" still runs after 0.3 s' \
  --timeout 0.3 wait-exit UIDRIVER_FIXTURE.EXE
fails "wait-exit for no such program" 'no running process named "no-such-program.exe"' \
  wait-exit no-such-program.exe
ok "close" close "$caption"
reported "close"
ok "the closed window goes" wait-gone "$caption"

# The exit code of a started program that ended before anyone asked for it
# (a fresh start: the waits above have already released the first one).
: >"$report"
ok "start again" start "$(winepath -w "$fixture")" "$(winepath -w "$report")"
pid=$out
ok "the fixture shows again" wait-window "$caption"
ok "close again" close "$caption"
ok "the window goes again" wait-gone "$caption"
ok "wait-exit after the program ended" wait-exit "$pid"
same "exit code of the closed fixture" 30 "$out"

if [ "$failures" != 0 ]; then
  echo "uidriver: $failures checks failed"
  exit 1
fi
echo "uidriver: all checks passed"
