# Sourced by the end-to-end runners: a Wine prefix and display, the UI
# automation tool, and starting Setup.exe on a package.
#
#   source tests/wine/lib.sh        (from the repository's top folder)
#   e2e_package NAME                a fresh package folder C:\NAME (echoes its Linux path)
#   e2e_start FOLDER [ARGS...]      starts Setup.exe in C:\FOLDER in the background
#   e2e_wait                        waits for it; sets exit_code
#   e2e_notice WHAT CAPTION PATTERN the notice shows a text matching PATTERN
#                                   (a shell pattern); OK is pressed
#   e2e_notice_ends WHAT CAPTION PATTERN
#                                   e2e_notice; OK ends the run with 0
#   e2e_wizard_ends WHAT CAPTION    the wizard appears (CAPTION, or ~PART of
#                                   it); its close box ends the run with 0
#   ui ARGS...                      runs uidriver; sets rc, out, err (its
#                                   waits give up after E2E_UI_TIMEOUT
#                                   seconds, default 10)
#   fail MESSAGE                    counts a failure
#   await CAPTION                   waits for a window; x, y, w, h give its place
#   shot NAME                       a picture of that window in $shots
#   act WHAT ARGS...                a uidriver command that must succeed
#   e2e_snapshot NAME [EXCLUDE]     the Software keys of both roots and drive
#                                   C's files, as text in $e2e_work/NAME-*.txt
#   e2e_finish                      exits non-zero when anything failed

export LC_ALL=C.UTF-8
E2E_BUILD=${BUILD_DIR:-build/win64}
E2E_SETUP=$E2E_BUILD/src/apps/setup/Setup.exe
E2E_UIDRIVER=$E2E_BUILD/tests/wine/uidriver/uidriver.exe
for program in "$E2E_SETUP" "$E2E_UIDRIVER"; do
  [ -f "$program" ] || { echo "no $program: build the win64 preset first"; exit 1; }
done

e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/zeb-e2e.XXXXXX")
e2e_own_wine=
if [ -z "${ZEB_WINE_READY:-}" ]; then
  source scripts/wine-env.sh
  e2e_own_wine=1
fi
e2e_job=
e2e_failures=0

e2e_cleanup() {
  if [ -n "$e2e_job" ]; then kill "$e2e_job" 2>/dev/null || true; fi
  rm -rf "$e2e_work"
  if [ -n "$e2e_own_wine" ]; then zeb_wine_stop; fi
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*"
  e2e_failures=$((e2e_failures + 1))
}

ui() {
  rc=0
  wine "$E2E_UIDRIVER" ${E2E_UI_TIMEOUT:+--timeout "$E2E_UI_TIMEOUT"} "$@" \
    >"$e2e_work/out" 2>"$e2e_work/err" || rc=$?
  out=$(tr -d '\r' <"$e2e_work/out")
  err=$(tr -d '\r' <"$e2e_work/err")
}

# Pictures of windows: build/screenshots, or where SCREENSHOT_DIR says.
shots=${SCREENSHOT_DIR:-build/screenshots}

# await CAPTION: waits for the window; x, y, w, h give its place.
await() {
  ui wait-window "$1"
  if [ "$rc" != 0 ]; then
    fail "no window '$1': $err"
    return 1
  fi
  IFS=, read -r x y w h <<<"$(printf '%s\n' "$out" | awk -F'\t' '{print $NF}')"
}

# shot NAME: a picture of the window last waited for, once it has painted.
shot() {
  sleep 0.7
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1.png"
}

# act WHAT ARGS...: a uidriver command that must succeed.
act() {
  local what=$1
  shift
  ui "$@"
  [ "$rc" = 0 ] || fail "$what: uidriver $*: $err"
}

# e2e_snapshot NAME [EXCLUDE]: HKLM\Software and HKCU\Software as text
# (without Wine's own keys, which change by themselves) in
# $e2e_work/NAME-HKLM.txt and NAME-HKCU.txt, and drive C's files (without
# the windows folder and the lines matching the extended pattern EXCLUDE) in
# $e2e_work/NAME-files.txt.
e2e_snapshot() {
  local root
  for root in HKLM HKCU; do
    wine reg export "$root\\Software" "$e2e_work/$1-$root.reg" /y >/dev/null 2>&1 ||
      fail "no export of $root\\Software"
    iconv -f UTF-16LE -t UTF-8 "$e2e_work/$1-$root.reg" | tr -d '\r' |
      awk '/^\[/ { wine = index($0, "\\Software\\Wine") > 0 } !wine' >"$e2e_work/$1-$root.txt"
  done
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort |
    grep -Ev "${2:-^$}") >"$e2e_work/$1-files.txt" || true
}

e2e_package() {
  local folder="$WINEPREFIX/drive_c/$1"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$E2E_SETUP" "$folder/Setup.exe"
  echo "$folder"
}

e2e_start() {
  local folder=$1
  shift
  (cd "$WINEPREFIX/drive_c/$folder" && exec wine Setup.exe "$@") &
  e2e_job=$!
}

e2e_wait() {
  exit_code=0
  wait "$e2e_job" || exit_code=$?
  e2e_job=
}

e2e_notice() {
  local what=$1 caption=$2 pattern=$3
  ui wait-window "$caption"
  [ "$rc" = 0 ] || fail "$what: no notice: $err"
  ui text "$caption" "@Static:1"
  # shellcheck disable=SC2053
  [[ "$out" == $pattern ]] || fail "$what: the notice reads '$out'"
  ui click "$caption" OK
}

e2e_notice_ends() {
  local what=$1
  e2e_notice "$@"
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$what: exit code $exit_code"
}

e2e_wizard_ends() {
  local what=$1 caption=$2
  ui wait-window "$caption"
  [ "$rc" = 0 ] || fail "$what: no wizard: $err"
  local shown
  shown=$(printf '%s\n' "$out" | awk -F'\t' '{print $3}')
  ui close "$shown"
  e2e_wait
  [ "$exit_code" = 0 ] || fail "$what: exit code $exit_code"
}

e2e_finish() {
  if [ "$e2e_failures" -gt 0 ]; then
    echo "$e2e_failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
