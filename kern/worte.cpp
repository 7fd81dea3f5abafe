/*
 * Chooses the program's language and looks up its texts in catalogues compiled into the program.
 * sprache_aus matches each asked-for name by its lower-cased primary subtag against the subtags of
 * all_sprachen, in the list's order. wort finds the catalogue named by that subtag and scans its
 * entries for the text; the source is returned where nothing matches.
 */
#include "worte.h"

#include <cstddef>
#include <cstring>

namespace kwiek {

namespace {

struct Eintrag {
    const char* kontext;
    const char* quelle;
    const char* kommentar;
    const char* uebersetzung;
};

struct Katalog {
    const char* sprache; // the primary subtag, as in the catalogue's file name
    const Eintrag* eintraege;
    std::size_t zahl;
};

// Every catalogue's entries, and the list kataloge of them (made by katalog.cmake).
#include "katalog.inc"

// A linear search by subtag; nullptr where no catalogue bears it, and wort then gives the source.
const Katalog* katalog_von(Sprache s) {
    for (const Katalog& k : kataloge)
        if (std::strcmp(k.sprache, sprachkuerzel(s)) == 0) return &k;
    return nullptr;
}

// The primary subtag of a language tag or locale name, in lower case:
// "pt" of "pt-BR", "fr" of "fr_CA.UTF-8".
std::string hauptteil(std::string_view name) {
    std::string h;
    for (const char c : name) {
        // Stops at the first separator, so "de-Latn-DE" gives "de"; only ASCII capitals are
        // lowered.
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        h += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return h;
}

bool keine_sprache(std::string_view name) {
    // Only the part before a codeset or modifier counts, so "C.UTF-8" and "POSIX@euro" name no
    // language either.
    const std::string h(name.substr(0, name.find_first_of(".@")));
    return h == "C" || h == "POSIX";
}

} // namespace

const char* sprachkuerzel(Sprache s) {
    switch (s) {
    case Sprache::de: return "de";
    case Sprache::en: return "en";
    case Sprache::fr: return "fr";
    case Sprache::es: return "es";
    case Sprache::it: return "it";
    case Sprache::nl: return "nl";
    case Sprache::pl: return "pl";
    case Sprache::pt: return "pt";
    }
    // Reached only by a value outside the enumerators.
    return "de";
}

const char* sprachkennung(Sprache s) {
    switch (s) {
    case Sprache::en: return "en-GB";
    case Sprache::pt: return "pt-BR";
    default: return sprachkuerzel(s);
    }
}

Sprache sprache_aus(const std::vector<std::string>& gefragt, std::string_view gebietsschema) {
    if (keine_sprache(gebietsschema)) return Sprache::de;
    for (const std::string& name : gefragt) {
        if (keine_sprache(name)) continue;
        // A name whose subtag the program lacks is passed over, so "sv, fr-CA" gives fr.
        const std::string h = hauptteil(name);
        for (const Sprache s : alle_sprachen)
            if (h == sprachkuerzel(s)) return s;
    }
    return Sprache::de;
}

std::string wort(Sprache s, const char* kontext, const char* quelle, const char* kommentar) {
    if (const Katalog* k = katalog_von(s))
        for (std::size_t i = 0; i < k->zahl; ++i) {
            const Eintrag& e = k->eintraege[i];
            // All three keys must match exactly, and an empty translation counts as none.
            if (std::strcmp(e.kontext, kontext) == 0 && std::strcmp(e.quelle, quelle) == 0 &&
                std::strcmp(e.kommentar, kommentar) == 0 && *e.uebersetzung)
                return e.uebersetzung;
        }
    return quelle;
}

} // namespace kwiek
