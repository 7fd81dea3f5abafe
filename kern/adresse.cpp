/*
 * Reads and writes the address fragment that carries the simulation window's controls.
 * adresse_lesen splits a fragment at '&', percent-decodes and checks each name and value, finds
 * the control through adressnamen, and gathers what was understood and what was not; adressmeldung
 * turns the latter into one line in the page's language. adressschritte turns understood values
 * into events in the order adressfolge gives, with check boxes and scroll bars before "Stop".
 * Adressverlauf keeps one reading across a visit: oeffnen reads and resets, beim_start applies it
 * once and records the resulting fragment in stand_, and schreiben returns a fragment only when
 * the core's values moved away from geprueft_ and their written form differs from stand_.
 */
#include "adresse.h"

#include <algorithm>
#include <initializer_list>

#include "kern.h"
#include "steuerung.h"

namespace kwiek {

namespace {

constexpr char kontext_adresse[] = "Adresse";

// Only controls of the simulation window can carry a name; the lookup is a linear search by object
// name, so the order of adressnamen does not matter.
const char* adressname_von(const Steuerelement& s) {
    if (s.fenster != Fensterlage::simulation) return nullptr;
    for (const Adressname& n : adressnamen)
        if (std::string_view(n.steuer) == s.name) return n.name;
    return nullptr;
}

// -1 lets the caller reject both digits of an escape with one test.
int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoded, or nothing where a '%' is not followed by two hexadecimal digits.
std::optional<std::string> entschluesseln(std::string_view s) {
    std::string aus;
    aus.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            aus += s[i];
            continue;
        }
        // The escape needs two more bytes: for "a%4" (size 3, i = 1), i + 2 = 3 is not below the
        // size, so the whole part fails.
        if (i + 2 >= s.size()) return std::nullopt;
        const int h = hexwert(s[i + 1]), l = hexwert(s[i + 2]);
        if (h < 0 || l < 0) return std::nullopt;
        // For "%41", 4 * 16 + 1 = 65 is appended and i skips both digits.
        aus += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return aus;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF)
// without control characters (C0, DEL, C1).
bool lesbar(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned c = b(i);
        // C0 and DEL are caught on the lead byte; C1 characters only appear after decoding and are
        // caught below.
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n = 0;
        unsigned cp = 0, kleinster = 0;
        // Lead bytes C0, C1 and F5 and above are refused outright, because they could only start
        // overlong forms or code points above U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F, kleinster = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F, kleinster = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07, kleinster = 0x10000;
        else return false;
        // The n continuation bytes sit at i+1 through i+n, so index i+n must lie inside the
        // string.
        if (i + static_cast<std::size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k) {
            const unsigned f = b(i + static_cast<std::size_t>(k));
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3F);
        }
        // kleinster refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800.
        if (cp < kleinster || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0x80 && cp <= 0x9F)) return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

// A whole number in decimal digits, with a '-' before them where it is below
// zero; far beyond int's range it stays as far (it is out of every range).
std::optional<long long> zahl(std::string_view s) {
    const bool minus = !s.empty() && s[0] == '-';
    if (minus) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long w = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // Clamping at 10^12 keeps long digit strings from overflowing while still lying outside
        // every control's range, so the range check rejects them.
        w = std::min(w * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    // A lone "-" leaves s empty and fails above; "-0" gives 0.
    return minus ? -w : w;
}

// The template with %1, %2, ... put in, in one pass: what is put in is not read again.
std::string einsetzen(const std::string& vorlage, std::initializer_list<std::string> teile) {
    std::string aus;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        // Only %1 up to %n for n parts are replaced; with one part, "%2" is copied as it stands.
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' &&
            static_cast<std::size_t>(vorlage[i + 1] - '1') < teile.size()) {
            // The inserted text is not scanned again, so a part that itself contains "%1" stays
            // literal.
            aus += *(teile.begin() + (vorlage[i + 1] - '1'));
            ++i;
        } else {
            aus += c;
        }
    }
    return aus;
}

std::string fehlertext(const Adressfehler& f, Sprache s) {
    // Templates go through wort before the parts are put in, so the shown parts are never looked
    // up themselves.
    const auto w = [s](const char* quelle) { return wort(s, kontext_adresse, quelle); };
    switch (f.grund) {
    case Adressgrund::unbekannt: return einsetzen(w("\"%1\" (unbekannter Name)"), {f.teil});
    case Adressgrund::ohne_wert: return einsetzen(w("\"%1\" (ohne Wert)"), {f.teil});
    case Adressgrund::keine_zahl: return einsetzen(w("\"%1\" (keine ganze Zahl)"), {f.teil});
    case Adressgrund::ausser_bereich:
        return einsetzen(w("\"%1\" (nicht im Bereich %2 bis %3)"), {f.teil, std::to_string(f.min), std::to_string(f.max)});
    case Adressgrund::doppelt: return einsetzen(w("\"%1\" (doppelt; es gilt das erste)"), {f.teil});
    case Adressgrund::kodierung: return einsetzen(w("\"%1\" (ungültige Prozentkodierung)"), {f.teil});
    case Adressgrund::zeichen: return einsetzen(w("\"%1\" (ungültige Zeichen)"), {f.teil});
    case Adressgrund::zu_lang:
        return einsetzen(w("Die Adresse ist länger als %1 Zeichen und wurde nicht gelesen."), {std::to_string(adresse_hoechstens)});
    }
    return {};
}

} // namespace

