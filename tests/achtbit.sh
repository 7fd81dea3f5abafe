#!/usr/bin/env bash
# The program on an 8-bit (palette) X display and, for comparison, on a 24-bit one,
# both under Xvfb: on the first it says once why it cannot draw and ends with status 1;
# on the second it runs and says nothing.
set -uo pipefail
programm=$1
arbeit=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$arbeit"' EXIT
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR="$arbeit/laufzeit" LANG=C
# The German message is looked for, whatever language the caller's locale asks for.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR LC_ALL LC_MESSAGES LANGUAGE
fehler=0

# lauf DEPTH: starts an Xvfb of that depth, runs the program for at most 4 s; status is
# its exit status, or 124 when it was still running then. Only what it wrote while it ran
# counts: a sanitizer build reports the leaks of system libraries once it has ended.
lauf() {
  local n
  for n in $(seq 40 69); do [ -e "/tmp/.X$n-lock" ] || break; done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 "800x600x$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  "$programm" >"$arbeit/aus" 2>"$arbeit/ende" &
  local prog=$! i
  for i in $(seq 40); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
  if kill -0 $prog 2>/dev/null; then
    cp "$arbeit/ende" "$arbeit/err"
    kill -TERM $prog; wait $prog 2>/dev/null
    status=124
  else
    wait $prog; status=$?
    cp "$arbeit/ende" "$arbeit/err"
  fi
  kill $xvfb; wait $xvfb 2>/dev/null; xvfb=
}

lauf 8
zeilen=$(wc -l <"$arbeit/err")
echo "8 bit: status $status, $zeilen line(s) on stderr:"; cat "$arbeit/err"
[ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1"; fehler=1; }
[ "$zeilen" -eq 1 ] || { echo "FAIL: $zeilen lines, not 1"; fehler=1; }
grep -q '^kwiekreigen: Der Bildschirm hat zu wenige Farben' "$arbeit/err" || { echo "FAIL: not the message"; fehler=1; }

lauf 24
zeilen=$(wc -l <"$arbeit/err")
echo "24 bit: status $status (124: still running after 4 s), $zeilen line(s) on stderr"; cat "$arbeit/err"
[ "$status" -eq 124 ] || { echo "FAIL: the program ended on a 24-bit display"; fehler=1; }
[ "$zeilen" -eq 0 ] || { echo "FAIL: complaints on a 24-bit display"; fehler=1; }
exit $fehler
