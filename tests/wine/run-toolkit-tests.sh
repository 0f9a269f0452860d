#!/usr/bin/env bash
# Tests the form toolkit's win32 backend under Wine: its test program, then
# the demo program end to end, driven by uidriver the way a user would (the
# splash fades and goes, the main window is read, typed into, ticked,
# clicked and closed, a modal notice comes and goes), with the demo's own
# account of the events it saw compared at the end.
#
# Run by scripts/wine-tests.sh, or alone: it then sets up its own Wine prefix
# and display. BUILD_DIR names the win64 build (default build/win64), which
# must hold the targets toolkit_win32_tests, toolkit_demo and uidriver.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$script")/../.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$@"; fi

build=${BUILD_DIR:-build/win64}/tests/wine
tests=$build/toolkit/toolkit_win32_tests.exe
demo=$build/toolkit/toolkit_demo.exe
uidriver=$build/uidriver/uidriver.exe
for program in "$tests" "$demo" "$uidriver"; do
  if [ ! -f "$program" ]; then
    echo "no $program: build the targets toolkit_win32_tests, toolkit_demo and uidriver first"
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/toolkit-tests.XXXXXX")
own_wine=
if [ -z "${ZEB_WINE_READY:-}" ]; then
  # Sourced without -e: a step of its set-up may give a harmless non-zero code.
  set +e
  source scripts/wine-env.sh
  set -e
  own_wine=1
fi
demo_job=
cleanup() {
  if [ -n "$demo_job" ]; then kill "$demo_job" 2>/dev/null || true; fi
  rm -rf "$work"
  if [ -n "$own_wine" ]; then zeb_wine_stop; fi
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# ui WHAT ARGS...: uidriver ARGS must succeed; its output is in $out.
ui() {
  local what=$1
  shift
  local rc=0
  wine "$uidriver" "$@" >"$work/out" 2>"$work/err" || rc=$?
  out=$(tr -d '\r' <"$work/out")
  [ "$rc" = 0 ] || fail "$what: uidriver $*: exit code $rc: $(tr -d '\r' <"$work/err")"
}

# has WHAT PATTERN: some line of the last output matches PATTERN (Perl).
has() {
  grep -Pq -- "$2" <<<"$out" || fail "$1: no line matches '$2' in
$out"
}

echo "== the test program"
wine "$tests" --gtest_brief=1 || fail "toolkit_win32_tests"

echo "== the demo, driven by uidriver"
wine "$demo" >"$work/demo.out" 2>/dev/null &
demo_job=$!
main="Toolkit Demo"
ui "the main window follows the splash" wait-window "$main"
ui "the main window's controls" list "$main"
tab=$'\t'
has "the title label" "^#\d+${tab}Static${tab}Welcome to the toolkit demo${tab}visible${tab}enabled"
has "the text box" "^#\d+${tab}Edit${tab}C:\\\\\\\\Program Files\\\\\\\\Demo${tab}visible"
has "the ticked box" "^#\d+${tab}Button${tab}Link on &Desktop${tab}visible${tab}enabled${tab}checked"
has "the chosen option" "^#\d+${tab}Button${tab}I do not agree${tab}visible${tab}enabled${tab}checked"
has "the list" "items=first\|second\|third"
has "the default button" "^#\d+${tab}Button${tab}Show &notice${tab}visible${tab}enabled"
ui "typing a folder" type "$main" "~C:" 'D:\Tools'
ui "clearing the box" check "$main" "Link on Desktop" off
ui "choosing an option" check "$main" "I agree" on
ui "choosing a list entry" select "$main" "@ListBox:1" second
ui "Alt+F11 reaches the form" key "$main" Alt+F11
ui "showing the notice" click "$main" "Show notice"
ui "the notice shows" wait-window "Notice"
ui "the notice's text" text "Notice" "~The folder"
has "the notice tells what the main window held" "^The folder D:\\\\Tools will be used\. Box clear, agreed, list entry 1\.$"
ui "pressing OK" click "Notice" "OK"
ui "the notice goes" wait-gone "Notice"
ui "closing the main window" close "$main"
ui "the main window goes" wait-gone "$main"
code=0
wait "$demo_job" || code=$?
demo_job=
[ "$code" = 0 ] || fail "the demo ended with exit code $code"

# Activation follows the window manager's timing: it is checked on its own,
# and the other events in their order.
expected="splash done
main load
change txtFolder: D:\\Tools
click chkDesktop
click optAgree
click lstItems
key Alt+F11
click cmdNotice
notice: The folder D:\\Tools will be used. Box clear, agreed, list entry 1.
notice ok
notice query-unload 1
notice returned
main query-unload 0"
events=$(tr -d '\r' <"$work/demo.out")
grep -qx "main activate" <<<"$events" || fail "the main window was never activated"
actual=$(grep -vx "main activate" <<<"$events")
[ "$actual" = "$expected" ] || fail "the demo's events: expected
$expected
got
$actual"

if [ "$failures" != 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "toolkit tests passed"
