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

if [ -z "${KWIEK_ATSPI_BUS:-}" ]; then
  export KWIEK_ATSPI_BUS=1
  exec dbus-run-session -- bash "$0" "$programm"
fi

laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
export XDG_RUNTIME_DIR=$laufzeit
xvfb= openbox=
trap 'kill $openbox $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$laufzeit"' EXIT

# A free display number: Xvfb refuses one that is taken.
for n in $(seq 70 99); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$laufzeit/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
  kill $xvfb 2>/dev/null || true
  xvfb=
done
[ -n "$xvfb" ] || { echo "no Xvfb could start"; cat "$laufzeit/xvfb.log"; exit 1; }
openbox >"$laufzeit/openbox.log" 2>&1 &
openbox=$!
sleep 0.5

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
# Debian's python3, whose modules hold pyatspi and GObject's bindings.
status=0
for sprache in de en; do
  /usr/bin/python3 "$hier/atspi_gang.py" "$programm" "$sprache" || status=1
done
exit $status
