#!/bin/sh
# Rebuilds the PE files in tests/fixtures/version/ from their sources there.
# The binaries are committed, so the tests never need mingw-w64; run this
# only after changing a source. Needs mingw-w64 (gcc and windres) for both
# targets.
#
#   english-x64.exe        PE32+, english.rc
#   two-languages-x86.exe  PE32,  two-languages.rc
#   no-version-x86.exe     PE32,  no-version.rc (resources, none of them RT_VERSION)
#   registering-x86.dll    PE32 library exporting DllRegisterServer and
#                          DllUnregisterServer, registering.c
set -eu

fixtures="$(cd "$(dirname "$0")/../tests/fixtures/version" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# build <x86_64|i686> <resource script> <output>
build() {
  prefix="$1-w64-mingw32"
  entry=Start
  [ "$1" = i686 ] && entry=_Start  # 32-bit symbols carry a leading underscore
  "$prefix-windres" --codepage=65001 -O coff "$fixtures/$2" -o "$work/resources.o"
  # No C runtime, no unwind tables, no time stamp: small and reproducible.
  "$prefix-gcc-posix" -Os -s -nostdlib -fno-asynchronous-unwind-tables \
    -Wl,-e,"$entry" -Wl,--no-insert-timestamp \
    "$fixtures/app.c" "$work/resources.o" -o "$fixtures/$3"
}

build x86_64 english.rc english-x64.exe
build i686 two-languages.rc two-languages-x86.exe
build i686 no-version.rc no-version-x86.exe
i686-w64-mingw32-gcc-posix -shared -Os -s -nostdlib -fno-asynchronous-unwind-tables \
  -Wl,-e,_Start -Wl,--kill-at -Wl,--no-insert-timestamp \
  "$fixtures/registering.c" -o "$fixtures/registering-x86.dll"
ls -l "$fixtures"/*.exe "$fixtures"/*.dll
