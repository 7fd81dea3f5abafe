/*
 * Turns the core's state into what is spoken and described. ansagelage takes a snapshot of the
 * flags, the window and the first bird before and after an event. ansage compares the two
 * snapshots to pick a Meldung, and ansagetext puts it into words through the catalogue.
 * schwarmlage measures the swarm's centre, spread and how many birds lie inside the window;
 * schwarmtext and beschreibung write those numbers through zahltext, rounded to tenths.
 * Beschreiber keeps the last Bildlage and measures the spread again only after an event or once
 * messen_ns has passed.
 */
#include "ansage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kwiek {

namespace {

// The catalogue's context of what the program says of its actions and its plot.
constexpr char ansagekontext[] = "Ansage";

// A catalogue's text with %1, %2, ... put in from teile, in order.
std::string einsetzen(const std::string& muster, const std::vector<std::string>& teile) {
    std::string t;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // At the last character c is 0, so a trailing '%' is copied as it stands.
        const char c = i + 1 < muster.size() ? muster[i + 1] : 0;
        // Only %1 to %9 with a matching part are replaced; any other '%' stays. Example: "x %1, y
        // %2" with {"3", "-2,5"} gives "x 3, y -2,5".
        if (muster[i] == '%' && c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < teile.size()) {
            t += teile[static_cast<std::size_t>(c - '1')];
            // Skips the digit just consumed.
            ++i;
        } else {
            t += muster[i];
        }
    }
    return t;
}

std::string satz(Sprache s, const char* quelle) { return wort(s, ansagekontext, quelle); }

bool gleich(const double (&a)[4], const double (&b)[4]) { return std::equal(a, a + 4, b); }

// Far beyond anything the window shows: kept there so that no conversion overflows.
double begrenzt(double v) { return std::clamp(v, -1e9, 1e9); }

// Rounds to whole tenths: 2.46 becomes 24.6, which rounds to 25. The clamp keeps the product
// within ±1e10, which fits in int64.
std::int64_t zehntel(double v) { return std::llround(begrenzt(v) * 10.0); }

} // namespace

Ansagelage ansagelage(const Zustand& z, bool laeuft, bool ende, bool geballt) {
    Ansagelage l;
    l.laeuft = laeuft;
    l.ende = ende;
    l.geballt = geballt;
    const double f[4] = {z.xmin, z.xmax, z.ymin, z.ymax};
    // Index 1 is the first bird: the birds run from 1 to n, as schwarmlage loops over them.
    const double v[4] = {z.x[1], z.y[1], z.vx[1], z.vy[1]};
    std::copy(f, f + 4, l.fenster);
    std::copy(v, v + 4, l.vogel);
    return l;
}

Ansage ansage(Ereignis e, const Ansagelage& vorher, const Ansagelage& nachher) {
    using M = Meldung;
    switch (e) {
    case Ereignis::schwarm_box:
    case Ereignis::generator_panel: {
        // An unchanged first bird counts as no new swarm, so nothing is said.
        if (gleich(vorher.vogel, nachher.vogel)) return {};
        // "Schwarm" redraws at once; the panel leaves it to the next tick, which a stopped timer does not run.
        const bool gleich_da = e == Ereignis::schwarm_box || nachher.laeuft;
        if (nachher.geballt) return {gleich_da ? M::schwarm_geballt : M::schwarm_geballt_spaeter};
        return {gleich_da ? M::schwarm_verstreut : M::schwarm_verstreut_spaeter};
    }
    case Ereignis::mitte_panel:
        // The centre is the midpoint of the new window: fenster {-1, 3, 0, 4} gives x 1, y 2.
        return {M::mitte, (nachher.fenster[0] + nachher.fenster[1]) / 2, (nachher.fenster[2] + nachher.fenster[3]) / 2};
    case Ereignis::zeichen_panel: return {M::gezeichnet};
    case Ereignis::stop_panel:
        // Only a real change of the running state is announced.
        if (vorher.laeuft == nachher.laeuft) return {};
        return {nachher.laeuft ? M::laeuft_wieder : M::angehalten};
    // Only the step from not ended to ended speaks; a repeated "Ende" says nothing.
    case Ereignis::ende_panel: return {!vorher.ende && nachher.ende ? M::beendet : M::keine};
    default: return {};
    }
}

std::string ansagetext(const Ansage& a, Sprache s) {
    using M = Meldung;
    switch (a.meldung) {
    case M::keine: return {};
    case M::schwarm_geballt: return satz(s, "Neuer Schwarm, geballt.");
    case M::schwarm_verstreut: return satz(s, "Neuer Schwarm, verstreut.");
    case M::schwarm_geballt_spaeter: return satz(s, "Neuer Schwarm, geballt; er erscheint beim nächsten Zeichnen.");
    case M::schwarm_verstreut_spaeter: return satz(s, "Neuer Schwarm, verstreut; er erscheint beim nächsten Zeichnen.");
    case M::mitte:
        return einsetzen(satz(s, "Fenster auf die Schwarmmitte gerückt: x %1, y %2."), {zahltext(a.x, s), zahltext(a.y, s)});
    case M::gezeichnet: return satz(s, "Neu gezeichnet, das Fenster wieder um den Ursprung.");
    case M::angehalten: return satz(s, "Angehalten.");
    case M::laeuft_wieder: return satz(s, "Läuft wieder.");
    // This sentence is taken from the "Seite" context, not from the announcement context.
    case M::beendet: return wort(s, "Seite", "Das Programm ist beendet.");
    }
    return {};
}

