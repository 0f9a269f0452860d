#!/usr/bin/env bash
# Runs the tests of the Windows backend of the platform layer (the x64 test
# program) under Wine. Uses the prefix of scripts/wine-tests.sh when run from
# there, else a fresh one of its own. The test program may be named as the
# first argument; the default is the one of build/win64.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$top/build/win64/tests/wine/platform_win32_tests.exe}
if [ ! -f "$program" ]; then
  echo "no test program at $program: build the win64 preset first" >&2
  exit 1
fi

own_prefix=
if [ -z "${ZEB_WINE_READY:-}" ]; then
  own_prefix=1
  if [ -f "$top/scripts/wine-env.sh" ]; then
    source "$top/scripts/wine-env.sh"
  else
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zeb-wine.XXXXXX")
    export WINEPREFIX
    wine wineboot -i >/dev/null 2>&1 || true
    wineserver -w  # the server wineboot started, gone
    wineserver -p
    zeb_wine_stop() { wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
  fi
fi
[ -n "$own_prefix" ] && trap zeb_wine_stop EXIT

# Every 64-bit Windows has the 32-bit System folder, which the tests of
# redirection use. A 64-bit-only Wine leaves it out of a prefix whose
# wineserver was started before wineboot.
mkdir -p "$WINEPREFIX/drive_c/windows/syswow64"

# The program's exit code is gtest's: non-zero when a test failed.
wine "$program" --gtest_brief=1
