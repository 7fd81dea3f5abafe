#include "kern.h"

#include "interaktion.h"
#include "schwarm.h"

namespace kwiek {

Kern::Kern(Fehlergrenze& grenze, Uhren uhren)
    : grenze_(grenze), uhren_(std::move(uhren)),
      leinwand_(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe), plot_(z_, leinwand_) {}

Antwort Kern::erschaffen(const Bedienung& layout) {
    const std::uint64_t fassung = leinwand_.fassung();
    b_ = layout;
    leinwand_ = Leinwand(b_.breite, b_.hoehe, b_.grund, b_.schrift, b_.schriftfarbe);
    intervall(b_.intervall_ms);
    schalten(b_.timer_an);
    grenze_.behandle("FormCreate", [this] { anlegen(z_, zufall_, regler(), b_.schwarm); });
    return antwort(fassung, 0);
}

Regler Kern::regler() const { return {b_.v_scroll, b_.s_scroll, b_.dt_scroll, b_.breite, b_.hoehe}; }

Antwort Kern::antwort(std::uint64_t fassung_vorher, int ticks) const {
    return {leinwand_.fassung() != fassung_vorher, laeuft_, fenster_, anzeigen_, schliessen_, ende_, ticks};
}

void Kern::setzen(Ereignis e, int wert) {
    switch (e) {
    case Ereignis::netz_box: b_.netz = wert != 0; break;
    case Ereignis::schwarm_box: b_.schwarm = wert != 0; break;
    case Ereignis::interaktion_box: b_.interaktion = wert != 0; break;
    case Ereignis::reflexion_box: b_.reflexion = wert != 0; break;
    case Ereignis::v_scroll: b_.v_scroll = wert; break;
    case Ereignis::s_scroll: b_.s_scroll = wert; break;
    case Ereignis::dt_scroll: b_.dt_scroll = wert; break;
    default: break;
    }
}

Antwort Kern::ereignis(Ereignis e, int wert) {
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

void Kern::zeichnen() { plot_.vektorenzeichnen(b_.v_scroll, b_.dt_scroll, b_.netz); }

void Kern::ausfuehren(Schritt s) {
    switch (s) {
    case Schritt::keiner: break;
    case Schritt::verwerfen: leinwand_.verwerfen(); break;
    case Schritt::fensterreset: fensterzuruecksetzen(z_, zufall_, regler(), uhren_.tageszeit()); break;
    case Schritt::generieren: schwarmerzeugen(z_, zufall_, regler(), b_.schwarm); break;
    case Schritt::zeichnen: zeichnen(); break;
    case Schritt::mitte:
        plot_.schwarmmitte(b_.v_scroll, b_.s_scroll, b_.dt_scroll, b_.breite, b_.hoehe, b_.netz);
        break;
    case Schritt::stop: schalten(!laeuft_); break;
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
        schalten(false); // the timer ends with its window
        break;
    case Schritt::tick:
        ++ticks_;
        zeitschritt(z_, b_.reflexion);
        if (b_.interaktion) plot_.interaktionberechnen();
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

Antwort Kern::wecken() {
    const std::uint64_t fassung = leinwand_.fassung();
    if (!laeuft_ || tickt_) return antwort(fassung, 0);
    struct Sperre {
        bool& b;
        ~Sperre() { b = false; }
    } sperre{tickt_ = true};
    const std::uint64_t einschaltung = einschaltung_;
    int gelaufen = 0;
    for (int n = takt_.faellig(uhren_.monoton()); n > 0 && laeuft_ && einschaltung == einschaltung_; --n) {
        ereignis(Ereignis::tick);
        ++gelaufen;
    }
    return antwort(fassung, gelaufen);
}

Antwort Kern::schalten(bool an) {
    if (an != laeuft_) {
        laeuft_ = an;
        ++einschaltung_;
        if (an) takt_.starte(uhren_.monoton());
    }
    return antwort(leinwand_.fassung(), 0);
}

void Kern::intervall(int ms) {
    intervall_ms_ = ms;
    takt_.setzeIntervall(std::int64_t(ms) * 1'000'000, uhren_.monoton());
}

void Kern::monoton(std::function<std::int64_t()> uhr) {
    uhren_.monoton = std::move(uhr);
    takt_.starte(uhren_.monoton());
}

} // namespace kwiek
