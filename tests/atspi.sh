#!/usr/bin/env bash
# The program on the accessibility bus: a session bus of its own, an X server
# (Xvfb) with a window manager (openbox) so that focus and activation are real,
# and Qt's AT-SPI bridge switched on; then tests/atspi_gang.py walks both
# windows by keyboard and checks what a screen reader is told, once in German
# and once in English.
#   atspi.sh PROGRAM
set -euo pipefail
programm=$1
hier=$(cd "$(dirname "$0")" && pwd)

# A runtime directory of its own, made before the session bus starts: the bus hands it
# to the accessibility bus it starts, whose socket goes there. Without it the socket
# would be ~/.cache/at-spi/bus, one for every walk running at once, and the last to
# start would take it from the others.
if [ -z "${KWIEK_ATSPI_BUS:-}" ]; then
  laufzeit=$(mktemp -d)
  chmod 700 "$laufzeit"
  trap 'rm -rf "$laufzeit"' EXIT
  status=0
  KWIEK_ATSPI_BUS=1 XDG_RUNTIME_DIR=$laufzeit dbus-run-session -- bash "$0" "$programm" || status=$?
  exit $status
fi

laufzeit=$XDG_RUNTIME_DIR
xvfb= openbox=
trap 'kill $openbox $xvfb 2>/dev/null || true; wait 2>/dev/null || true' EXIT

source "$hier/xvfb.sh"
xvfb_starten 1024x768x24 "$laufzeit/xvfb.log" || { echo "no Xvfb could start"; cat "$laufzeit/xvfb.log"; exit 1; }
openbox >"$laufzeit/openbox.log" 2>&1 &
openbox=$!
sleep 0.5

# Under the sanitizers: full stacks, which the suppressions of Qt's own allocations need
# (Qt keeps no frame pointers), and the accessibility bridge's own rule beside the others.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
  cat "${BASH_REMATCH[2]}" "$hier/lsan-atspi.supp" >"$laufzeit/lsan.supp"
  export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$laufzeit/lsan.supp"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
# Debian's python3, whose modules hold pyatspi and GObject's bindings.
status=0
for sprache in de en; do
  /usr/bin/python3 "$hier/atspi_gang.py" "$programm" "$sprache" || status=1
done
exit $status
