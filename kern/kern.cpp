#include "kern.h"

#include <algorithm>

#include "interaktion.h"
#include "schwarm.h"

namespace kwiek {

Kern::Kern(Fehlergrenze& grenze, Uhren uhren)
    : grenze_(grenze), uhren_(std::move(uhren)),
      leinwand_(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe), plot_(z_, leinwand_) {}

Antwort Kern::erschaffen(const Bedienung& layout, Timerentwurf timer, std::int64_t jetzt_ns) {
    const std::uint64_t fassung = leinwand_.fassung();
    b_ = layout;
    // The layout's values as every later change: inside their controls' ranges.
    setzen(Ereignis::v_scroll, b_.v_scroll);
    setzen(Ereignis::s_scroll, b_.s_scroll);
    setzen(Ereignis::dt_scroll, b_.dt_scroll);
    leinwand_ = Leinwand(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe);
    intervall(timer.intervall_ms, jetzt_ns);
    schalten(timer.an, jetzt_ns);
    grenze_.behandle("FormCreate", [this] { anlegen(z_, zufall_, regler(), b_.schwarm); });
    return antwort(fassung, 0);
}

Regler Kern::regler() const { return {b_.v_scroll, b_.s_scroll, b_.dt_scroll, b_.breite, b_.hoehe}; }

Antwort Kern::antwort(std::uint64_t fassung_vorher, int ticks) const {
    return {leinwand_.fassung() != fassung_vorher, laeuft_, fenster_, anzeigen_, schliessen_, ende_, ticks};
}

void Kern::setzen(Ereignis e, int roh) {
    const Steuerelement* s = steuer_fuer(e);
    const int wert = s ? in_bereich(*s, roh) : roh;
    switch (e) {
    case Ereignis::netz_box: b_.netz = wert != 0; break;
    case Ereignis::schwarm_box: b_.schwarm = wert != 0; break;
    case Ereignis::interaktion_box: b_.interaktion = wert != 0; break;
    case Ereignis::reflexion_box: b_.reflexion = wert != 0; break;
    case Ereignis::v_scroll: b_.v_scroll = wert; break;
    case Ereignis::s_scroll: b_.s_scroll = wert; break;
    case Ereignis::dt_scroll: b_.dt_scroll = wert; break;
    case Ereignis::zeigen: fenster_ = Fensterlage::simulation; break; // it shows, and takes the keys
    default: break;
    }
}

int Kern::wert(int steuer) const {
    const Steuerelement& s = steuerelemente[static_cast<std::size_t>(steuer)];
    switch (s.ereignis.value_or(Ereignis::neuzeichnen)) {
    case Ereignis::netz_box: return b_.netz;
    case Ereignis::schwarm_box: return b_.schwarm;
    case Ereignis::interaktion_box: return b_.interaktion;
    case Ereignis::reflexion_box: return b_.reflexion;
    case Ereignis::v_scroll: return b_.v_scroll;
    case Ereignis::s_scroll: return b_.s_scroll;
    case Ereignis::dt_scroll: return b_.dt_scroll;
    case Ereignis::stop_panel: return laeuft_ ? 0 : 1; // pressed in while the swarm stands
    default: return s.wert;
    }
}

Antwort Kern::ereignis(Ereignis e, int wert, std::optional<std::int64_t> jetzt_ns) {
    if (jetzt_ns) jetzt_ns_ = *jetzt_ns;
    const std::uint64_t fassung = leinwand_.fassung();
    const std::uint64_t ticks = ticks_;
    anzeigen_ = schliessen_ = false;
    // The control has its new state before its handler runs, whatever the handler does.
    setzen(e, wert);
    const Handler h = handler(e);
    if (h.schritte[0] == Schritt::keiner) return antwort(fassung, 0); // no handler: the state alone
    grenze_.behandle(h.name, [&] {
        for (Schritt s : h.schritte) ausfuehren(s);
    });
    return antwort(fassung, static_cast<int>(ticks_ - ticks));
}

// The redraw sets dt and the arrow scale from their scroll bars, then draws.
void Kern::zeichnen() { neuzeichnen(z_, plot_, b_.v_scroll, b_.dt_scroll, b_.netz); }

void Kern::ausfuehren(Schritt s) {
    switch (s) {
    case Schritt::keiner: break;
    case Schritt::verwerfen: leinwand_.verwerfen(); break;
    case Schritt::fensterreset: fensterzuruecksetzen(z_, zufall_, regler(), uhren_.tageszeit()); break;
    case Schritt::generieren: schwarmerzeugen(z_, zufall_, regler(), b_.schwarm); break;
    case Schritt::zeichnen: zeichnen(); break;
    case Schritt::mitte:
        fenster_auf_schwarmmitte(z_, regler());
        zeichnen();
        break;
    case Schritt::stop: schalten(!laeuft_, jetzt_ns_); break;
    case Schritt::schliessen:
        fenster_ = Fensterlage::titel;
        schliessen_ = true;
        break;
    case Schritt::anzeigen:
        fenster_ = Fensterlage::simulation;
        anzeigen_ = true;
        break;
    case Schritt::beenden:
        ende_ = true;
        schalten(false, jetzt_ns_); // the timer ends with its window
        break;
    case Schritt::tick:
        ++ticks_;
        zeitschritt(z_, b_.reflexion);
        if (b_.interaktion) interaktion_mit_pfeilen(z_, plot_);
        grenze_.pruefpunkt("Timer1Timer: vor dem Neuzeichnen");
        zeichnen();
        break;
    }
}

Antwort Kern::groesse(int breite, int hoehe) {
    const std::uint64_t fassung = leinwand_.fassung();
    b_.breite = breite;
    b_.hoehe = hoehe;
    leinwand_.groesse(breite, hoehe);
    return antwort(fassung, 0);
}

Antwort Kern::wecken(std::int64_t jetzt_ns) {
    jetzt_ns_ = jetzt_ns;
    const std::uint64_t fassung = leinwand_.fassung();
    if (!laeuft_ || tickt_) return antwort(fassung, 0);
    struct Sperre {
        bool& b;
        ~Sperre() { b = false; }
    } sperre{tickt_ = true};
    const std::uint64_t einschaltung = einschaltung_;
    int gelaufen = 0;
    for (int n = takt_.faellig(jetzt_ns); n > 0 && laeuft_ && einschaltung == einschaltung_; --n) {
        ereignis(Ereignis::tick);
        ++gelaufen;
    }
    return antwort(fassung, gelaufen);
}

Antwort Kern::schalten(bool an, std::int64_t jetzt_ns) {
    jetzt_ns_ = jetzt_ns;
    if (an != laeuft_) {
        laeuft_ = an;
        ++einschaltung_;
        if (an) takt_.starte(jetzt_ns);
    }
    return antwort(leinwand_.fassung(), 0);
}

void Kern::intervall(int ms, std::int64_t jetzt_ns) {
    jetzt_ns_ = jetzt_ns;
    intervall_ms_ = ms;
    takt_.setzeIntervall(std::int64_t(ms) * 1'000'000, jetzt_ns);
}

Weckplan Kern::weckplan() const {
    if (!laeuft_ || ende_) return {};
    if (fenster_ == Fensterlage::simulation) return {Weckplan::Art::frame, intervall_ms_};
    return {Weckplan::Art::nach_ms, std::max(verborgen_ms, intervall_ms_)};
}

Bedeutung Kern::taste(Fensterlage wo, int fokus, const Tastendruck& t, Sprache sprache) const {
    Tastenlage l;
    l.wo = wo;
    l.aktiv = fenster_;
    l.meldung = grenze_.meldung_offen();
    l.fokus = fokus;
    l.wert = fokus >= 0 ? wert(fokus) : 0;
    l.sprache = sprache;
    return bedeutung(l, t);
}

} // namespace kwiek
