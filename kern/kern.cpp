/*
 * Runs the program's behaviour behind one event path. ereignis records the time and takes a Vorher
 * snapshot (canvas version and control values). It then stores the control's new value, runs the
 * handler's steps inside the Fehlergrenze, and builds an Antwort by comparing against the
 * snapshot. For a non-tick event that succeeded, it adds an Ansage from the before and after
 * Ansagelage. stellen and druecken map control numbers onto events, and wecken runs the ticks due
 * through that same ereignis. schalten and intervall drive the Takt, and einschaltung_ counts each
 * switch so that a running wake-up notices a "Stop".
 */
#include "kern.h"

#include <algorithm>

#include "interaktion.h"
#include "schwarm.h"

namespace kwiek {

// b_ is declared first, so its defaults exist when leinwand_ is built from them.
Kern::Kern(Fehlergrenze& grenze, Uhren uhren)
    : grenze_(grenze), uhren_(std::move(uhren)),
      leinwand_(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe), plot_(z_, leinwand_) {}

Antwort Kern::erschaffen(const Bedienung& layout, Timerentwurf timer, std::int64_t jetzt_ns) {
    // Taken before the layout is applied, so the Antwort reports the layout's values as changes.
    const Vorher v = vorher();
    b_ = layout;
    // The layout's values as every later change: inside their controls' ranges.
    for (int i = 0; i < steuer_zahl; ++i)
        b_.werte[static_cast<std::size_t>(i)] = in_bereich(steuerelemente[static_cast<std::size_t>(i)], b_.werte[static_cast<std::size_t>(i)]);
    // The canvas is rebuilt with the layout's size, colours and font.
    leinwand_ = Leinwand(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe);
    // The interval is set before switching on, so that starting counts with it. The timer starts
    // only if it was off.
    intervall(timer.intervall_ms, jetzt_ns);
    schalten(timer.an, jetzt_ns);
    // The first swarm is built under the name "FormCreate". If that fails, the fault is reported
    // and erschaffen still returns its Antwort.
    grenze_.behandle("FormCreate", [this] { anlegen(z_, zufall_, regler(), b_.wert(Ereignis::schwarm_box) != 0); });
    return antwort(v, 0);
}

Regler Kern::regler() const {
    return {b_.wert(Ereignis::v_scroll), b_.wert(Ereignis::s_scroll), b_.wert(Ereignis::dt_scroll), b_.breite, b_.hoehe};
}

Antwort Kern::antwort(const Vorher& v, int ticks) const {
    Antwort a;
    // The picture counts as new whenever the canvas version moved, however many times it was
    // drawn.
    a.bild = leinwand_.fassung() != v.fassung;
    a.laeuft = laeuft_;
    a.fenster = fenster_;
    a.anzeigen = anzeigen_;
    a.schliessen = schliessen_;
    a.ende = ende_;
    a.ticks = ticks;
    a.werte = werte();
    for (int i = 0; i < steuer_zahl; ++i)
        if (a.werte[static_cast<std::size_t>(i)] != v.werte[static_cast<std::size_t>(i)]) a.geaendert |= 1u << i;
    a.fokus = fokus_;
    a.weckplan = weckplan();
    return a;
}

void Kern::setzen(Ereignis e, int roh) {
    // "zeigen" is no control, so the window is set before the lookup below returns.
    if (e == Ereignis::zeigen) fenster_ = Fensterlage::simulation; // it shows, and takes the keys
    const int i = steuer_nummer_fuer(e);
    if (i < 0 || steuerelemente[static_cast<std::size_t>(i)].art == Art::knopf) return; // a press has no state of its own
    b_.werte[static_cast<std::size_t>(i)] = in_bereich(steuerelemente[static_cast<std::size_t>(i)], roh);
}

int Kern::wert(int steuer) const {
    if (steuer < 0 || steuer >= steuer_zahl) return 0;
    // "Stop" is read from the timer, not from b_.werte, so its stored value never matters.
    if (steuerelemente[static_cast<std::size_t>(steuer)].ereignis == Ereignis::stop_panel) return laeuft_ ? 0 : 1; // pressed in while the swarm stands
    return b_.werte[static_cast<std::size_t>(steuer)];
}

std::array<int, steuer_zahl> Kern::werte() const {
    std::array<int, steuer_zahl> w{};
    for (int i = 0; i < steuer_zahl; ++i) w[static_cast<std::size_t>(i)] = wert(i);
    return w;
}

Antwort Kern::ereignis(Ereignis e, int wert, std::optional<std::int64_t> jetzt_ns) {
    if (jetzt_ns) jetzt_ns_ = *jetzt_ns;
    const Vorher v = vorher();
    // Lets the Antwort count the ticks this call ran, which is 1 for a tick event.
    const std::uint64_t ticks = ticks_;
    // These requests and the focus belong to a single event, so they are cleared before each one.
    anzeigen_ = schliessen_ = false;
    fokus_.reset();
    // The control has its new state before its handler runs, whatever the handler does.
    setzen(e, wert);
    const Handler h = handler(e);
    // For a control without a handler, such as "Interaktion", its value is stored and nothing is
    // said.
    if (h.schritte[0] == Schritt::keiner) return antwort(v, 0); // no handler: the state alone
    const bool sagt = e != Ereignis::tick; // a tick says nothing: its picture is the plot's description
    const Ansagelage davor = sagt ? ansagelage() : Ansagelage{};
    const bool gut = grenze_.behandle(h.name, [&] {
        for (Schritt s : h.schritte) ausfuehren(s);
    });
    Antwort a = antwort(v, static_cast<int>(ticks_ - ticks));
    // Nothing is said after an error, since the error report speaks instead.
    if (sagt && gut) a.ansage = kwiek::ansage(e, davor, ansagelage());
    return a;
}

Ansagelage Kern::ansagelage() const {
    return kwiek::ansagelage(z_, laeuft_, ende_, b_.wert(Ereignis::schwarm_box) != 0);
}

Antwort Kern::stellen(int steuer, int wert, std::optional<std::int64_t> jetzt_ns) {
    // A scroll bar held at its end sends the same value again; once brought into range it equals
    // the current one, so no handler runs. A press never counts as equal.
    const bool gleich = steuer >= 0 && steuer < steuer_zahl && steuerelemente[static_cast<std::size_t>(steuer)].art != Art::knopf &&
                        in_bereich(steuerelemente[static_cast<std::size_t>(steuer)], wert) == this->wert(steuer);
    // An early return still takes the time and clears the focus and the window requests, like an
    // event would.
    if (gleich || steuer < 0 || steuer >= steuer_zahl || !steuerelemente[static_cast<std::size_t>(steuer)].ereignis) {
        if (jetzt_ns) jetzt_ns_ = *jetzt_ns;
        fokus_.reset();
        anzeigen_ = schliessen_ = false;
        return antwort(vorher(), 0);
    }
    return ereignis(*steuerelemente[static_cast<std::size_t>(steuer)].ereignis, wert, jetzt_ns);
}

Antwort Kern::druecken(int steuer, std::optional<std::int64_t> jetzt_ns) {
    const bool kasten = steuer >= 0 && steuer < steuer_zahl && steuerelemente[static_cast<std::size_t>(steuer)].art == Art::kasten;
    // !wert turns 0 into 1 and 1 into 0 for a check box; a panel gets 0.
    return stellen(steuer, kasten ? !this->wert(steuer) : 0, jetzt_ns);
}

// The redraw sets dt and the arrow scale from their scroll bars, then draws.
void Kern::zeichnen() {
    neuzeichnen(z_, plot_, b_.wert(Ereignis::v_scroll), b_.wert(Ereignis::dt_scroll), b_.wert(Ereignis::netz_box) != 0);
}

void Kern::ausfuehren(Schritt s) {
    switch (s) {
    case Schritt::keiner: break;
    case Schritt::verwerfen: leinwand_.verwerfen(); break;
    // The reseed reads the time of day through uhren_, at the moment it runs.
    case Schritt::fensterreset: fensterzuruecksetzen(z_, zufall_, regler(), uhren_.tageszeit()); break;
    case Schritt::generieren: schwarmerzeugen(z_, zufall_, regler(), b_.wert(Ereignis::schwarm_box) != 0); break;
    case Schritt::zeichnen: zeichnen(); break;
    case Schritt::mitte:
        fenster_auf_schwarmmitte(z_, regler());
        zeichnen();
        break;
    case Schritt::stop: schalten(!laeuft_, jetzt_ns_); break;
    case Schritt::schliessen:
        fenster_ = Fensterlage::titel;
        schliessen_ = true;
        fokus_ = fokus_beim_zeigen(Fensterlage::titel);
        break;
    case Schritt::anzeigen:
        fenster_ = Fensterlage::simulation;
        anzeigen_ = true;
        fokus_ = fokus_beim_zeigen(Fensterlage::simulation);
        break;
    case Schritt::beenden:
        ende_ = true;
        schalten(false, jetzt_ns_); // the timer ends with its window
        break;
    case Schritt::tick:
        ++ticks_;
        // The order within a tick is: step, then interaction if it is ticked, then the check
        // point, then the redraw. A fault at the check point leaves the step done but the picture
        // unchanged.
        zeitschritt(z_, b_.wert(Ereignis::reflexion_box) != 0);
        if (b_.wert(Ereignis::interaktion_box) != 0) interaktion_mit_pfeilen(z_, plot_);
        grenze_.pruefpunkt("Timer1Timer: vor dem Neuzeichnen");
        zeichnen();
        break;
    }
}

Antwort Kern::groesse(int breite, int hoehe) {
    const Vorher v = vorher();
    fokus_.reset();
    // The new size is kept in b_, so the next regler() and redraw use it.
    b_.breite = breite;
    b_.hoehe = hoehe;
    leinwand_.groesse(breite, hoehe);
    return antwort(v, 0);
}

Antwort Kern::wecken(std::int64_t jetzt_ns) {
    jetzt_ns_ = jetzt_ns;
    const Vorher v = vorher();
    // A call made inside a tick leaves the focus alone and returns at once below.
    if (!tickt_) fokus_.reset();
    if (!laeuft_ || tickt_) return antwort(v, 0);
    struct Sperre {
        bool& b;
        ~Sperre() { b = false; }
    } sperre{tickt_ = true};
    // If "Stop" switches off and on again inside a tick, laeuft_ is true again but einschaltung_
    // has moved, so the loop still stops.
    const std::uint64_t einschaltung = einschaltung_;
    int gelaufen = 0;
    for (int n = takt_.faellig(jetzt_ns); n > 0 && laeuft_ && einschaltung == einschaltung_; --n) {
        ereignis(Ereignis::tick);
        ++gelaufen;
    }
    return antwort(v, gelaufen);
}

Antwort Kern::schalten(bool an, std::int64_t jetzt_ns) {
    const Vorher v = vorher();
    fokus_.reset();
    jetzt_ns_ = jetzt_ns;
    // Only a real change moves einschaltung_; switching off leaves the Takt as it is.
    if (an != laeuft_) {
        laeuft_ = an;
        ++einschaltung_;
        if (an) takt_.starte(jetzt_ns);
    }
    return antwort(v, 0);
}

void Kern::intervall(int ms, std::int64_t jetzt_ns) {
    jetzt_ns_ = jetzt_ns;
    intervall_ms_ = ms;
    // The cast comes before the multiplication: 3000 ms gives 3e9 ns, which does not fit in an
    // int.
    takt_.setzeIntervall(std::int64_t(ms) * 1'000'000, jetzt_ns);
}

Weckplan Kern::weckplan() const {
    if (!laeuft_ || ende_) return {};
    if (fenster_ == Fensterlage::simulation) return {Weckplan::Art::frame, intervall_ms_};
    // While the window is hidden, the wait is at least 50 ms: an interval of 2 waits 50 ms, an
    // interval of 100 waits 100 ms.
    return {Weckplan::Art::nach_ms, std::max(verborgen_ms, intervall_ms_)};
}

Bedeutung Kern::taste(Fensterlage wo, int fokus, const Tastendruck& t, Sprache sprache, bool meldung, bool vollbild,
                      Gesicht gesicht) const {
    Tastenlage l;
    l.wo = wo;
    l.aktiv = fenster_;
    l.meldung = meldung;
    l.fokus = fokus;
    // The focused control's value, or 0 when no control has the focus.
    l.wert = fokus >= 0 ? wert(fokus) : 0;
    l.sprache = sprache;
    l.vollbild = vollbild;
    l.gesicht = gesicht;
    return bedeutung(l, t);
}

} // namespace kwiek