const char* adressname(int steuer) {
    // Numbers outside the table give nullptr instead of indexing past steuerelemente.
    if (steuer < 0 || steuer >= steuer_zahl) return nullptr;
    return adressname_von(steuerelemente[static_cast<std::size_t>(steuer)]);
}

int adresssteuer(std::string_view name) {
    for (int i = 0; i < steuer_zahl; ++i)
        if (const char* n = adressname(i); n && name == n) return i;
    return -1;
}

Adressbereich adressbereich(int steuer) {
    // The number is not checked here; callers pass one found through adresssteuer.
    const Steuerelement& s = steuerelemente[static_cast<std::size_t>(steuer)];
    // A button's table range is not used; the address only knows 0 and 1.
    if (s.art == Art::knopf) return {0, 1}; // "Stop": up or down
    return {s.min, s.max};
}

std::string adressteil_zeigen(std::string_view teil) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string aus;
    std::size_t zeichen = 0;
    for (char c : teil) {
        // Bytes are counted, with an escaped byte counting once: a 41-byte part shows 40 and
        // "...", while a 40-byte part ends the loop without "...".
        if (zeichen == adressteil_gezeigt) return aus + "...";
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) aus += c;
        else aus += {'%', hex[b >> 4], hex[b & 15]};
        ++zeichen;
    }
    return aus;
}

Adresslesung adresse_lesen(std::string_view fragment) {
    Adresslesung l;
    // The '#' is dropped before the length test, so the limit applies to the fragment without it.
    if (!fragment.empty() && fragment[0] == '#') fragment.remove_prefix(1);
    if (fragment.size() > adresse_hoechstens) {
        // zu_lang stands alone and first; adressmeldung relies on that to say it without the list.
        l.fehler.push_back({Adressgrund::zu_lang, {}, 0, 0});
        return l;
    }
    std::vector<int> genannt;
    while (!fragment.empty()) {
        // find gives npos where no '&' follows, and min turns that into the size, so the last part
        // takes the rest.
        const std::size_t ende = std::min(fragment.find('&'), fragment.size());
        const std::string_view teil = fragment.substr(0, ende);
        // ende + 1 also drops the '&'; min keeps remove_prefix within the string after the last
        // part.
        fragment.remove_prefix(std::min(ende + 1, fragment.size()));
        // "v=1&&s=2" yields two parts; the empty one between them is skipped without an error.
        if (teil.empty()) continue;
        const auto fehler = [&](Adressgrund g, Adressbereich b = {}) {
            l.fehler.push_back({g, adressteil_zeigen(teil), b.min, b.max});
        };
        const std::size_t gleich = teil.find('=');
        const std::optional<std::string> name = entschluesseln(teil.substr(0, gleich));
        const std::optional<std::string> wert =
            gleich == std::string_view::npos ? std::optional<std::string>("") : entschluesseln(teil.substr(gleich + 1));
        if (!name || !wert) {
            fehler(Adressgrund::kodierung);
            continue;
        }
        if (!lesbar(*name) || !lesbar(*wert)) {
            fehler(Adressgrund::zeichen);
            continue;
        }
        const int steuer = adresssteuer(*name);
        if (steuer < 0) {
            fehler(Adressgrund::unbekannt);
            continue;
        }
        // The control counts as named once its name is known, before its value is checked: for
        // "v=abc&v=10", the first is keine_zahl and the second is doppelt, so neither value is
        // taken.
        if (std::find(genannt.begin(), genannt.end(), steuer) != genannt.end()) {
            fehler(Adressgrund::doppelt);
            continue;
        }
        genannt.push_back(steuer);
        if (gleich == std::string_view::npos) {
            fehler(Adressgrund::ohne_wert);
            continue;
        }
        const std::optional<long long> z = zahl(*wert);
        if (!z) {
            fehler(Adressgrund::keine_zahl);
            continue;
        }
        const Adressbereich b = adressbereich(steuer);
        if (*z < b.min || *z > b.max) {
            fehler(Adressgrund::ausser_bereich, b);
            continue;
        }
        // The cast keeps the value, since it lies within a range of ints.
        l.werte.push_back({steuer, static_cast<int>(*z)});
    }
    return l;
}

