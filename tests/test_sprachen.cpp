// The program's languages in the core, as both front ends ask it: which
// language a list of asked-for languages gets, each language's tag, its words
// from its catalogue, and its access letters.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "steuerung.h"
#include "worte.h"

using namespace kwiek;

namespace {

std::string liste(const std::vector<std::string>& l) {
    std::string t;
    for (const std::string& s : l) t += (t.empty() ? "" : ",") + s;
    return "[" + t + "]";
}

// What Alt with a letter means in a window that is active, in a language.
Bedeutung alt_in(Fensterlage f, Sprache s, char buchstabe) {
    Tastenlage lage;
    lage.wo = lage.aktiv = f;
    lage.sprache = s;
    Tastendruck t;
    t.taste = Taste::buchstabe;
    t.alt = true;
    t.buchstabe = buchstabe;
    return bedeutung(lage, t);
}

// One message of a catalogue file, as Qt Linguist writes it.
struct Nachricht {
    std::string kontext, quelle, kommentar, uebersetzung;
    bool uebersetzt = false; // a plain <translation>, not an empty or unfinished one
};

std::string entschluesselt(std::string s) {
    const std::pair<const char*, const char*> paare[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [von, nach] : paare)
        for (std::size_t i = s.find(von); i != std::string::npos; i = s.find(von, i + 1)) s.replace(i, std::strlen(von), nach);
    return s;
}

// The text between the first <tag> and its </tag> in a, decoded; nothing where there is none.
std::string zwischen(const std::string& a, const std::string& tag, bool* da = nullptr) {
    const std::size_t b = a.find("<" + tag + ">");
    const std::size_t e = b == std::string::npos ? b : a.find("</" + tag + ">", b);
    if (da) *da = e != std::string::npos;
    if (e == std::string::npos) return {};
    return entschluesselt(a.substr(b + tag.size() + 2, e - b - tag.size() - 2));
}

// Each <tag>...</tag> of a, in order.
std::vector<std::string> stuecke(const std::string& a, const std::string& tag) {
    std::vector<std::string> aus;
    const std::string auf = "<" + tag + ">", zu = "</" + tag + ">";
    for (std::size_t b = a.find(auf); b != std::string::npos; b = a.find(auf, b)) {
        const std::size_t e = a.find(zu, b);
        if (e == std::string::npos) break;
        aus.push_back(a.substr(b, e - b));
        b = e;
    }
    return aus;
}

// The messages of ui/i18n/kwiek_<kuerzel>.ts, read from the file itself, not from the core's tables.
std::vector<Nachricht> katalogdatei(const std::string& kuerzel) {
    const std::string pfad = std::string(KWIEK_I18N_DIR) + "/kwiek_" + kuerzel + ".ts";
    std::ifstream ein(pfad);
    EXPECT_TRUE(ein) << pfad;
    std::ostringstream text;
    text << ein.rdbuf();
    std::vector<Nachricht> aus;
    for (const std::string& k : stuecke(text.str(), "context")) {
        const std::string name = zwischen(k, "name");
        for (const std::string& m : stuecke(k, "message")) {
            Nachricht n{name, zwischen(m, "source"), zwischen(m, "comment"), {}};
            n.uebersetzung = zwischen(m, "translation", &n.uebersetzt);
            n.uebersetzt = n.uebersetzt && !n.uebersetzung.empty();
            aus.push_back(n);
        }
    }
    return aus;
}

// The placeholders (%1 to %9) of a text, and how many straight quotes it holds.
std::string geruest(const std::string& t) {
    std::multiset<std::string> platzhalter;
    int anfuehrung = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9') platzhalter.insert(t.substr(i, 2));
        anfuehrung += t[i] == '"';
    }
    std::string aus;
    for (const std::string& p : platzhalter) aus += p + " ";
    return aus + std::to_string(anfuehrung) + "\"";
}

} // namespace

