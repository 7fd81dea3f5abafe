#!/usr/bin/env bash
# Runs the real program under Xvfb and takes pictures of both windows:
#   docs/titel.png           the title window
#   docs/simulation.png      the simulation window after "Start", with "Netz zeichnen" ticked
#   docs/simulation-200.png  the same on a 200 % screen (QT_SCALE_FACTOR=2)
#   docs/sprachen.png        the simulation window's controls in each language it speaks,
#                            side by side, at the designed size, for a person to see that
#                            no caption is cut
set -euo pipefail
cd "$(dirname "$0")/.."
programm=${1:-build/kwiekreigen}
ziel=${2:-docs}
mkdir -p "$ziel"

# An X server of its own for each run, on a display it chooses, as the tests start theirs.
source tests/xvfb.sh
xvfb=
prog=
arbeit=$(mktemp -d)
trap 'kill $prog $xvfb 2>/dev/null || true; rm -rf "$arbeit"' EXIT

fenster() { # the id of the visible window whose title is exactly $1
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window '$1'" >&2; exit 1
}
klick() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# aufnahme FACTOR SCREEN TITLE_FILE SIMULATION_FILE: one run at that scale, in the
# language LANG names (German unless told), as a person's session would choose it.
aufnahme() {
  local f=$1 schirm=$2
  xvfb_starten "${schirm}x24" "$arbeit/xvfb.log" || { echo "screenshots.sh: no Xvfb could start" >&2; cat "$arbeit/xvfb.log" >&2; exit 1; }
  LANG=${LANG_AUFNAHME:-de_DE.UTF-8} QT_SCALE_FACTOR=$f "$programm" &
  prog=$!
  titel=$(fenster " Der durudozuv Kwiekreigen v6.0")
  sleep 1
  [ -n "$3" ] && import -window "$titel" "$3"
  klick "$titel" $((136 * f)) $((507 * f))   # "Start"
  sim=$(fenster "Der durudozuv Kwiekreigen v6.0")
  sleep 0.5
  klick "$sim" $((640 * f)) $((16 * f))      # "Netz zeichnen"
  sleep 1
  import -window "$sim" "$4"
  kill $prog $xvfb 2>/dev/null || true
  wait $prog $xvfb 2>/dev/null || true
  prog= xvfb=
}

aufnahme 1 1024x768 "$ziel/titel.png" "$ziel/simulation.png"
aufnahme 2 2048x1536 "" "$ziel/simulation-200.png"

# The column of controls right of the plot (the window is 800 px wide, the plot 616),
# once for each language, labelled with its code.
bilder=()
for sprache in de_DE en_GB fr_FR es_ES it_IT nl_NL pl_PL pt_BR; do
  LANG_AUFNAHME=$sprache.UTF-8 aufnahme 1 1024x768 "" "$arbeit/ganz.png"
  convert "$arbeit/ganz.png" -crop 184x585+616+0 +repage "$arbeit/$sprache.png"
  bilder+=(-label "${sprache%%_*}" "$arbeit/$sprache.png")
done
montage "${bilder[@]}" -tile 8x1 -geometry +4+4 -pointsize 14 "$ziel/sprachen.png"
echo "wrote $ziel/titel.png, $ziel/simulation.png, $ziel/simulation-200.png and $ziel/sprachen.png"
