#pragma once

#include <cstdint>
#include <string>

#include "ereignis.h"
#include "worte.h"
#include "zustand.h"

namespace kwiek {

// What an action says it did, for those who cannot see the plot: a face
// speaks it (a live region, an announcement) in its language.
enum class Meldung : std::uint8_t {
    keine,
    schwarm_geballt,          // a new swarm, clustered, on the screen at once
    schwarm_verstreut,        // a new swarm, scattered, on the screen at once
    schwarm_geballt_spaeter,  // a new swarm, clustered, shown by the next redraw (the timer is off)
    schwarm_verstreut_spaeter,
    mitte,                    // the window onto the swarm's centre
    gezeichnet,               // the whole picture anew, the window back on the origin
    angehalten,               // "Stop": the swarm stands
    laeuft_wieder,            // "Stop" again: it moves on
    beendet,                  // the program has ended
};

// The message and what it names: the window's new centre, for a centring.
struct Ansage {
    Meldung meldung = Meldung::keine;
    double x = 0, y = 0;
    friend bool operator==(const Ansage&, const Ansage&) = default;
};

// What an action is judged by, taken before and after it.
struct Ansagelage {
    bool laeuft = false;
    bool ende = false;
    bool geballt = false;    // "Schwarm" ticked: a generation clusters the birds
    double fenster[4] = {};  // xmin, xmax, ymin, ymax
    double vogel[4] = {};    // the first bird's x, y, vx, vy: a generation gives it others
};
Ansagelage ansagelage(const Zustand& z, bool laeuft, bool ende, bool geballt);

// What event e says it did, from the state before and after it; nothing
// where it did nothing a person would miss (a check box or a scroll bar says
// its own state) or where it ended in an error (the error report speaks).
Ansage ansage(Ereignis e, const Ansagelage& vorher, const Ansagelage& nachher);
// Its words in a language.
std::string ansagetext(const Ansage& a, Sprache s);

// ---- what the plot shows, as a sighted person sees it

// The swarm's centre (the birds' mean position), its spread (the root of the
// birds' mean square distance from that centre) and how many of its birds lie
// inside the world window (on a bound counts as inside, as for the reflection).
struct Schwarmlage {
    double x = 0, y = 0, streuung = 0;
    int drinnen = 0, anzahl = 0;
};
Schwarmlage schwarmlage(const Zustand& z);
std::string schwarmtext(const Schwarmlage& l, Sprache s);

// Clustered while the birds' spread is less than this share of the window's
// half width: a clustered swarm starts at about 0.14 of it, a scattered one at
// about 0.82.
inline constexpr double geballt_bis = 0.4;
bool geballt(const Zustand& z);

// The plot's state as its description tells it, in the steps it tells the
// numbers (tenths), so that two states alike here read alike.
struct Bildlage {
    bool netz = false, laeuft = false, geballt = false;
    std::int64_t mitte_x = 0, mitte_y = 0, breite = 0; // in tenths of a world unit (long is 32 bits in WebAssembly)
    friend bool operator==(const Bildlage&, const Bildlage&) = default;
};
Bildlage bildlage(const Zustand& z, bool netz, bool laeuft, bool geballt);
// The plot's description: what it is, then its state.
std::string beschreibung(const Bildlage& l, Sprache s);

// Keeps a face's description of the plot up to date without making it anew
// at every wake-up: the flags and the window are read each time, the birds'
// spread after an event and otherwise at most every messen_ns.
class Beschreiber {
public:
    static constexpr std::int64_t messen_ns = 250'000'000;
    // Whether the description differs from the one of the last call (the
    // first call: always). ereignis: the state changed by more than time.
    bool nachfuehren(const Zustand& z, bool netz, bool laeuft, std::int64_t jetzt_ns, bool ereignis);
    const Bildlage& lage() const { return lage_; }

private:
    Bildlage lage_;
    bool erst_ = true;
    bool geballt_ = false;
    std::int64_t gemessen_ns_ = 0;
};

// The numbers as the language writes them, to tenths: "-2,5" in German, "-2.5" in English, "3" for 3.0.
std::string zahltext(double v, Sprache s);

} // namespace kwiek
