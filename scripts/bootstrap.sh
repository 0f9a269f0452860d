#!/usr/bin/env bash
# Installs everything a fresh Debian machine needs to build and test ZEB Setup,
# from Debian's packages only. Returns at once when everything is there.
# With --bench, also what scripts/bench.sh compares with (NSIS) and measures
# with (GNU time).
set -euo pipefail

packages=(
  cmake make g++ libgtest-dev googletest python3
  clang libclang-rt-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64
  xvfb xauth imagemagick liblnk-utils libstb-dev
  fonts-ipafont-gothic
)
[ "${1:-}" != --bench ] || packages+=(nsis time)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# wine64 alone: the i386 architecture is not added (this kernel cannot run
# 32-bit Linux programs), so only the x64 Windows programs run here.
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
