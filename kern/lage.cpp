#include "lage.h"

#include <algorithm>

namespace kwiek {

namespace {

constexpr int tafelkante = 1; // Panel1's lowered edge, inside which its buttons stand

const Steuerelement& eintrag(int i) { return steuerelemente[static_cast<std::size_t>(i)]; }

bool gestapelt(const Steuerelement& s) { return s.fenster == Fensterlage::simulation && s.art == Art::knopf; }

// The lowest edge of the panel's check boxes, scroll bars and labels, their focus marks included.
constexpr int fester_boden() {
    int boden = 0;
    for (const Steuerelement& s : steuerelemente)
        if (s.fenster == Fensterlage::simulation && s.art != Art::knopf) boden = std::max(boden, fokusring(s.entwurf).unten());
    return boden;
}

// The rightmost edge of the same, from the panel's left edge: under the plot, a
// window narrower than the designed panel narrows it down to this and a margin, so
// that its buttons, as wide as the panel, show whole where the window cannot scroll
// them clear (the room beside a page's scroll bar).
constexpr int fester_rand_rechts() {
    int rechts = 0;
    for (const Steuerelement& s : steuerelemente)
        if (s.fenster == Fensterlage::simulation && s.art != Art::knopf) rechts = std::max(rechts, fokusring(s.entwurf).rechts());
    return rechts;
}
constexpr int tafel_mindestbreite = fester_rand_rechts() + rand;

constexpr int stapel_entwurf() {
    int h = 0;
    for (const Steuerelement& s : steuerelemente)
        if (gestapelt(s)) h += s.entwurf.hoehe;
    return h;
}

constexpr int knopf_zahl() {
    int n = 0;
    for (const Steuerelement& s : steuerelemente) n += gestapelt(s) ? 1 : 0;
    return n;
}

// The panel's buttons side by side with its other controls: the widest of them.
constexpr int knopf_breite = 183;

int mindesthoehe_daneben(const Schriftmasse& m) { return fester_boden() + rand + tafelkante + knopf_zahl() * knopf_mindesthoehe(m); }

// Under the plot, a panel as wide as breite: its height, and whether its buttons stand beside its other controls.
bool knoepfe_daneben(int breite) { return breite - tafel_breite - rand >= knopf_breite; }
int tafelhoehe_unten(int breite) {
    return knoepfe_daneben(breite) ? std::max(fester_boden() + rand + tafelkante, rand + stapel_entwurf() + rand)
                                   : fester_boden() + rand + stapel_entwurf() + tafelkante;
}

// The check boxes, scroll bars and labels where designed in the panel.
void feste_teile(Lage& l, const Feld& tafel) {
    for (int i = 0; i < steuer_zahl; ++i)
        if (eintrag(i).fenster == Fensterlage::simulation && !gestapelt(eintrag(i)))
            l.felder[static_cast<std::size_t>(i)] = eintrag(i).entwurf.verschoben(tafel.x, tafel.y);
}

Lage daneben(int breite, int hoehe, const Schriftmasse& m) {
    Lage l;
    l.breite = breite;
    l.hoehe = std::max(hoehe, mindesthoehe_daneben(m));
    l.plot = {0, 0, breite - tafel_breite, l.hoehe};
    l.tafel = {breite - tafel_breite, 0, tafel_breite, l.hoehe};
    feste_teile(l, l.tafel);
    // Short of room: each button as much lower as the room is short, but never below its least.
    const int soll = stapel_entwurf();
    const int platz = l.hoehe - tafelkante - fester_boden() - rand;
    const bool eng = platz < soll;
    int unten = l.hoehe - tafelkante;
    for (int i = 0; i < steuer_zahl; ++i) {
        const Steuerelement& s = eintrag(i);
        if (!gestapelt(s)) continue;
        const int h = eng ? std::max(knopf_mindesthoehe(m), s.entwurf.hoehe * std::max(platz, 0) / soll) : s.entwurf.hoehe;
        unten -= h;
        l.felder[static_cast<std::size_t>(i)] = {l.tafel.x + tafelkante, unten, l.tafel.breite - 2 * tafelkante, h};
    }
    return l;
}

Lage darunter(int breite, int hoehe) {
    Lage l;
    l.untereinander = true;
    l.breite = std::max(breite, tafel_mindestbreite);
    const int tafelhoehe = tafelhoehe_unten(l.breite);
    l.plot = {0, 0, l.breite, std::max(plot_mindestens, hoehe - tafelhoehe)};
    l.tafel = {0, l.plot.hoehe, l.breite, tafelhoehe};
    l.hoehe = l.plot.hoehe + tafelhoehe;
    feste_teile(l, l.tafel);
    // From the top down in the order the eye reads them, the last of the table's stack first.
    const bool daneben = knoepfe_daneben(l.breite);
    const int x = daneben ? tafel_breite : tafelkante;
    const int b = daneben ? l.breite - tafel_breite - rand : l.breite - 2 * tafelkante;
    int y = l.tafel.y + (daneben ? rand : fester_boden() + rand);
    for (int i = steuer_zahl - 1; i >= 0; --i) {
        const Steuerelement& s = eintrag(i);
        if (!gestapelt(s)) continue;
        l.felder[static_cast<std::size_t>(i)] = {x, y, b, s.entwurf.hoehe};
        y += s.entwurf.hoehe;
    }
    return l;
}

} // namespace

Lage simulationslage(int breite, int hoehe, const Schriftmasse& m) {
    const bool nebeneinander_geht = breite >= tafel_breite + plot_mindestens;
    const bool hochkant = hoehe > breite && hoehe >= plot_mindestens + tafelhoehe_unten(std::max(breite, tafel_breite));
    return nebeneinander_geht && !hochkant ? daneben(breite, hoehe, m) : darunter(breite, hoehe);
}

// The lowest edge of the title's letters' box: the panels keep below it.
constexpr int titel_boden() {
    int boden = 0;
    for (const Steuerelement& t : steuerelemente)
        if (t.art == Art::titel) boden = std::max(boden, t.entwurf.unten());
    return boden;
}

Lage titellage(int breite, int hoehe, const Schriftmasse& m) {
    Lage l;
    const int start = steuer_nummer(Fensterlage::titel, "Panel2"), ende = steuer_nummer(Fensterlage::titel, "Panel1");
    const Feld s = eintrag(start).entwurf, e = eintrag(ende).entwurf;
    const int mindestbreite = m.knopftext + knopfrahmen;
    const int h = s.hoehe;
    const int oben = titel_boden() + rand; // the highest a panel may stand
    const int b = std::min(s.breite, (breite - 3 * rand) / 2);
    Feld fs, fe;
    if (b >= mindestbreite) {
        // Side by side: "Ende" moves in from the right edge, "Start" keeps clear of it.
        l.breite = breite;
        l.hoehe = std::max(hoehe, oben + h + rand);
        fe = {std::min(e.x, l.breite - rand - b), 0, b, h};
        fs = {std::min(s.x, fe.x - rand - b), 0, b, h};
        fs.y = fe.y = std::max(oben, std::min(s.y, l.hoehe - rand - h));
    } else {
        // Too narrow for two: "Start" over "Ende".
        const int sb = std::min(s.breite, std::max(mindestbreite, breite - 2 * rand));
        l.breite = std::max(breite, sb + 2 * rand);
        l.hoehe = std::max(hoehe, oben + 2 * h + 2 * rand);
        fe = {rand, std::max(oben + h + rand, std::min(e.y, l.hoehe - rand - h)), sb, h};
        fs = {rand, fe.y - rand - h, sb, h};
    }
    l.felder[static_cast<std::size_t>(start)] = fs;
    l.felder[static_cast<std::size_t>(ende)] = fe;
    // The title and its shadow together, by as little as brings the letters inside.
    int links = l.breite, rechts = 0;
    for (const Steuerelement& t : steuerelemente)
        if (t.art == Art::titel) {
            links = std::min(links, t.entwurf.x);
            rechts = std::max(rechts, t.entwurf.x + m.titel);
        }
    const int dx = std::max(-links, std::min(0, l.breite - rand - rechts));
    for (int i = 0; i < steuer_zahl; ++i)
        if (eintrag(i).art == Art::titel) l.felder[static_cast<std::size_t>(i)] = eintrag(i).entwurf.verschoben(dx, 0);
    return l;
}

Lage lage(Fensterlage f, int breite, int hoehe, const Schriftmasse& m) {
    return f == Fensterlage::simulation ? simulationslage(breite, hoehe, m) : titellage(breite, hoehe, m);
}

Feld mindestgroesse(Fensterlage f, const Schriftmasse& m) {
    if (f == Fensterlage::simulation) return {0, 0, tafel_breite + plot_mindestens, mindesthoehe_daneben(m)};
    const int h = steuerelemente[static_cast<std::size_t>(steuer_nummer(Fensterlage::titel, "Panel2"))].entwurf.hoehe;
    return {0, 0, 2 * (m.knopftext + knopfrahmen) + 3 * rand, titel_boden() + rand + h + rand};
}

Feld platzieren(const Feld& rahmen, const Feld& verfuegbar) {
    if (verfuegbar.leer() || verfuegbar.enthaelt(rahmen)) return rahmen;
    const int breite = std::min(rahmen.breite, verfuegbar.breite);
    const int hoehe = std::min(rahmen.hoehe, verfuegbar.hoehe);
    const int x = std::clamp(rahmen.x, verfuegbar.x, verfuegbar.rechts() - breite);
    const int y = std::clamp(rahmen.y, verfuegbar.y, verfuegbar.unten() - hoehe);
    return {x, y, breite, hoehe};
}

Einpassung einpassen(const Feld& rahmen, const Feld& verfuegbar, bool gewaehlt, bool ganzer_schirm) {
    Einpassung e;
    e.rahmen = platzieren(rahmen, verfuegbar);
    e.entworfen = e.rahmen.breite == rahmen.breite && e.rahmen.hoehe == rahmen.hoehe;
    e.fuellt = gewaehlt || !e.entworfen || ganzer_schirm;
    e.fuellen_waehlbar = e.entworfen && !ganzer_schirm;
    return e;
}

} // namespace kwiek
