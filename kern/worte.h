#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kwiek {

// The languages the program speaks: German, the language of its layouts, and
// the others from its catalogue (ui/i18n/kwiek_<kuerzel>.ts, the one source of
// its words).
enum class Sprache : std::uint8_t { de, en, fr, es, it, nl, pl, pt };
inline constexpr std::array<Sprache, 8> alle_sprachen{Sprache::de, Sprache::en, Sprache::fr, Sprache::es,
                                                      Sprache::it, Sprache::nl, Sprache::pl, Sprache::pt};

// A language's primary subtag ("de", "pt"): how a list of asked-for languages
// names it, and the name of its catalogue (kwiek_pt.ts).
const char* sprachkuerzel(Sprache s);
// Its tag (BCP 47) as the program announces it: the page's lang, the desktop's
// locale, by which a screen reader picks its voice ("en-GB", "pt-BR": the
// English and the Portuguese the catalogue is written in).
const char* sprachkennung(Sprache s);

// The one rule for the language: the first of the asked-for languages, in
// their order (a desktop's QLocale::uiLanguages(), a browser's
// navigator.languages), that the program speaks, told by its primary subtag
// ("pt-BR", "fr_CA", "de-Latn-DE"); German where none is. "C" and "POSIX" name
// no language. gebietsschema is the locale the messages follow where the list
// comes from a system's locale (the desktop's; the page has none): "C" or
// "POSIX" there ask for the program's own words whatever the list says, as
// gettext reads no LANGUAGE then.
Sprache sprache_aus(const std::vector<std::string>& gefragt, std::string_view gebietsschema = {});

// A text of the program in that language, as the catalogue has it: the
// source itself in German, and where the catalogue has no translation.
// kommentar tells apart two texts of one context alike in German (the access
// letters), as Qt Linguist does.
std::string wort(Sprache s, const char* kontext, const char* quelle, const char* kommentar = "");

// Where the core's sign for an error without words of its own is named:
// each front end says it in its language from here.
inline constexpr char unbekannter_fehler_kontext[] = "Fehlerbox";
inline constexpr char unbekannter_fehler[] = "unbekannter Fehler";

} // namespace kwiek
