#!/usr/bin/env bash
# Runs the contract tests of the platform layer (the x64 test program of the
# Windows backend) under Wine: the same tests the host build runs on the
# simulated computer. Uses the prefix of scripts/wine-tests.sh when run from
# there, else a fresh one of its own. The test program may be named as the
# first argument (the default is the one of BUILD_DIR, build/win64); the
# arguments after it go to the program (--gtest_filter=...).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-build/win64}
[[ "$build" = /* ]] || build=$top/$build
program=$build/tests/contract/platform_contract_tests.exe
if [[ "${1:-}" == *.exe ]]; then
  program=$1
  shift
fi
if [ ! -f "$program" ]; then
  echo "no test program at $program: build the win64 preset first" >&2
  exit 1
fi

if [ -z "${ZEB_WINE_READY:-}" ]; then
  source "$top/scripts/wine-env.sh"
  trap zeb_wine_stop EXIT
fi

# The program's exit code is gtest's: non-zero when a test failed.
wine "$program" --gtest_brief=1 "$@"
