#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ansage.h"
#include "bedienung.h"
#include "ereignis.h"
#include "fehlergrenze.h"
#include "lage.h"
#include "leinwand.h"
#include "schwarm.h"
#include "steuerung.h"
#include "takt.h"
#include "zeichnen.h"
#include "zufall.h"
#include "zustand.h"

namespace kwiek {

struct Pruefzugang;

// When the core wants to be woken next: at the screen's next frame (but not
// sooner than ms), in ms, or not until an event.
struct Weckplan {
    enum class Art : std::uint8_t { keins, frame, nach_ms };
    Art art = Art::keins;
    int ms = 0;
    friend constexpr bool operator==(const Weckplan&, const Weckplan&) = default;
};
// Between wake-ups while the simulation window is hidden: well inside the
// ticks one wake-up may run, so that nothing is dropped on a merely busy machine.
inline constexpr int verborgen_ms = 50;

// What an event changed, for the front end to show.
struct Antwort {
    bool bild = false;     // the canvas holds another picture
    bool laeuft = false;   // the timer is on
    Fensterlage fenster = Fensterlage::titel; // which window shows now
    bool anzeigen = false; // show the simulation window modally
    bool schliessen = false; // close the simulation window
    bool ende = false;     // the program is to end
    int ticks = 0;         // ticks run by this event
    // Every control's value after the event, by the table's numbers, and
    // which of them the event changed (bit i for control i): a face shows
    // these and sends none of them back.
    std::array<int, steuer_zahl> werte{};
    std::uint32_t geaendert = 0;
    // Where the focus goes: a control's number, -1 for none; empty where it stays.
    std::optional<int> fokus;
    Weckplan weckplan;     // when to wake the core next
    Ansage ansage;         // what the event says it did
    bool hat_geaendert(int steuer) const { return (geaendert >> steuer & 1u) != 0; }
};
static_assert(steuer_zahl <= 32, "Antwort::geaendert holds a bit for every control");

// The time of day in UTC for the reseed, read at the moment the window reset
// runs (a platform interface of its own, like the system clock it reads).
struct Uhren {
    std::function<std::uint32_t()> tageszeit = [] { return tageszeit_ms(); };
};

// The program's behaviour: its one swarm state and random source, the canvas
// and the plot, the clock, and the state of every control. A front end hands
// every event in as plain values and takes pictures out; it decides nothing.
class Kern {
public:
    explicit Kern(Fehlergrenze& grenze, Uhren uhren = {});

    // The simulation window's creation (FormCreate): its controls as the
    // layout stores them, its timer as the layout sets it, switched on at
    // jetzt_ns, 50 birds and a first swarm from the random source's start state.
    Antwort erschaffen(const Bedienung& layout, Timerentwurf timer = {}, std::int64_t jetzt_ns = 0);
    Kern(const Kern&) = delete;
    Kern& operator=(const Kern&) = delete;

    // One event of the window system or of a control; the value is the
    // control's new state (0 or 1 for a check box, a scroll position), brought
    // into the control's range. jetzt_ns is the monotonic time of the event in
    // nanoseconds; without it, the last time the core was told ("Stop" counts
    // its ticks afresh from it).
    Antwort ereignis(Ereignis e, int wert = 0, std::optional<std::int64_t> jetzt_ns = {});
    // A control of the table set to wert (a check box ticked or not, a scroll
    // bar moved): the event its row names, with that value brought into its
    // range. A control that sends no event changes nothing, nor does the value
    // a control has already (a scroll bar held against its end).
    Antwort stellen(int steuer, int wert, std::optional<std::int64_t> jetzt_ns = {});
    // A control of the table pressed: a panel's event; a check box changes to
    // its other state, as a click does.
    Antwort druecken(int steuer, std::optional<std::int64_t> jetzt_ns = {});
    // The plot area takes a new size, as the window's geometry gives it: the
    // canvas hears of it here alone. What was drawn stays where it was.
    Antwort groesse(int breite, int hoehe);
    // A wake-up of the timer at the monotonic time jetzt_ns: runs the ticks
    // due, at most Takt::hoechstens; "Stop" inside a tick ends the wake-up,
    // and a wake-up never starts inside another.
    Antwort wecken(std::int64_t jetzt_ns);
    // The timer on or off, as "Stop" does it; switching on counts afresh from jetzt_ns.
    Antwort schalten(bool an, std::int64_t jetzt_ns);
    // Another interval: the count starts afresh at jetzt_ns.
    void intervall(int ms, std::int64_t jetzt_ns);
    // When to wake the core next: every frame while the simulation window
    // shows, every verborgen_ms while it is hidden, not at all while the timer
    // is off or the program has ended.
    Weckplan weckplan() const;

    // What a key press means in window wo, whose control fokus (-1 none) has
    // the focus; sprache is the language the front end speaks, meldung whether
    // the face shows an error report now (which takes every key itself);
    // vollbild whether the simulation window fills the screen; gesicht which face asks.
    Bedeutung taste(Fensterlage wo, int fokus, const Tastendruck& t, Sprache sprache, bool meldung, bool vollbild = false,
                    Gesicht gesicht = Gesicht::desktop) const;
    // A key or the mouse was pressed in a window of the program; whether the focus mark shows.
    void eingabe(Eingabe e) { fokusmarke_ = fokusmarke_nach(e); }
    bool fokusmarke() const { return fokusmarke_; }
    // Where the focus goes when window f shows (and the title window after "Zurück").
    static int fokus_beim_zeigen(Fensterlage f) { return erster_fokus(f); }
    // A control's value as the core holds it (a check box 0 or 1, "Stop" 1
    // while pressed in), by its number in the table; all of them at once.
    int wert(int steuer) const;
    std::array<int, steuer_zahl> werte() const;

    const Bedienung& bedienung() const { return b_; }
    const Zustand& zustand() const { return z_; }
    const Zufall& zufall() const { return zufall_; }
    // The canvas as a face reads it, and the record of its picture, with what
    // was owed carried out first (so this is not const; the picture's version stays).
    const Leinwand& leinwand() const { return leinwand_; }
    const Aufzeichnung& aufzeichnung() { return leinwand_.aufzeichnung(); }
    Leinwand& leinwand() { return leinwand_; } // for tests that read the record entry by entry
    bool laeuft() const { return laeuft_; }
    int intervall_ms() const { return intervall_ms_; }
    std::int64_t jetzt_ns() const { return jetzt_ns_; } // the last time the core was told
    Fensterlage fenster() const { return fenster_; }
    bool beendet() const { return ende_; }
    std::uint64_t ticks() const { return ticks_; }
    std::int64_t verworfen() const { return takt_.verworfen(); } // ticks dropped by the clock
    Fehlergrenze& grenze() { return grenze_; }

private:
    friend struct Pruefzugang; // tests place birds by hand through it; nothing else writes the state
    struct Vorher {
        std::uint64_t fassung;
        std::array<int, steuer_zahl> werte;
    };
    Vorher vorher() const { return {leinwand_.fassung(), werte()}; }
    Antwort antwort(const Vorher& v, int ticks) const;
    Ansagelage ansagelage() const;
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
    std::int64_t jetzt_ns_ = 0;
    bool fokusmarke_ = false;
    std::uint64_t einschaltung_ = 0;
    Fensterlage fenster_ = Fensterlage::titel;
    bool anzeigen_ = false, schliessen_ = false; // asked of the front end by the event under way
    std::optional<int> fokus_;                    // where the event under way sends the focus
    bool ende_ = false;
    std::uint64_t ticks_ = 0;
};

} // namespace kwiek
