#pragma once

#include <cstdint>
#include <string>

namespace kwiek {

// The languages the program speaks: German, the language of its layouts, and
// English from its catalogue (ui/i18n/kwiek_en.ts, the one source of its words).
enum class Sprache : std::uint8_t { de, en };

// Which language a list of asked-for languages gets, first one first (a
// desktop's or a browser's, "en-GB", "de_DE", "fr"): English for English,
// German for every other; the locale "C" and "POSIX" name no language.
Sprache sprache_aus(const std::string& erste);

// A text of the program in that language, as the catalogue has it: the
// source itself in German, and where the catalogue has no English either.
// kommentar tells apart two texts of one context alike in German (the access
// letters), as Qt Linguist does.
std::string wort(Sprache s, const char* kontext, const char* quelle, const char* kommentar = "");

// Where the core's sign for an error without words of its own is named:
// each front end says it in its language from here.
inline constexpr char unbekannter_fehler_kontext[] = "Fehlerbox";
inline constexpr char unbekannter_fehler[] = "unbekannter Fehler";

} // namespace kwiek
