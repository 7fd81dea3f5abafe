#pragma once

#include <cstdint>
#include <functional>

#include "bedienung.h"
#include "ereignis.h"
#include "fehlergrenze.h"
#include "leinwand.h"
#include "schwarm.h"
#include "takt.h"
#include "zeichnen.h"
#include "zufall.h"
#include "zustand.h"

namespace kwiek {

// What an event changed, for the front end to show.
struct Antwort {
    bool bild = false;     // the canvas holds another picture
    bool laeuft = false;   // the timer is on
    Fensterlage fenster = Fensterlage::titel; // which window shows now
    bool anzeigen = false; // show the simulation window modally
    bool schliessen = false; // close the simulation window
    bool ende = false;     // the program is to end
    int ticks = 0;         // ticks run by this event
};

// The time of day in UTC for the reseed, and a monotonic clock in nanoseconds
// for the timer.
struct Uhren {
    std::function<std::uint32_t()> tageszeit = [] { return tageszeit_ms(); };
    std::function<std::int64_t()> monoton = monoton_ns;
};

// The program's behaviour: its one swarm state and random source, the canvas
// and the plot, the clock, and the state of every control. A front end hands
// every event in as plain values and takes pictures out; it decides nothing.
class Kern {
public:
    explicit Kern(Fehlergrenze& grenze, Uhren uhren = {});

    // The simulation window's creation (FormCreate): its controls as the
    // layout stores them, its timer as the layout sets it, 50 birds and a
    // first swarm from the random source's start state.
    Antwort erschaffen(const Bedienung& layout);
    Kern(const Kern&) = delete;
    Kern& operator=(const Kern&) = delete;

    // One event of the window system or of a control; the value is the
    // control's new state (0 or 1 for a check box, a scroll position).
    Antwort ereignis(Ereignis e, int wert = 0);
    // The plot area took a new size; what was drawn stays where it was.
    Antwort groesse(int breite, int hoehe);
    // A wake-up of the timer: runs the ticks due by the monotonic clock, at
    // most Takt::hoechstens; "Stop" inside a tick ends the wake-up, and a
    // wake-up never starts inside another.
    Antwort wecken();
    // The timer on or off, as "Stop" does it; switching on counts afresh.
    Antwort schalten(bool an);
    // Another interval, or another monotonic clock (a front end's, a test's):
    // the count starts afresh.
    void intervall(int ms);
    void monoton(std::function<std::int64_t()> uhr);

    const Bedienung& bedienung() const { return b_; }
    const Zustand& zustand() const { return z_; }
    Zustand& zustand() { return z_; } // for tests that place birds by hand
    const Zufall& zufall() const { return zufall_; }
    Leinwand& leinwand() { return leinwand_; }
    bool laeuft() const { return laeuft_; }
    int intervall_ms() const { return intervall_ms_; }
    Fensterlage fenster() const { return fenster_; }
    bool beendet() const { return ende_; }
    std::uint64_t ticks() const { return ticks_; }
    std::int64_t verworfen() const { return takt_.verworfen(); } // ticks dropped by the clock
    Fehlergrenze& grenze() { return grenze_; }

private:
    Antwort antwort(std::uint64_t fassung_vorher, int ticks) const;
    void ausfuehren(Schritt s);
    void setzen(Ereignis e, int wert);
    Regler regler() const;
    void zeichnen();

    Bedienung b_;
    Fehlergrenze& grenze_;
    Uhren uhren_;
    Zustand z_{};
    Zufall zufall_;
    Leinwand leinwand_;
    Plot plot_;
    Takt takt_;
    bool laeuft_ = false;
    int intervall_ms_ = 0;
    bool tickt_ = false;
    std::uint64_t einschaltung_ = 0;
    Fensterlage fenster_ = Fensterlage::titel;
    bool anzeigen_ = false, schliessen_ = false; // asked of the front end by the event under way
    bool ende_ = false;
    std::uint64_t ticks_ = 0;
};

} // namespace kwiek
