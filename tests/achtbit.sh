#!/usr/bin/env bash
# The program on an 8-bit (palette) X display and, for comparison, on a 24-bit one,
# both under Xvfb: on the first it says once why it cannot draw and ends with status 1,
# in the terminal's character set (ASCII in the C locale, where Qt itself would rather
# have UTF-8 and says so unless the program has chosen it); on the second it runs and
# says nothing.
set -uo pipefail
programm=$1
source "$(dirname "$0")/xvfb.sh"
arbeit=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$arbeit"' EXIT
mkdir -m 700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR="$arbeit/laufzeit" LANG=C
# The German message is looked for, whatever language the caller's locale asks for.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR LC_ALL LC_MESSAGES LANGUAGE
fehler=0 beendet=
# Under the sanitizers, full stacks: the suppressions of Qt's own allocations at the end
# (tests/lsan.supp) name frames the fast unwinder never reaches in Qt.
# The count of suppressed allocations LeakSanitizer prints at the end is no line of the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# lauf DEPTH: starts an Xvfb of that depth, runs the program for at most 4 s; status is
# its exit status, or 124 when it was still running then. Only what it wrote while it ran
# counts: a sanitizer build reports the leaks of system libraries once it has ended.
lauf() {
  xvfb_starten "800x600x$1" "$arbeit/xvfb.log" || { echo "FAIL: no Xvfb could start"; cat "$arbeit/xvfb.log"; fehler=1; status=-1; return; }
  "$programm" >"$arbeit/aus" 2>"$arbeit/ende" &
  local prog=$! i
  for i in $(seq 40); do kill -0 $prog 2>/dev/null || break; sleep 0.1; done
  if kill -0 $prog 2>/dev/null; then
    cp "$arbeit/ende" "$arbeit/err"
    kill -TERM $prog; wait $prog 2>/dev/null
    beendet=$? # asked to end as at logout, it ends cleanly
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
# an ASCII terminal gets ASCII: "lässt" spelt in its letters, no UTF-8 bytes
LC_ALL=C grep -q '[^ -~]' "$arbeit/err" && { echo "FAIL: bytes outside ASCII in the C locale"; fehler=1; }
grep -q 'auf ihm lasst sich nicht zeichnen\.$' "$arbeit/err" || { echo "FAIL: the line is not spelt in ASCII"; fehler=1; }

# and a UTF-8 terminal the same line with its umlaut, also where the locale it names
# is not installed (Qt would then say that it runs in the C locale)
for gebiet in C.UTF-8 xx_YY.UTF-8; do
  LANG=$gebiet lauf 8
  echo "8 bit in $gebiet: status $status:"; cat "$arbeit/err"
  [ "$status" -eq 1 ] && [ "$(wc -l <"$arbeit/err")" -eq 1 ] || { echo "FAIL: not one line and status 1 in $gebiet"; fehler=1; }
  grep -q 'auf ihm lässt sich nicht zeichnen\.$' "$arbeit/err" || { echo "FAIL: not the line in UTF-8 in $gebiet"; fehler=1; }
done

lauf 24
zeilen=$(wc -l <"$arbeit/err")
echo "24 bit: status $status (124: still running after 4 s), $zeilen line(s) on stderr"; cat "$arbeit/err"
[ "$status" -eq 124 ] || { echo "FAIL: the program ended on a 24-bit display"; fehler=1; }
[ "$zeilen" -eq 0 ] || { echo "FAIL: complaints on a 24-bit display"; fehler=1; }
if [ "$status" -eq 124 ] && [ "$beendet" != 0 ]; then
  echo "FAIL: asked to end, it ended with status $beendet"; cat "$arbeit/ende"; fehler=1
fi
exit $fehler