Schwarmlage schwarmlage(const Zustand& z) {
    Schwarmlage l;
    const int n = vogelzahl(z);
    l.anzahl = n;
    // With no birds, centre, spread and count inside all stay 0, and the division below is never
    // reached.
    if (n == 0) return l;
    double sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
        sx += z.x[i];
        sy += z.y[i];
        // Bounds are inclusive, so a bird on the window's edge counts as inside.
        if (z.x[i] >= z.xmin && z.x[i] <= z.xmax && z.y[i] >= z.ymin && z.y[i] <= z.ymax) ++l.drinnen;
    }
    const double d = static_cast<double>(n);
    l.x = sx / d;
    l.y = sy / d;
    double q = 0;
    for (int i = 1; i <= n; ++i) {
        // Each deviation is clamped to ±1e9, so its square stays at most 1e18 and q stays finite.
        const double dx = begrenzt(z.x[i] - l.x), dy = begrenzt(z.y[i] - l.y);
        q += dx * dx + dy * dy;
    }
    // Root mean square distance: birds at (0,0) and (2,0) have centre (1,0), q = 2 and spread
    // sqrt(2/2) = 1.
    l.streuung = std::sqrt(q / d);
    return l;
}

std::string schwarmtext(const Schwarmlage& l, Sprache s) {
    return einsetzen(satz(s, "Schwarmmitte x %1, y %2, Streuung %3; %4 von %5 Vögeln im Fenster."),
                     {zahltext(l.x, s), zahltext(l.y, s), zahltext(l.streuung, s), std::to_string(l.drinnen),
                      std::to_string(l.anzahl)});
}

bool geballt(const Zustand& z) {
    // The threshold is 0.4 of the half width: a window 10 wide is clustered below a spread of 2.
    return schwarmlage(z).streuung < geballt_bis * (z.xmax - z.xmin) / 2;
}

Bildlage bildlage(const Zustand& z, bool netz, bool laeuft, bool geballt) {
    // Stored in tenths, so that movements smaller than the rounding leave the description as it
    // is.
    return {netz, laeuft, geballt, zehntel((z.xmin + z.xmax) / 2), zehntel((z.ymin + z.ymax) / 2), zehntel(z.xmax - z.xmin)};
}

std::string beschreibung(const Bildlage& l, Sprache s) {
    // Turns tenths back into world units; zahltext rounds again to the same tenth.
    const auto zahl = [s](std::int64_t zehntel) { return zahltext(static_cast<double>(zehntel) / 10.0, s); };
    const std::string was =
        wort(s, "TKwiekform",
             "Fünfzig Vögel als schwarze Pfeile ihrer Geschwindigkeit über einem Gitter grauer Punkte, auf Wunsch mit Achsen");
    return was + ". " +
           einsetzen(satz(s, "%1, %2, %3. Fenstermitte x %4, y %5, Fensterbreite %6."),
                     {satz(s, l.geballt ? "Schwarm geballt" : "Schwarm verstreut"), satz(s, l.netz ? "mit Achsen" : "ohne Achsen"),
                      satz(s, l.laeuft ? "läuft" : "angehalten"), zahl(l.mitte_x), zahl(l.mitte_y), zahl(l.breite)});
}

bool Beschreiber::nachfuehren(const Zustand& z, bool netz, bool laeuft, std::int64_t jetzt_ns, bool ereignis) {
    // Measures again on the first call, after an event, once 250 ms have passed (last measure at
    // 0, now 300 ms), or when the clock went backwards.
    if (erst_ || ereignis || jetzt_ns - gemessen_ns_ >= messen_ns || jetzt_ns < gemessen_ns_) {
        geballt_ = kwiek::geballt(z);
        gemessen_ns_ = jetzt_ns;
    }
    const Bildlage neu = bildlage(z, netz, laeuft, geballt_);
    // Compares the rounded state as a whole, so the description changes only when something it
    // says changes.
    const bool anders = erst_ || !(neu == lage_);
    erst_ = false;
    lage_ = neu;
    return anders;
}

std::string zahltext(double v, Sprache s) {
    // -2.46 gives -25, which is written "-2,5". A value of -0.04 rounds to 0 and is written "0",
    // with no minus sign.
    const std::int64_t z = zehntel(v);
    const std::int64_t betrag = z < 0 ? -z : z;
    std::string t = z < 0 ? "-" : "";
    t += std::to_string(betrag / 10);
    // The decimal part is left out when it is zero, so 3.0 is written "3".
    if (betrag % 10 != 0) t += std::string(s == Sprache::en ? "." : ",") + std::to_string(betrag % 10);
    return t;
}

} // namespace kwiek
