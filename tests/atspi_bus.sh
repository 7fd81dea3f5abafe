#!/usr/bin/env bash
# A desktop for a walk over the accessibility bus: a session bus of its own (whose
# accessibility bus at-spi-bus-launcher starts on the first call), an X server (Xvfb)
# with a window manager (openbox) so that focus and activation are real; then the
# command, inside all of it, whose status it returns. KWIEK_ATSPI_SCHIRM: the screen
# (1024x768x24 unless told).
#   atspi_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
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
  KWIEK_ATSPI_BUS=1 XDG_RUNTIME_DIR=$laufzeit dbus-run-session -- bash "$0" "$@" || status=$?
  exit $status
fi

laufzeit=$XDG_RUNTIME_DIR
xvfb= openbox=
trap 'kill $openbox $xvfb 2>/dev/null || true; wait 2>/dev/null || true' EXIT

source "$hier/xvfb.sh"
xvfb_starten "${KWIEK_ATSPI_SCHIRM:-1024x768x24}" "$laufzeit/xvfb.log" || { echo "no Xvfb could start"; cat "$laufzeit/xvfb.log"; exit 1; }
openbox >"$laufzeit/openbox.log" 2>&1 &
openbox=$!
# The window manager's own window on the screen before the program's first one.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
status=0
"$@" || status=$?
exit $status