// The first asked-for language the program speaks, by its primary subtag; German where none.
TEST(Sprachen, DieErsteGesprocheneSpracheGewinnt) {
    struct Fall {
        std::vector<std::string> gefragt;
        const char* gebietsschema;
        Sprache soll;
    };
    const Fall faelle[] = {
        {{}, "", Sprache::de},
        {{""}, "", Sprache::de},
        {{"de-DE", "de"}, "", Sprache::de},
        {{"en"}, "", Sprache::en},
        {{"en-GB", "en"}, "", Sprache::en},
        {{"en_US"}, "", Sprache::en},
        {{"EN-us"}, "", Sprache::en},
        {{"en-US", "de"}, "", Sprache::en},
        {{"de-CH", "en-GB"}, "", Sprache::de},
        {{"fr"}, "", Sprache::fr},
        {{"fr_CA"}, "", Sprache::fr},
        {{"fr_CA.UTF-8"}, "", Sprache::fr},
        {{"fr-FR", "en"}, "", Sprache::fr},
        {{"es-419"}, "", Sprache::es},
        {{"it-IT", "it"}, "", Sprache::it},
        {{"nl-BE"}, "", Sprache::nl},
        {{"pl"}, "", Sprache::pl},
        {{"pt-BR"}, "", Sprache::pt},
        {{"pt_PT@euro"}, "", Sprache::pt},
        // languages the program does not speak are passed over
        {{"nb-NO", "nb", "it"}, "", Sprache::it},
        {{"zh-Hant-TW", "ja", "nl"}, "", Sprache::nl},
        {{"eng", "deu"}, "", Sprache::de},
        {{"x-klingon", "pt"}, "", Sprache::pt},
        {{"nb-NO", "nb"}, "", Sprache::de},
        // "C" and "POSIX" name no language
        {{"C"}, "", Sprache::de},
        {{"POSIX"}, "", Sprache::de},
        {{"C.UTF-8", "fr"}, "", Sprache::fr},
        // a locale of "C" asks for the program's own words, whatever the list says
        {{"en", "en-Latn-US", "en-US"}, "C", Sprache::de},
        {{"fr"}, "POSIX", Sprache::de},
        {{"C"}, "C", Sprache::de},
        {{"en-US"}, "en_US", Sprache::en},
        {{"pl-PL"}, "pl_PL", Sprache::pl},
    };
    for (const Fall& f : faelle) EXPECT_EQ(sprache_aus(f.gefragt, f.gebietsschema), f.soll) << liste(f.gefragt) << " " << f.gebietsschema;
}

// Each language's tag names it again, as does its primary subtag, so that what the
// program announces (the page's lang, the desktop's locale) is the language it speaks.
TEST(Sprachen, KennungNenntDieSprache) {
    std::set<std::string> kuerzel, kennungen;
    for (const Sprache s : alle_sprachen) {
        EXPECT_EQ(sprache_aus({sprachkennung(s)}), s) << sprachkennung(s);
        EXPECT_EQ(sprache_aus({sprachkuerzel(s)}), s) << sprachkuerzel(s);
        EXPECT_TRUE(kuerzel.insert(sprachkuerzel(s)).second) << sprachkuerzel(s);
        EXPECT_TRUE(kennungen.insert(sprachkennung(s)).second) << sprachkennung(s);
    }
    // German and English as the program has always announced them
    EXPECT_STREQ(sprachkennung(Sprache::de), "de");
    EXPECT_STREQ(sprachkennung(Sprache::en), "en-GB");
}

