# Sourced by the scripts that run Windows programs under Wine. Gives the run a
# fresh Wine prefix, quiet Wine (no debug output, no Mono or Gecko prompts)
# and a persistent wineserver for speed. Call zeb_wine_stop when done.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ -z "${ZEB_WINE_READY:-}" ]; then
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zeb-wine.XXXXXX")
  export WINEPREFIX
  # The prefix is made first (with its 32-bit System folder), then the server
  # that wineboot started is let go and a persistent one takes its place.
  wine wineboot -i >/dev/null 2>&1 || true
  # Windows not managed by an X window manager: there is none under Xvfb,
  # and waiting for one costs seconds whenever a window hides.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  timeout 60 wineserver -w || true
  wineserver -p || true
  export ZEB_WINE_READY=1
fi

zeb_wine_stop() {
  wineserver -k 2>/dev/null || true
  [ -n "${WINEPREFIX:-}" ] && rm -rf "$WINEPREFIX"
  unset ZEB_WINE_READY
}

# The C: drive of the prefix, as a Linux path.
zeb_wine_c() { echo "$WINEPREFIX/drive_c"; }
