#include "worte.h"

#include <cstring>

namespace kwiek {

namespace {

struct Eintrag {
    const char* kontext;
    const char* quelle;
    const char* kommentar;
    const char* englisch;
};

constexpr Eintrag katalog[] = {
#include "katalog_en.inc"
};

} // namespace

Sprache sprache_aus(const std::string& erste) {
    if (erste == "C" || erste == "POSIX") return Sprache::de;
    const bool englisch = erste == "en" || erste.rfind("en-", 0) == 0 || erste.rfind("en_", 0) == 0;
    return englisch ? Sprache::en : Sprache::de;
}

std::string wort(Sprache s, const char* kontext, const char* quelle, const char* kommentar) {
    if (s == Sprache::en)
        for (const Eintrag& e : katalog)
            if (std::strcmp(e.kontext, kontext) == 0 && std::strcmp(e.quelle, quelle) == 0 &&
                std::strcmp(e.kommentar, kommentar) == 0 && *e.englisch)
                return e.englisch;
    return quelle;
}

} // namespace kwiek