// Every language has its words: the catalogue's, not the German, where they differ.
TEST(Sprachen, JedeSpracheAusIhremKatalog) {
    struct Fall {
        Sprache s;
        const char* zurueck;
        const char* ende;
        const char* fehler;
    };
    const Fall faelle[] = {
        {Sprache::de, "Zurück", "Ende", "unbekannter Fehler"},   {Sprache::en, "Back", "End", "unknown error"},
        {Sprache::fr, "Retour", "Quitter", "erreur inconnue"},   {Sprache::es, "Volver", "Salir", "error desconocido"},
        {Sprache::it, "Indietro", "Esci", "errore sconosciuto"}, {Sprache::nl, "Terug", "Afsluiten", "onbekende fout"},
        {Sprache::pl, "Wstecz", "Koniec", "nieznany błąd"},      {Sprache::pt, "Voltar", "Sair", "erro desconhecido"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(beschriftung(steuer_nummer(Fensterlage::simulation, "Beenden"), f.s), f.zurueck) << sprachkuerzel(f.s);
        EXPECT_EQ(beschriftung(steuer_nummer(Fensterlage::titel, "Panel1"), f.s), f.ende) << sprachkuerzel(f.s);
        EXPECT_EQ(wort(f.s, unbekannter_fehler_kontext, unbekannter_fehler), f.fehler) << sprachkuerzel(f.s);
        // what no catalogue has stays as it is
        EXPECT_EQ(wort(f.s, "nirgends", "gibt es nicht"), "gibt es nicht");
        // the program's name and the windows' titles stay in every language
        EXPECT_EQ(wort(f.s, "Tkwiektitelform", "Dirizodivi Kwiekreigen"), "Dirizodivi Kwiekreigen");
        EXPECT_EQ(wort(f.s, "TKwiekform", "Der durudozuv Kwiekreigen v6.0"), "Der durudozuv Kwiekreigen v6.0");
    }
    // Every caption of the table, in every language but German, from its catalogue:
    // all but the few that stay as they are ("Stop", "dt", the title) differ from the German.
    for (const Sprache s : alle_sprachen) {
        if (s == Sprache::de) continue;
        int anders = 0;
        for (int i = 0; i < steuer_zahl; ++i) {
            EXPECT_FALSE(beschriftung(i, s).empty()) << steuerelemente[i].name;
            anders += beschriftung(i, s) != steuerelemente[i].text;
        }
        EXPECT_GE(anders, steuer_zahl - 6) << sprachkuerzel(s);
    }
}

// In every language each panel has an access letter, one of the letters of its caption,
// underlined where the caption has it, no two alike in a window; Alt with it presses that
// panel, and Alt with no panel's letter presses nothing.
TEST(Sprachen, ZugangsbuchstabenInJederSprache) {
    for (const Sprache s : alle_sprachen)
        for (const Fensterlage f : {Fensterlage::simulation, Fensterlage::titel}) {
            std::set<char> gesehen;
            int knoepfe = 0;
            for (int i = 0; i < steuer_zahl; ++i) {
                const Steuerelement& e = steuerelemente[i];
                if (e.fenster != f || e.art != Art::knopf) continue;
                ++knoepfe;
                const std::string wo = std::string(sprachkuerzel(s)) + " " + e.name;
                const char k = kuerzel(i, s);
                ASSERT_TRUE(k >= 'A' && k <= 'Z') << wo;
                EXPECT_TRUE(gesehen.insert(k).second) << wo << ": " << k << " twice";
                const int stelle = unterstrichen(i, s);
                ASSERT_GE(stelle, 0) << wo;
                // the underlined character, counted in characters, is the letter
                const std::string text = beschriftung(i, s);
                int zeichen = 0;
                char dort = 0;
                for (std::size_t b = 0; b < text.size(); ++b)
                    if ((static_cast<unsigned char>(text[b]) & 0xc0) != 0x80 && zeichen++ == stelle) dort = text[b];
                EXPECT_EQ(dort >= 'a' && dort <= 'z' ? static_cast<char>(dort - 'a' + 'A') : dort, k) << wo << " \"" << text << "\"";
                EXPECT_EQ(alt_in(f, s, k), (Bedeutung{Bedeutung::Was::druecken, i})) << wo;
            }
            EXPECT_EQ(knoepfe, f == Fensterlage::simulation ? 5 : 2);
            for (char b = 'A'; b <= 'Z'; ++b) {
                if (gesehen.count(b)) continue;
                EXPECT_EQ(alt_in(f, s, b).was, Bedeutung::Was::nichts) << sprachkuerzel(s) << " Alt+" << b;
            }
        }
}

// Every message of the English catalogue, the one written with each new text, is in every
// other language's catalogue too, translated, with the same placeholders and quotes as its
// source, and the core speaks it so: a message added to one catalogue alone shows up here.
TEST(Sprachen, JederKatalogHatJedeNachricht) {
    const std::vector<Nachricht> englisch = katalogdatei("en");
    ASSERT_GT(englisch.size(), 40u);
    using Schluessel = std::tuple<std::string, std::string, std::string>;
    for (const Sprache s : alle_sprachen) {
        if (s == Sprache::de) continue;
        std::map<Schluessel, Nachricht> katalog;
        for (const Nachricht& n : katalogdatei(sprachkuerzel(s)))
            EXPECT_TRUE(katalog.emplace(Schluessel{n.kontext, n.quelle, n.kommentar}, n).second)
                << sprachkuerzel(s) << " twice: " << n.kontext << " \"" << n.quelle << "\"";
        EXPECT_EQ(katalog.size(), englisch.size()) << sprachkuerzel(s);
        for (const Nachricht& e : englisch) {
            const std::string wo = std::string(sprachkuerzel(s)) + " " + e.kontext + " \"" + e.quelle + "\"";
            const auto da = katalog.find(Schluessel{e.kontext, e.quelle, e.kommentar});
            if (da == katalog.end()) {
                ADD_FAILURE() << wo << ": missing";
                continue;
            }
            const Nachricht& n = da->second;
            EXPECT_TRUE(n.uebersetzt) << wo << ": not translated";
            EXPECT_EQ(geruest(n.uebersetzung), geruest(n.quelle)) << wo << " \"" << n.uebersetzung << "\"";
            EXPECT_EQ(wort(s, n.kontext.c_str(), n.quelle.c_str(), n.kommentar.c_str()), n.uebersetzung) << wo;
        }
    }
}
