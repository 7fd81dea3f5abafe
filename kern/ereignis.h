#pragma once

#include <array>
#include <cstdint>

namespace kwiek {

// Which window shows: the title window alone, or the simulation window
// modally over it.
enum class Fensterlage : std::uint8_t { titel, simulation };

// Every event the program answers. The control events carry the control's
// new state; the rest carry nothing.
enum class Ereignis : std::uint8_t {
    zeigen,          // the simulation window was shown by "Start" and is active
    netz_box,        // CheckBox1 "Netz zeichnen"
    schwarm_box,     // "Schwarm"
    interaktion_box, // "Interaktion"
    reflexion_box,   // "Reflexion"
    v_scroll,        // "v- Masstab"
    s_scroll,        // "s- Masstab"
    dt_scroll,       // "dt"
    mitte_panel,     // "System Schwarmmitte"
    generator_panel, // "Schwarm generieren"
    zeichen_panel,   // "Schwarm zeichnen"
    stop_panel,      // "Stop"
    zurueck_panel,   // "Zurück", or the simulation window's close command
    start_panel,     // "Start" of the title window
    ende_panel,      // "Ende", or the title window's close command
    tick,            // one tick of Timer1
    neuzeichnen,     // vektorenzeichnen called on its own
    fensterreset,    // FormActivate called on its own
#ifdef KWIEK_PRUEFKASTEN
    pruef_box,       // the check box of a test build alone: its state, no handler
#endif
};
#ifdef KWIEK_PRUEFKASTEN
inline constexpr bool pruefkasten = true;
inline constexpr int ereignis_zahl = static_cast<int>(Ereignis::pruef_box) + 1;
#else
inline constexpr bool pruefkasten = false;
inline constexpr int ereignis_zahl = static_cast<int>(Ereignis::fensterreset) + 1;
#endif

// What a window's close command (its title bar's) is: "Zurück" in the
// simulation window, "Ende" in the title window.
constexpr Ereignis schliessbefehl(Fensterlage f) {
    return f == Fensterlage::simulation ? Ereignis::zurueck_panel : Ereignis::ende_panel;
}

// The operations the handlers are made of.
enum class Schritt : std::uint8_t {
    keiner,
    verwerfen,    // the plot shows its background only, until the next redraw
    fensterreset, // reseed, window on the origin, factors, dt (FormActivate)
    generieren,   // a new swarm, clustered or scattered by "Schwarm"
    zeichnen,     // the whole picture (vektorenzeichnen)
    mitte,        // the window onto the swarm's centre, then the picture
    stop,         // the timer off, or on again
    schliessen,   // back to the title window; the timer is not touched
    anzeigen,     // the simulation window modally over the title window
    beenden,      // the program ends
    tick,         // time step, the interaction when ticked, the picture
};

// A handler: the name it reports faults under, and its operations in order.
struct Handler {
    const char* name;
    std::array<Schritt, 2> schritte;
};

// Which handler every event runs: the program's one table of it.
constexpr Handler handler(Ereignis e) {
    using S = Schritt;
    switch (e) {
    case Ereignis::zeigen: return {"FormActivate", {S::verwerfen, S::fensterreset}};
    case Ereignis::netz_box: return {"vektorenzeichnen", {S::zeichnen, S::keiner}};
    case Ereignis::schwarm_box: return {"schwarmboxClick", {S::generieren, S::zeichnen}};
    case Ereignis::interaktion_box: return {"", {S::keiner, S::keiner}}; // no handler: the next tick reads it
    case Ereignis::reflexion_box: return {"vektorenzeichnen", {S::zeichnen, S::keiner}};
    case Ereignis::v_scroll: return {"FormActivate", {S::fensterreset, S::keiner}};
    case Ereignis::s_scroll: return {"FormActivate", {S::fensterreset, S::keiner}};
    case Ereignis::dt_scroll: return {"dt_scrollChange", {S::zeichnen, S::keiner}};
    case Ereignis::mitte_panel: return {"schwarmmitte", {S::mitte, S::keiner}};
    case Ereignis::generator_panel: return {"generatorpanelClick", {S::generieren, S::keiner}};
    case Ereignis::zeichen_panel: return {"zeichenpanelClick", {S::fensterreset, S::zeichnen}};
    case Ereignis::stop_panel: return {"Panel2Click", {S::stop, S::keiner}};
    case Ereignis::zurueck_panel: return {"BeendenClick", {S::schliessen, S::keiner}};
    case Ereignis::start_panel: return {"Panel2Click", {S::anzeigen, S::keiner}};
    case Ereignis::ende_panel: return {"Panel1Click", {S::beenden, S::keiner}};
    case Ereignis::tick: return {"Timer1Timer", {S::tick, S::keiner}};
    case Ereignis::neuzeichnen: return {"vektorenzeichnen", {S::zeichnen, S::keiner}};
    case Ereignis::fensterreset: return {"FormActivate", {S::fensterreset, S::keiner}};
#ifdef KWIEK_PRUEFKASTEN
    case Ereignis::pruef_box: return {"", {S::keiner, S::keiner}};
#endif
    }
    return {"", {S::keiner, S::keiner}};
}

// What a handler does to the swarm and its window, read off its operations.
struct Wirkung {
    bool generiert = false;   // a new swarm
    bool gezeichnet = false;  // a whole picture, which also sets dt and the arrow scale
    bool ursprung = false;    // the window back on the origin
    bool mitte = false;       // the window on the swarm's centre
};
constexpr Wirkung wirkung(Ereignis e) {
    Wirkung w;
    for (Schritt s : handler(e).schritte) {
        w.generiert |= s == Schritt::generieren;
        w.gezeichnet |= s == Schritt::zeichnen || s == Schritt::mitte || s == Schritt::tick;
        if (s == Schritt::fensterreset || s == Schritt::generieren) w.ursprung = true, w.mitte = false;
        if (s == Schritt::mitte) w.mitte = true, w.ursprung = false;
    }
    return w;
}

} // namespace kwiek
