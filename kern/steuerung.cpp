#include "steuerung.h"

#include <algorithm>

namespace kwiek {

namespace {

const Steuerelement& eintrag(int i) { return steuerelemente[static_cast<std::size_t>(i)]; }

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> zeichen(const std::string& text) {
    std::vector<std::string> z;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        z.push_back(text.substr(i, n));
        i += n;
    }
    return z;
}

bool ist(const std::string& zeichen, char buchstabe) {
    if (zeichen.size() != 1) return false;
    char c = zeichen[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c == buchstabe;
}

// The controls of a window that Tab visits, in its order.
std::vector<int> tabfolge(Fensterlage f) {
    std::vector<int> folge;
    for (int i = 0; i < steuer_zahl; ++i)
        if (eintrag(i).fenster == f && eintrag(i).tab >= 0) folge.push_back(i);
    std::sort(folge.begin(), folge.end(), [](int a, int b) { return eintrag(a).tab < eintrag(b).tab; });
    return folge;
}

bool nur(const Tastendruck& t) { return !t.alt && !t.strg && !t.meta; }

// The simulation window's own keys: F11 and, in fullscreen, Escape for the
// screen; F2 for where the swarm is; the conventional keys of copy and save (Ctrl, or the Command key
// where that is the convention) and of the context menu for the plot.
std::optional<Bedeutung> fensterbedeutung(const Tastenlage& lage, const Tastendruck& t) {
    using W = Bedeutung::Was;
    if (lage.wo != Fensterlage::simulation) return std::nullopt;
    const bool allein = nur(t) && !t.umschalt;
    if (t.taste == Taste::f11 && allein) return Bedeutung{W::vollbild, -1, lage.vollbild ? 0 : 1};
    // F2 alone: no access letter (those are Alt and a letter), no browser's and
    // no screen reader's key (they take F1, F3, F5 to F7, F12, and their own
    // modifier with any key), and it works wherever the focus is in the window.
    if (t.taste == Taste::f2 && allein) return Bedeutung{W::schwarm_ansagen};
    if (t.taste == Taste::escape && allein && lage.vollbild) return Bedeutung{W::vollbild, -1, 0};
    if (t.taste == Taste::buchstabe && t.strg != t.meta && !t.alt && !t.umschalt) {
        if (t.buchstabe == 'C') return Bedeutung{W::bild_kopieren};
        if (t.buchstabe == 'S') return Bedeutung{W::bild_speichern};
    }
    if ((t.taste == Taste::menue && allein) || (t.taste == Taste::f10 && nur(t) && t.umschalt)) return Bedeutung{W::menue};
    return std::nullopt;
}

} // namespace

std::string beschriftung(int steuer, Sprache s) {
    const Steuerelement& e = eintrag(steuer);
    return wort(s, kontext(e.fenster), e.text);
}

char kuerzel(int steuer, Sprache s) {
    const Steuerelement& e = eintrag(steuer);
    if (e.kuerzel == 0) return 0;
    const std::string quelle(1, e.kuerzel);
    const std::string kommentar = std::string("access letter of \"") + e.text + "\", one of its letters";
    const std::string k = wort(s, kontext(e.fenster), quelle.c_str(), kommentar.c_str());
    return k.size() == 1 && k[0] >= 'A' && k[0] <= 'Z' ? k[0] : 0;
}

int unterstrichen(int steuer, Sprache s) {
    const char k = kuerzel(steuer, s);
    if (k == 0) return -1;
    const std::vector<std::string> z = zeichen(beschriftung(steuer, s));
    const int n = static_cast<int>(z.size());
    const int stelle = eintrag(steuer).kuerzelstelle;
    if (stelle >= 0 && stelle < n && ist(z[static_cast<std::size_t>(stelle)], k)) return stelle;
    for (int i = 0; i < n; ++i)
        if ((i == 0 || z[static_cast<std::size_t>(i - 1)] == " ") && ist(z[static_cast<std::size_t>(i)], k)) return i;
    for (int i = 0; i < n; ++i)
        if (ist(z[static_cast<std::size_t>(i)], k)) return i;
    return -1;
}

int unterstreichung(int steuer, Sprache s, bool alt_gehalten) { return alt_gehalten ? unterstrichen(steuer, s) : -1; }

std::vector<std::string> tastennamen(int steuer, Sprache s) {
    std::vector<std::string> t;
    if (const char k = kuerzel(steuer, s)) t.push_back(std::string("Alt+") + k);
    if (eintrag(steuer).standard) t.insert(t.end(), {"Return", "Enter"});
    return t;
}

Bedeutung bedeutung(const Tastenlage& lage, const Tastendruck& t) {
    using W = Bedeutung::Was;
    // The title window behind the modal one, or any behind an error report, takes no key.
    if (lage.meldung || (lage.wo == Fensterlage::titel && lage.aktiv == Fensterlage::simulation)) return {W::geschluckt};
    if (const std::optional<Bedeutung> b = fensterbedeutung(lage, t)) return *b;
    if (t.taste == Taste::buchstabe && t.alt && !t.strg && !t.meta) {
        for (int i = 0; i < steuer_zahl; ++i)
            if (eintrag(i).fenster == lage.wo && eintrag(i).art == Art::knopf && kuerzel(i, lage.sprache) == t.buchstabe)
                return {W::druecken, i};
        return {}; // a letter no panel has: the toolkit's
    }
    const bool eigen = lage.fokus >= 0 && lage.fokus < steuer_zahl && eintrag(lage.fokus).fenster == lage.wo;
    const bool betaetigung = t.taste == Taste::eingabe || t.taste == Taste::enter || t.taste == Taste::leertaste;
    // A panel that has the focus is pressed by Return, Enter and Space, as a button is.
    if (betaetigung && nur(t) && !t.umschalt && eigen && eintrag(lage.fokus).art == Art::knopf) return {W::druecken, lage.fokus};
    if ((t.taste == Taste::eingabe || t.taste == Taste::enter) && nur(t) && !t.umschalt) {
        for (int i = 0; i < steuer_zahl; ++i)
            if (eintrag(i).fenster == lage.wo && eintrag(i).standard) return {W::druecken, i};
        return {};
    }
    if (t.taste == Taste::tab && nur(t)) {
        const std::vector<int> folge = tabfolge(lage.wo);
        if (folge.empty()) return {};
        // The page's title window is the page: past its last control, the browser's own controls follow.
        const int rand = t.umschalt ? folge.front() : folge.back();
        if (lage.gesicht == Gesicht::seite && lage.wo == Fensterlage::titel && eigen && lage.fokus == rand) return {};
        return {W::fokus, naechster_fokus(lage.wo, lage.fokus, t.umschalt)};
    }
    if (t.taste == Taste::escape && lage.wo == Fensterlage::simulation) {
        // The page's dialog closes by Escape, as its way out does; the desktop's
        // window, a window of its own, only by "Zurück" and its close command.
        if (lage.gesicht == Gesicht::seite && nur(t) && !t.umschalt)
            for (int i = 0; i < steuer_zahl; ++i)
                if (eintrag(i).fenster == lage.wo && eintrag(i).ausweg) return {W::druecken, i};
        return {W::geschluckt};
    }
    // A scroll bar's keys follow its thumb; with any modifier they are the toolkit's.
    if (eigen && eintrag(lage.fokus).art == Art::schieber && nur(t) && !t.umschalt) {
        const Steuerelement& s = eintrag(lage.fokus);
        int wert = lage.wert;
        switch (t.taste) {
        case Taste::links:
        case Taste::hoch:
        case Taste::bild_hoch: wert -= t.taste == Taste::bild_hoch ? s.seite : s.schritt; break;
        case Taste::rechts:
        case Taste::runter:
        case Taste::bild_runter: wert += t.taste == Taste::bild_runter ? s.seite : s.schritt; break;
        case Taste::pos1: wert = s.min; break;
        case Taste::ende: wert = s.max; break;
        default: return {};
        }
        return {W::stellen, lage.fokus, in_bereich(s, wert)};
    }
    return {};
}

int erster_fokus(Fensterlage f) {
    const std::vector<int> folge = tabfolge(f);
    return folge.empty() ? -1 : folge.front();
}

int naechster_fokus(Fensterlage f, int jetzt, bool rueckwaerts) {
    const std::vector<int> folge = tabfolge(f);
    if (folge.empty()) return -1;
    const auto da = std::find(folge.begin(), folge.end(), jetzt);
    if (da == folge.end()) return rueckwaerts ? folge.back() : folge.front();
    const auto n = static_cast<std::ptrdiff_t>(folge.size());
    const std::ptrdiff_t i = da - folge.begin();
    return folge[static_cast<std::size_t>((i + (rueckwaerts ? n - 1 : 1)) % n)];
}

int fokus_nach_meldung(Fensterlage aktiv, int vorher) {
    const std::vector<int> folge = tabfolge(aktiv);
    if (std::find(folge.begin(), folge.end(), vorher) != folge.end()) return vorher;
    return erster_fokus(aktiv);
}

} // namespace kwiek
