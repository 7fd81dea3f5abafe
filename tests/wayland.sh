#!/usr/bin/env bash
# Starts a headless Wayland compositor (weston), runs the window test and the
# program itself on the wayland platform there, and stops the compositor.
#   wayland.sh TEST_BINARY PROGRAM [KEEP_LOADED]
# KEEP_LOADED (the sanitizer build's): a library preloaded into both that unloads no
# library before the end (tests/geladen_lassen.cpp says why).
set -euo pipefail
test_bin=$1
programm=$2
geladen_lassen=${3:-}
laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
export XDG_RUNTIME_DIR=$laufzeit
sockel=kwiek-$$
weston --backend=headless-backend.so --no-config --socket="$sockel" --idle-time=0 >"$laufzeit/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null || true; wait $weston 2>/dev/null || true; rm -rf "$laufzeit"' EXIT
for _ in $(seq 100); do [ -S "$laufzeit/$sockel" ] && break; sleep 0.1; done
[ -S "$laufzeit/$sockel" ] || { echo "weston did not start:"; cat "$laufzeit/weston.log"; exit 1; }
export WAYLAND_DISPLAY=$sockel QT_QPA_PLATFORM=wayland
# Under the sanitizers, full stacks: the suppressions of Qt's own allocations at the end
# (tests/lsan.supp) name frames the fast unwinder never reaches in Qt.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
vorab=()
if [ -n "$geladen_lassen" ]; then
  [ -f "$geladen_lassen" ] || { echo "FAIL: $geladen_lassen is missing"; exit 1; }
  # Preloaded, it comes before the sanitizers' run-time, which checks for that unless told.
  vorab=(env "LD_PRELOAD=$geladen_lassen${LD_PRELOAD:+:$LD_PRELOAD}"
             "ASAN_OPTIONS=${ASAN_OPTIONS}:verify_asan_link_order=0")
fi

"${vorab[@]}" "$test_bin"

# The program itself: it comes up on Wayland and ends cleanly when asked to.
"${vorab[@]}" "$programm" 2>"$laufzeit/programm.err" &
pid=$!
sleep 1.5
kill -0 $pid 2>/dev/null || { echo "FAIL: the program did not keep running on Wayland"; cat "$laufzeit/programm.err"; exit 1; }
kill -TERM $pid
rc=0
wait $pid || rc=$?
[ $rc -eq 0 ] || { echo "FAIL: the program ended with $rc"; cat "$laufzeit/programm.err"; exit 1; }
echo "wayland: the window test passed and the program ran natively and ended cleanly"
