#!/usr/bin/env bash
# Runs every benchmark and prints one table: the pieces of a tick (Google
# Benchmark, medians of repeated runs) and the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sekunden=${KWIEK_BENCH_SEKUNDEN:-10}

json=$(mktemp)
"$build/bench/bench_plot" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1

# One whole tick without Qt (bench/tick_rechnung), with the x87 type and with our
# software extended type, built as make test-portable builds it.
weich=build-portabel-weich
[ -f "$weich/CMakeCache.txt" ] || cmake -S . -B "$weich" -DKWIEK_PORTABEL=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_FLAGS=-mlong-double-64 -DCMAKE_C_FLAGS=-mlong-double-64 >/dev/null
cmake --build "$weich" --target tick_rechnung -j "${JOBS:-2}" >/dev/null
mikro() { "$1" | sed -n 's/.*: \([0-9.]*\) us$/\1/p'; }
export KWIEK_TICK_X87=$(mikro "$build/bench/tick_rechnung") KWIEK_TICK_WEICH=$(mikro "$weich/tick_rechnung")

# An X server of its own, on a display it chooses, as the tests start theirs.
source tests/xvfb.sh
xvfb=
schleifen=()
arbeit=$(mktemp -d)
trap 'kill $xvfb "${schleifen[@]}" 2>/dev/null || true; rm -f "$json"; rm -rf "$arbeit"' EXIT
xvfb_starten 1920x1080x24 "$arbeit/xvfb.log" || { echo "bench.sh: no Xvfb could start" >&2; cat "$arbeit/xvfb.log" >&2; exit 1; }
anzeige=$DISPLAY
fenster=()
for art in entworfen maximiert titel; do
  fenster+=("$(DISPLAY=$anzeige "$build/bench/tickrate" "$sekunden" "$art" 2>/dev/null | grep '^art=') last=ruhig")
done
# The same beside two busy loops, one per core, started and stopped here.
schleifen=()
for _ in 1 2; do
  ( while :; do :; done ) &
  schleifen+=($!)
done
for art in entworfen maximiert titel; do
  fenster+=("$(DISPLAY=$anzeige "$build/bench/tickrate" "$sekunden" "$art" 2>/dev/null | grep '^art=') last=belastet")
done
kill "${schleifen[@]}" 2>/dev/null || true
wait "${schleifen[@]}" 2>/dev/null || true

python3 - "$json" "${fenster[@]}" <<'PY'
import json, sys, datetime, os
daten = json.load(open(sys.argv[1]))
def us(name):
    b = [x for x in daten["benchmarks"] if x.get("aggregate_name") == "median" and x["run_name"] == name][0]
    f = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    return b["real_time"] * f
kerne = os.cpu_count()
print(f"Taken {datetime.date.today()} on {kerne} cores ({daten['context'].get('mhz_per_cpu', '?')} MHz).")
print()
print("| figure | median |")
print("|---|---|")
rows = [
 ("one zeitschritt, 50 birds", "BM_zeitschritt"),
 ("one interaktionberechnen, 50 birds", "BM_interaktion/50"),
 ("one interaktionberechnen, 100 birds", "BM_interaktion/100"),
 ("one interaktionberechnen, 200 birds", "BM_interaktion/200"),
 ("one interaktionberechnen, 50 birds, its red arrows drawn", "BM_interaktion_gezeichnet"),
 ("one redraw with axes, 615 x 585", "BM_redraw_achsen"),
 ("whole tick, everything on, 615 x 585", "BM_tick/615/585"),
 ("whole tick, everything on, 1920 x 1080", "BM_tick/1920/1080"),
 ("whole tick, everything on, 3840 x 2160", "BM_tick/3840/2160"),
 ("a whole picture made from the record, 615 x 585", "BM_bild_zeigen/615/585"),
 ("a whole picture made from the record, 1920 x 1080", "BM_bild_zeigen/1920/1080"),
 ("a whole picture made from the record, 3840 x 2160", "BM_bild_zeigen/3840/2160"),
 ("one frame: 8 ticks, then the picture of the tiles they changed, 615 x 585", "BM_frame/615/585"),
 ("one frame: 8 ticks, then the picture of the tiles they changed, 1920 x 1080", "BM_frame/1920/1080"),
 ("one frame: 8 ticks, then the picture of the tiles they changed, 3840 x 2160", "BM_frame/3840/2160"),
 ("largest grid (201 x 201 dots): redraw", "BM_groesstes_netz"),
 ("largest grid (201 x 201 dots): its whole picture", "BM_bild_zeigen_groesstes_netz"),
 ("tick with its picture, ours", "BM_tick_mit_bild"),
 ("tick with its picture, QPainter baseline", "BM_tick_qpainter_baseline"),
]
for text, name in rows:
    print(f"| {text} | {us(name):.1f} µs |")
print(f"| tick at 3840 x 2160 against 615 x 585 | {us('BM_tick/3840/2160') / us('BM_tick/615/585'):.2f} × |")
print(f"| ours against the QPainter baseline | {us('BM_tick_mit_bild') / us('BM_tick_qpainter_baseline'):.3f} × |")
x87, weich = float(os.environ["KWIEK_TICK_X87"]), float(os.environ["KWIEK_TICK_WEICH"])
print(f"| whole tick without Qt (tick_rechnung), the x87 extended type | {x87:.1f} µs |")
print(f"| whole tick without Qt (tick_rechnung), the software extended type Weich | {weich:.1f} µs |")
print(f"| the software extended type against the x87 type | {weich / x87:.2f} × |")
fenster = [dict(kv.split("=") for kv in zeile.split()) for zeile in sys.argv[2:]]
wo = {"entworfen": "designed size", "maximiert": "maximised, 1920 x 1080 screen", "titel": "only the title window"}
print()
print("The real program under Xvfb, every check box ticked (the title window alone: the simulation ticking hidden),")
print("each over the run's seconds; beside two busy loops that keep both cores full.")
print()
print("| real window | ticks per second | beside two busy loops | pictures per second | CPU of one core | wake-ups of the timer per second | context switches per second | peak resident memory |")
print("|---|---|---|---|---|---|---|---|")
for art in ("entworfen", "maximiert", "titel"):
    r = [w for w in fenster if w["art"] == art and w["last"] == "ruhig"][0]
    b = [w for w in fenster if w["art"] == art and w["last"] == "belastet"][0]
    name = wo[art] + (f" (plot {r['plot']})" if art != "titel" else "")
    print(f"| {name} | {r['ticks_pro_s']} | {b['ticks_pro_s']} | {r['bilder_pro_s']} | {r['cpu_prozent']} % | {r['wecker_pro_s']} | {r['geweckt_pro_s']} | {r['rss_mb']} MB |")
PY
