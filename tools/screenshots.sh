#!/usr/bin/env bash
# Runs the real program under Xvfb and takes pictures of both windows:
#   docs/titel.png       the title window
#   docs/simulation.png  the simulation window after "Start", with "Netz zeichnen" ticked
set -euo pipefail
cd "$(dirname "$0")/.."
programm=${1:-build/kwiekreigen}
ziel=${2:-docs}
mkdir -p "$ziel"

anzeige=:$((90 + RANDOM % 9))
Xvfb "$anzeige" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
prog=
trap 'kill $prog $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$anzeige
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$programm" &
prog=$!
fenster() { # the id of the visible window whose title is exactly $1
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window '$1'" >&2; exit 1
}
klick() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

titel=$(fenster " Der durudozuv Kwiekreigen v6.0")
sleep 1
import -window "$titel" "$ziel/titel.png"

klick "$titel" 136 507   # "Start"
sim=$(fenster "Der durudozuv Kwiekreigen v6.0")
sleep 0.5
klick "$sim" 640 16      # "Netz zeichnen"
sleep 1
import -window "$sim" "$ziel/simulation.png"
echo "wrote $ziel/titel.png and $ziel/simulation.png"
