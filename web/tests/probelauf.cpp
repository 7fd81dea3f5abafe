/*
 * Drives a fixed run of the core and hashes what it leaves behind. pruefsummen folds the swarm
 * state with its world window, the random source and the canvas record into three separate FNV
 * hashes, and adds the tick count. als_text turns these four values into one line. probelauf
 * builds a core on clocks it advances itself, sends it a fixed list of events with waits between
 * them, and hashes the result.
 */
#include "probelauf.h"

#include <cinttypes>
#include <cstdio>

#include "fnv.h"

namespace kwiek::web {

using test::Fnv;

Pruefsummen pruefsummen(Kern& k) {
    Pruefsummen p;
    const Zustand& z = k.zustand();
    Fnv s;
    // The bound is inclusive and ignores anzahl, so every slot from 0 to kapazitaet is hashed,
    // whether live or not.
    for (int i = 0; i <= kapazitaet; ++i) {
        s.mische(z.x[i]);
        s.mische(z.y[i]);
        s.mische(z.vx[i]);
        s.mische(z.vy[i]);
    }
    s.mische(z.anzahl);
    for (double d : {z.xmin, z.xmax, z.ymin, z.ymax, z.xfaktor, z.yfaktor, z.smasstab, z.vmasstab, z.dt}) s.mische(d);
    s.mische(z.paar1);
    s.mische(z.paar2);
    p.zustand = s.h;

    Fnv r;
    r.mische(static_cast<std::uint64_t>(k.zufall().stand));
    r.mische(k.zufall().zuege);
    p.zufall = r.h;

    // The record as the canvas lists it, in drawing order.
    Fnv a;
    a.mische(k.leinwand().breite());
    a.mische(k.leinwand().hoehe());
    for (const auto& e : k.leinwand().protokoll()) {
        // Going through unsigned char keeps values in 0 to 255 whether plain char is signed or
        // not, so every platform feeds the same bytes.
        a.mische(static_cast<std::uint64_t>(static_cast<unsigned char>(e.art)));
        a.mische(static_cast<std::uint64_t>(e.farbe));
        for (Pixel v : {e.x0, e.y0, e.x1, e.y1}) a.mische(static_cast<std::uint64_t>(v));
        for (char c : e.text) a.mische(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    p.aufzeichnung = a.h;
    p.ticks = k.ticks();
    return p;
}

std::string als_text(const Pruefsummen& p) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "%016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %" PRIu64, p.zustand, p.zufall,
                  p.aufzeichnung, p.ticks);
    return puffer;
}

Pruefsummen probelauf() {
    // The clocks: noon and a few milliseconds for every reseed, and a monotonic
    // time that moves only when the run says so.
    std::int64_t jetzt = 0;
    // 43,200,000 ms is noon. Each read of tageszeit adds 7 first, so the first reseed sees
    // 43,200,007 and the next sees 43,200,014.
    std::uint32_t saat = 43'200'000;
    Uhren uhren;
    uhren.tageszeit = [&saat] { return saat += 7; };
    Fehlergrenze grenze;
    Kern k(grenze, uhren);
    k.erschaffen(Bedienung{}, Timerentwurf{}, jetzt); // the designed layout
    // Each step moves the monotonic time by 1,000,000 ns, one millisecond, and wakes the core.
    // warte(300) is therefore 300 wake-ups over 0.3 s.
    const auto warte = [&](int ms) {
        for (int i = 0; i < ms; ++i) {
            jetzt += 1'000'000;
            k.wecken(jetzt);
        }
    };
    warte(300); // the title page: ticks go on
    k.ereignis(Ereignis::start_panel);
    k.ereignis(Ereignis::zeigen);
    warte(200);
    const struct {
        Ereignis e;
        int wert;
    } schritte[] = {
        {Ereignis::netz_box, 1},        {Ereignis::interaktion_box, 1}, {Ereignis::v_scroll, 40},
        {Ereignis::s_scroll, 25},       {Ereignis::dt_scroll, 3},       {Ereignis::mitte_panel, 0},
        {Ereignis::reflexion_box, 0},   {Ereignis::schwarm_box, 0},     {Ereignis::generator_panel, 0},
        {Ereignis::zeichen_panel, 0},   {Ereignis::stop_panel, 0},      {Ereignis::stop_panel, 0},
        {Ereignis::reflexion_box, 1},   {Ereignis::schwarm_box, 1},     {Ereignis::v_scroll, 0},
        {Ereignis::v_scroll, 100},      {Ereignis::dt_scroll, 100},     {Ereignis::s_scroll, 1},
    };
    // Each event is followed by 120 wake-ups, so the 18 steps take 2,160 ms in all.
    for (const auto& s : schritte) {
        k.ereignis(s.e, s.wert);
        warte(120);
    }
    k.ereignis(Ereignis::zurueck_panel);
    warte(150);
    k.ereignis(Ereignis::start_panel);
    k.ereignis(Ereignis::zeigen);
    warte(150);
    return pruefsummen(k);
}

} // namespace kwiek::web