std::string adressmeldung(const std::vector<Adressfehler>& fehler, Sprache s) {
    if (fehler.empty()) return {};
    if (fehler.front().grund == Adressgrund::zu_lang) return fehlertext(fehler.front(), s);
    std::string aus = wort(s, kontext_adresse, "Aus der Adresse nicht übernommen:");
    // For five errors, the first three are named and "und 2 weitere" follows.
    for (std::size_t i = 0; i < fehler.size() && i < adressfehler_genannt; ++i)
        aus += (i == 0 ? " " : "; ") + fehlertext(fehler[i], s);
    if (fehler.size() > adressfehler_genannt)
        aus += "; " + einsetzen(wort(s, kontext_adresse, "und %1 weitere"), {std::to_string(fehler.size() - adressfehler_genannt)});
    return aus;
}

namespace {

// The controls of the address in the order they are set and written: the
// check boxes and scroll bars in the table's order, then "Stop", which a
// person presses last so that the window stands (or runs) as it is to.
std::vector<int> adressfolge() {
    std::vector<int> folge;
    // Two passes over the table: every control other than a button first, then the buttons, so
    // "Stop" comes last.
    for (bool knopf : {false, true})
        for (int i = 0; i < steuer_zahl; ++i)
            if (adressname(i) && (steuerelemente[static_cast<std::size_t>(i)].art == Art::knopf) == knopf) folge.push_back(i);
    return folge;
}

std::string schreiben_aus(const std::vector<std::pair<int, int>>& werte) {
    std::string aus;
    // '&' goes only between entries, giving "netz=1&v=30" with no leading separator.
    for (const auto& [steuer, wert] : werte) aus += (aus.empty() ? "" : "&") + std::string(adressname(steuer)) + "=" + std::to_string(wert);
    return aus;
}

// Each control of the address with its value now, or the address's where it names one.
std::vector<std::pair<int, int>> werte(const Kern& k, const Adresslesung* l = nullptr) {
    std::vector<std::pair<int, int>> w;
    for (int steuer : adressfolge()) {
        int wert = k.wert(steuer);
        if (l)
            for (const Adresswert& a : l->werte)
                if (a.steuer == steuer) wert = a.wert;
        w.emplace_back(steuer, wert);
    }
    return w;
}

} // namespace

std::string adresse_schreiben(const Kern& k) { return schreiben_aus(werte(k)); }

std::vector<Adressschritt> adressschritte(const Adresslesung& l, const Kern& k) {
    std::vector<Adressschritt> schritte;
    for (int steuer : adressfolge()) {
        const Steuerelement& s = steuerelemente[static_cast<std::size_t>(steuer)];
        for (const Adresswert& a : l.werte) {
            // Controls without an event, or already at the value, get no step, so an address
            // matching the core gives none.
            if (a.steuer != steuer || !s.ereignis || k.wert(steuer) == a.wert) continue;
            // A panel is pressed, it takes no value; a check box or scroll bar is set to it.
            schritte.push_back({*s.ereignis, s.art == Art::knopf ? 0 : in_bereich(s, a.wert)});
        }
    }
    return schritte;
}

void Adressverlauf::oeffnen(std::string_view fragment, Sprache s) {
    // A new reading makes the next beim_start apply it again and drops the remembered values.
    lesung_ = adresse_lesen(fragment);
    meldung_ = adressmeldung(lesung_.fehler, s);
    gestartet_ = false;
    stand_.clear();
    geprueft_.reset();
}

std::vector<Adressschritt> Adressverlauf::beim_start(const Kern& k) {
    // Only the first call after oeffnen gives steps; later ones leave the window as it was left.
    if (gestartet_) return {};
    gestartet_ = true;
    // stand_ is the fragment the values will have once the steps are made, so the following
    // schreiben finds nothing to write.
    stand_ = schreiben_aus(werte(k, &lesung_));
    geprueft_.reset();
    return adressschritte(lesung_, k);
}

std::vector<Adressschritt> Adressverlauf::wechseln(std::string_view fragment, Sprache s, const Kern& k) {
    // After "Ende", the new fragment is not even read.
    if (k.beendet()) return {};
    oeffnen(fragment, s);
    // Read now, but applied at the next beim_start while another window shows.
    if (k.fenster() != Fensterlage::simulation) return {};
    return beim_start(k);
}

std::optional<std::string> Adressverlauf::schreiben(const Kern& k) {
    if (!gestartet_ || k.beendet()) return std::nullopt;
    const std::array<int, steuer_zahl> werte = k.werte();
    // An unchanged array of values, as at nearly every tick, skips building the string.
    if (geprueft_ == werte) return std::nullopt;
    geprueft_ = werte;
    std::string jetzt = adresse_schreiben(k);
    // Values changed only in controls the address does not carry give the same fragment, and
    // nothing is written.
    if (jetzt == stand_) return std::nullopt;
    stand_ = jetzt;
    meldung_.clear(); // the address holds what the window shows: what it once held is past
    return jetzt;
}

} // namespace kwiek
