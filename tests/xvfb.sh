# Sourced by the shell tests: an Xvfb of their own.
#   xvfb_starten SCREEN LOG   e.g. xvfb_starten 1024x768x24 "$dir/xvfb.log"
# sets DISPLAY and xvfb (its process id), or returns 1. Xvfb chooses a free display
# itself and names it on a descriptor once it takes clients (-displayfd): tests that
# looked for a free number at the same time could take the same one, and the second
# then talked to the first one's server, a window manager and an accessibility bus
# that went away with it. -noreset: an X server that has lost its last client starts
# afresh and refuses connections meanwhile, and a program whose first connection
# (the check that a display answers) has just closed connects again at once; without
# it, 2 of 300 connections in a row failed ("could not connect to display").
xvfb_starten() {
  local nummer=$2.nummer n
  : >"$nummer"
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$nummer" >"$2" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do
    grep -qx '[0-9][0-9]*' "$nummer" && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.1
  done
  n=$(cat "$nummer")
  if ! [[ $n =~ ^[0-9]+$ ]]; then
    kill $xvfb 2>/dev/null
    xvfb=
    return 1
  fi
  export DISPLAY=":$n"
}
