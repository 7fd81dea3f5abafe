#!/usr/bin/env bash
# The program on the accessibility bus: a session bus of its own, an X server
# (Xvfb) with a window manager (openbox) so that focus and activation are real
# (tests/atspi_bus.sh), and Qt's AT-SPI bridge switched on; then tests/atspi_gang.py walks both
# windows by keyboard and checks what a screen reader is told, once in German
# and once in English.
#   atspi.sh PROGRAM
set -euo pipefail
programm=$1
hier=$(cd "$(dirname "$0")" && pwd)

if [ -z "${KWIEK_ATSPI_BUS:-}" ]; then
  exec bash "$hier/atspi_bus.sh" bash "$0" "$programm"
fi
laufzeit=$XDG_RUNTIME_DIR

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
