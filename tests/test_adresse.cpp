// The page's address that holds the setup, without any page: the names, a
// table of fragments with what is understood of each and what the line says,
// the changes that set the values at "Start", and the address written anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adresse.h"
#include "kern.h"
#include "steuerung.h"

using namespace kwiek;

namespace {

constexpr auto S = Fensterlage::simulation;
using G = Adressgrund;

int nr(const char* name) {
    const int i = steuer_nummer(S, name);
    EXPECT_GE(i, 0) << name;
    return i;
}

// A fragment's values by their names in the address, for tables that read as links do.
std::vector<std::pair<std::string, int>> benannt(const std::vector<Adresswert>& w) {
    std::vector<std::pair<std::string, int>> aus;
    for (const Adresswert& a : w) aus.emplace_back(adressname(a.steuer), a.wert);
    return aus;
}
std::vector<std::pair<G, std::string>> gruende(const std::vector<Adressfehler>& f) {
    std::vector<std::pair<G, std::string>> aus;
    for (const Adressfehler& e : f) aus.emplace_back(e.grund, e.teil);
    return aus;
}

struct Programm {
    Fehlergrenze grenze;
    Kern kern{grenze, {[] { return std::uint32_t{45'296'789}; }}};
    Programm() {
        kern.erschaffen(Bedienung{});
        kern.ereignis(Ereignis::start_panel, 0, 1'000'000);
        kern.ereignis(Ereignis::zeigen);
    }
    void ausfuehren(const std::vector<Adressschritt>& schritte) {
        for (const Adressschritt& s : schritte) kern.ereignis(s.ereignis, s.wert);
    }
};

// A writing well after the one before, where the hold-back between two is not what a test is about.
std::optional<std::string> spaeter_schreiben(Adressverlauf& v, const Kern& k) {
    static std::int64_t jetzt = 0;
    return v.schreiben(k, jetzt += adresse_abstand_ns);
}

} // namespace

TEST(Adresse, JedeBoxJederSchieberUndStopHabenEinenNamenJederEinmal) {
    std::set<std::string> namen;
    int kaesten = 0, schieber = 0, umschalter = 0;
    for (int i = 0; i < steuer_zahl; ++i) {
        const Steuerelement& s = steuerelemente[static_cast<std::size_t>(i)];
        const bool gehoert = s.fenster == S && (s.art == Art::kasten || s.art == Art::schieber || (s.art == Art::knopf && s.umschalter));
        const char* n = adressname(i);
        EXPECT_EQ(n != nullptr, gehoert) << s.name;
        if (!n) continue;
        EXPECT_TRUE(namen.insert(n).second) << n << " twice";
        EXPECT_EQ(adresssteuer(n), i) << n;
        EXPECT_TRUE(s.ereignis.has_value()) << s.name;
        // Lower-case ASCII letters: a name needs no encoding and reads the same in every language.
        for (const char c : std::string(n)) EXPECT_TRUE(c >= 'a' && c <= 'z') << n;
        kaesten += s.art == Art::kasten;
        schieber += s.art == Art::schieber;
        umschalter += s.art == Art::knopf;
    }
    EXPECT_EQ(kaesten, 4);
    EXPECT_EQ(schieber, 3);
    EXPECT_EQ(umschalter, 1);
    // Every row of the address's own table names a control of the simulation window.
    for (const Adressname& a : adressnamen) EXPECT_GE(steuer_nummer(S, a.steuer), 0) << a.steuer;
    EXPECT_EQ(namen.size(), adressnamen.size());
    EXPECT_EQ(adresssteuer("Netz"), -1);
    EXPECT_EQ(adresssteuer(""), -1);
}

TEST(Adresse, BereicheAusDerTabelle) {
    EXPECT_EQ(adressbereich(nr("CheckBox1")).max, 1);
    EXPECT_EQ(adressbereich(nr("v_scroll")).min, 0);
    EXPECT_EQ(adressbereich(nr("s_scroll")).min, 1);
    EXPECT_EQ(adressbereich(nr("dt_scroll")).max, 100);
    EXPECT_EQ(adressbereich(nr("Panel2")).min, 0);
    EXPECT_EQ(adressbereich(nr("Panel2")).max, 1);
}

struct Lesefall {
    const char* name;
    std::string fragment;
    std::vector<std::pair<std::string, int>> werte;
    std::vector<std::pair<G, std::string>> fehler;
};

class AdresseLesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(AdresseLesen, WasVerstandenWirdUndWasNicht) {
    const Lesefall& f = GetParam();
    const Adresslesung l = adresse_lesen(f.fragment);
    EXPECT_EQ(benannt(l.werte), f.werte);
    EXPECT_EQ(gruende(l.fehler), f.fehler);
}

const std::string lang_aber_erlaubt = "netz=1" + std::string(adresse_hoechstens - 6, '&');

INSTANTIATE_TEST_SUITE_P(
    Fragmente, AdresseLesen,
    ::testing::Values(
        Lesefall{"leer", "", {}, {}},
        Lesefall{"nur_raute", "#", {}, {}},
        Lesefall{"alles", "#netz=1&schwarm=0&v=30&s=10&dt=5&interaktion=1&reflexion=1&stop=1",
                 {{"netz", 1}, {"schwarm", 0}, {"v", 30}, {"s", 10}, {"dt", 5}, {"interaktion", 1}, {"reflexion", 1}, {"stop", 1}},
                 {}},
        Lesefall{"ohne_raute_andere_folge", "stop=0&dt=100&v=0", {{"stop", 0}, {"dt", 100}, {"v", 0}}, {}},
        Lesefall{"raender", "v=100&s=1&dt=1&netz=0", {{"v", 100}, {"s", 1}, {"dt", 1}, {"netz", 0}}, {}},
        Lesefall{"fuehrende_nullen", "v=007", {{"v", 7}}, {}},
        Lesefall{"leere_teile", "&&netz=1&&&v=3&", {{"netz", 1}, {"v", 3}}, {}},
        Lesefall{"kodiert_gut", "%6Eetz=%31&%76=4%32", {{"netz", 1}, {"v", 42}}, {}},
        // out of range, by the table's ranges
        Lesefall{"unter_dem_bereich", "s=0", {}, {{G::ausser_bereich, "s=0"}}},
        Lesefall{"ueber_dem_bereich", "v=101", {}, {{G::ausser_bereich, "v=101"}}},
        Lesefall{"box_zwei", "netz=2", {}, {{G::ausser_bereich, "netz=2"}}},
        Lesefall{"stop_negativ", "stop=-1", {}, {{G::ausser_bereich, "stop=-1"}}},
        Lesefall{"riesige_zahl", "dt=99999999999999999999999999", {}, {{G::ausser_bereich, "dt=99999999999999999999999999"}}},
        Lesefall{"riesig_negativ", "dt=-99999999999999999999999999", {}, {{G::ausser_bereich, "dt=-99999999999999999999999999"}}},
        // not a number
        Lesefall{"buchstaben", "v=abc", {}, {{G::keine_zahl, "v=abc"}}},
        Lesefall{"leerer_wert", "v=", {}, {{G::keine_zahl, "v="}}},
        Lesefall{"bruch", "v=1.5", {}, {{G::keine_zahl, "v=1.5"}}},
        Lesefall{"plus", "v=+5", {}, {{G::keine_zahl, "v=+5"}}},
        Lesefall{"leerzeichen", "v=%205", {}, {{G::keine_zahl, "v=%205"}}},
        Lesefall{"hex", "v=0x10", {}, {{G::keine_zahl, "v=0x10"}}},
        Lesefall{"exponent", "v=1e2", {}, {{G::keine_zahl, "v=1e2"}}},
        Lesefall{"nur_minus", "v=-", {}, {{G::keine_zahl, "v=-"}}},
        Lesefall{"zweites_gleich", "netz=1=1", {}, {{G::keine_zahl, "netz=1=1"}}},
        Lesefall{"wahr", "netz=true", {}, {{G::keine_zahl, "netz=true"}}},
        // names
        Lesefall{"ohne_wert", "netz", {}, {{G::ohne_wert, "netz"}}},
        Lesefall{"unbekannt", "foo=1", {}, {{G::unbekannt, "foo=1"}}},
        Lesefall{"gross_geschrieben", "Netz=1", {}, {{G::unbekannt, "Netz=1"}}},
        Lesefall{"objektname", "v_scroll=5", {}, {{G::unbekannt, "v_scroll=5"}}},
        Lesefall{"ohne_name", "=1", {}, {{G::unbekannt, "=1"}}},
        Lesefall{"gleich_kodiert_im_namen", "v%3D5", {}, {{G::unbekannt, "v%3D5"}}},
        Lesefall{"umlaut_kodiert", "%C3%A4=1", {}, {{G::unbekannt, "%C3%A4=1"}}},
        Lesefall{"umlaut_roh", "\xC3\xA4=1", {}, {{G::unbekannt, "%C3%A4=1"}}},
        // repeated: the first holds, whatever it held
        Lesefall{"doppelt", "v=5&v=6", {{"v", 5}}, {{G::doppelt, "v=6"}}},
        Lesefall{"doppelt_nach_schlechtem", "v=abc&v=6", {}, {{G::keine_zahl, "v=abc"}, {G::doppelt, "v=6"}}},
        Lesefall{"doppelt_kodiert", "netz=1&%6Eetz=0", {{"netz", 1}}, {{G::doppelt, "%6Eetz=0"}}},
        // percent-encoded nonsense
        Lesefall{"zz", "%zz=1", {}, {{G::kodierung, "%zz=1"}}},
        Lesefall{"halbes_prozent", "v=%4", {}, {{G::kodierung, "v=%4"}}},
        Lesefall{"prozent_am_ende", "v=5%", {}, {{G::kodierung, "v=5%"}}},
        Lesefall{"null", "v=%00", {}, {{G::zeichen, "v=%00"}}},
        Lesefall{"null_im_namen", "netz%00=1", {}, {{G::zeichen, "netz%00=1"}}},
        Lesefall{"steuerzeichen_roh", std::string("v=\x01", 3), {}, {{G::zeichen, "v=%01"}}},
        Lesefall{"tabulator", "v=%09", {}, {{G::zeichen, "v=%09"}}},
        Lesefall{"del", "v=%7F", {}, {{G::zeichen, "v=%7F"}}},
        Lesefall{"c1", "v=%C2%85", {}, {{G::zeichen, "v=%C2%85"}}},
        Lesefall{"kein_utf8", "%FF=1", {}, {{G::zeichen, "%FF=1"}}},
        Lesefall{"abgebrochen", "%C3=1", {}, {{G::zeichen, "%C3=1"}}},
        Lesefall{"ueberlang", "%C0%AE=1", {}, {{G::zeichen, "%C0%AE=1"}}},
        Lesefall{"surrogat", "%ED%A0%80=1", {}, {{G::zeichen, "%ED%A0%80=1"}}},
        Lesefall{"ueber_10ffff", "%F4%90%80%80=1", {}, {{G::zeichen, "%F4%90%80%80=1"}}},
        Lesefall{"roh_kein_utf8", "v=\xFF", {}, {{G::zeichen, "v=%FF"}}},
        // mixtures: what is understood holds, the rest is named in its order
        Lesefall{"gemischt", "netz=1&foo=2&v=300&s=20&dt=%zz&stop",
                 {{"netz", 1}, {"s", 20}},
                 {{G::unbekannt, "foo=2"}, {G::ausser_bereich, "v=300"}, {G::kodierung, "dt=%zz"}, {G::ohne_wert, "stop"}}},
        // the length: at the limit it is read, one over it nothing is
        Lesefall{"an_der_grenze", lang_aber_erlaubt, {{"netz", 1}}, {}},
        Lesefall{"an_der_grenze_mit_raute", "#" + lang_aber_erlaubt, {{"netz", 1}}, {}},
        Lesefall{"zu_lang", lang_aber_erlaubt + "&", {}, {{G::zu_lang, ""}}},
        Lesefall{"kilobytes", "netz=1&" + std::string(8000, 'x'), {}, {{G::zu_lang, ""}}},
        // a long part is shown cut
        Lesefall{"langer_teil", "v=" + std::string(60, '7'), {}, {{G::ausser_bereich, "v=" + std::string(38, '7') + "..."}}}),
    [](const auto& info) {
        std::string n;
        for (const char c : std::string(info.param.name)) n += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
        return n;
    });

TEST(Adresse, TeilAlsTextNurDruckbaresAscii) {
    EXPECT_EQ(adressteil_zeigen("v=5"), "v=5");
    EXPECT_EQ(adressteil_zeigen(std::string("a\0b", 3)), "a%00b");
    EXPECT_EQ(adressteil_zeigen("<b>\n"), "<b>%0A");
    EXPECT_EQ(adressteil_zeigen("\xC3\xA4"), "%C3%A4");
    EXPECT_EQ(adressteil_zeigen(std::string(40, 'a')), std::string(40, 'a'));
    EXPECT_EQ(adressteil_zeigen(std::string(41, 'a')), std::string(40, 'a') + "...");
}

struct Meldungsfall {
    const char* name;
    std::string fragment;
    const char* deutsch;
    const char* englisch;
};

class AdresseMeldung : public ::testing::TestWithParam<Meldungsfall> {};

TEST_P(AdresseMeldung, SagtWelcherTeilUndWarum) {
    const Meldungsfall& f = GetParam();
    const Adresslesung l = adresse_lesen(f.fragment);
    EXPECT_EQ(adressmeldung(l.fehler, Sprache::de), f.deutsch);
    EXPECT_EQ(adressmeldung(l.fehler, Sprache::en), f.englisch);
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, AdresseMeldung,
    ::testing::Values(
        Meldungsfall{"alles_verstanden", "netz=1&v=5", "", ""},
        Meldungsfall{"unbekannt", "foo=1", "Aus der Adresse nicht übernommen: \"foo=1\" (unbekannter Name)",
                     "Not taken from the address: \"foo=1\" (unknown name)"},
        Meldungsfall{"ohne_wert", "netz", "Aus der Adresse nicht übernommen: \"netz\" (ohne Wert)",
                     "Not taken from the address: \"netz\" (no value)"},
        Meldungsfall{"keine_zahl", "v=abc", "Aus der Adresse nicht übernommen: \"v=abc\" (keine ganze Zahl)",
                     "Not taken from the address: \"v=abc\" (not a whole number)"},
        Meldungsfall{"bereich", "s=0", "Aus der Adresse nicht übernommen: \"s=0\" (nicht im Bereich 1 bis 100)",
                     "Not taken from the address: \"s=0\" (not in the range 1 to 100)"},
        Meldungsfall{"doppelt", "v=1&v=2", "Aus der Adresse nicht übernommen: \"v=2\" (doppelt; es gilt das erste)",
                     "Not taken from the address: \"v=2\" (repeated; the first holds)"},
        Meldungsfall{"kodierung", "%zz", "Aus der Adresse nicht übernommen: \"%zz\" (ungültige Prozentkodierung)",
                     "Not taken from the address: \"%zz\" (invalid percent encoding)"},
        Meldungsfall{"zeichen", "v=%00", "Aus der Adresse nicht übernommen: \"v=%00\" (ungültige Zeichen)",
                     "Not taken from the address: \"v=%00\" (invalid characters)"},
        // what is put in is not read again: a part's own %2 and %3 stay as they are
        Meldungsfall{"prozent_im_teil", "v=%31%30%31&%2=1",
                     "Aus der Adresse nicht übernommen: \"v=%31%30%31\" (nicht im Bereich 0 bis 100); \"%2=1\" (ungültige Prozentkodierung)",
                     "Not taken from the address: \"v=%31%30%31\" (not in the range 0 to 100); \"%2=1\" (invalid percent encoding)"},
        Meldungsfall{"drei", "a=1&v=x&stop=2",
                     "Aus der Adresse nicht übernommen: \"a=1\" (unbekannter Name); \"v=x\" (keine ganze Zahl); \"stop=2\" (nicht im Bereich 0 bis 1)",
                     "Not taken from the address: \"a=1\" (unknown name); \"v=x\" (not a whole number); \"stop=2\" (not in the range 0 to 1)"},
        Meldungsfall{"fuenf", "a=1&b=1&c=1&d=1&e=1",
                     "Aus der Adresse nicht übernommen: \"a=1\" (unbekannter Name); \"b=1\" (unbekannter Name); \"c=1\" (unbekannter Name); und 2 weitere",
                     "Not taken from the address: \"a=1\" (unknown name); \"b=1\" (unknown name); \"c=1\" (unknown name); and 2 more"},
        Meldungsfall{"zu_lang", std::string(2000, 'a'), "Die Adresse ist länger als 1024 Zeichen und wurde nicht gelesen.",
                     "The address is longer than 1024 characters and was not read."},
        Meldungsfall{"html_bleibt_text", "<img%20src=x>=1",
                     "Aus der Adresse nicht übernommen: \"<img%20src=x>=1\" (unbekannter Name)",
                     "Not taken from the address: \"<img%20src=x>=1\" (unknown name)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Adresse, SchritteInDerTabellenfolgeStopZuletztNurWasSichAendert) {
    Programm p;
    ASSERT_TRUE(p.kern.laeuft());
    // Stop first in the link, the boxes in any order: set in the table's order, Stop last;
    // s=10 and reflexion=1 are already so, and a person sets nothing to what it is.
    const Adresslesung l = adresse_lesen("stop=1&reflexion=1&interaktion=1&dt=5&s=10&v=30&schwarm=0&netz=1");
    const std::vector<Adressschritt> soll{{Ereignis::netz_box, 1},  {Ereignis::schwarm_box, 0},     {Ereignis::v_scroll, 30},
                                          {Ereignis::dt_scroll, 5}, {Ereignis::interaktion_box, 1}, {Ereignis::stop_panel, 0}};
    EXPECT_EQ(adressschritte(l, p.kern), soll);
    p.ausfuehren(adressschritte(l, p.kern));
    EXPECT_FALSE(p.kern.laeuft());
    for (const Adresswert& w : l.werte) EXPECT_EQ(p.kern.wert(w.steuer), w.wert) << adressname(w.steuer);
    EXPECT_EQ(adresse_schreiben(p.kern), "netz=1&schwarm=0&v=30&s=10&dt=5&interaktion=1&reflexion=1&stop=1");
    // Set once, the same link asks for nothing more; stop=0 presses Stop again.
    EXPECT_TRUE(adressschritte(l, p.kern).empty());
    const std::vector<Adressschritt> weiter{{Ereignis::stop_panel, 0}};
    EXPECT_EQ(adressschritte(adresse_lesen("stop=0"), p.kern), weiter);
}

TEST(Adresse, DieSchritteTunWasEinMenschTut) {
    // The same changes by hand and from the link: the same swarm, the same window.
    Programm hand, link;
    hand.kern.ereignis(Ereignis::schwarm_box, 0);
    hand.kern.ereignis(Ereignis::s_scroll, 40);
    hand.kern.ereignis(Ereignis::stop_panel);
    link.ausfuehren(adressschritte(adresse_lesen("stop=1&s=40&schwarm=0"), link.kern));
    EXPECT_EQ(link.kern.zufall().zuege, hand.kern.zufall().zuege);
    EXPECT_EQ(link.kern.zustand().x[1], hand.kern.zustand().x[1]);
    EXPECT_EQ(link.kern.zustand().xmax, hand.kern.zustand().xmax);
    EXPECT_EQ(link.kern.laeuft(), hand.kern.laeuft());
    EXPECT_EQ(adresse_schreiben(link.kern), adresse_schreiben(hand.kern));
}

TEST(Adresse, OhneFragmentWieImmer) {
    Programm p;
    EXPECT_EQ(adresse_schreiben(p.kern), "netz=0&schwarm=1&v=10&s=10&dt=10&interaktion=0&reflexion=1&stop=0");
    Adressverlauf v;
    v.oeffnen("", Sprache::de);
    EXPECT_EQ(v.meldung(), "");
    EXPECT_TRUE(v.beim_start(p.kern).empty());
    // The address stays as it was opened until a value changes.
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    p.kern.ereignis(Ereignis::tick);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    p.kern.ereignis(Ereignis::netz_box, 1);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), "netz=1&schwarm=1&v=10&s=10&dt=10&interaktion=0&reflexion=1&stop=0");
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
}

TEST(Adresse, VerlaufErsterStartSchreibenMeldung) {
    Programm p;
    Adressverlauf v;
    v.oeffnen("#v=30&foo=1&stop=1", Sprache::en);
    EXPECT_EQ(v.meldung(), "Not taken from the address: \"foo=1\" (unknown name)");
    // Nothing before the first Start: the address is left as it was opened.
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    const std::vector<Adressschritt> schritte = v.beim_start(p.kern);
    ASSERT_EQ(schritte.size(), 2u);
    p.ausfuehren(schritte);
    // The values are those the address stands for: nothing to write, the line stays.
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    EXPECT_FALSE(v.meldung().empty());
    // A later Start finds the window as it was left.
    p.kern.ereignis(Ereignis::v_scroll, 50);
    EXPECT_TRUE(v.beim_start(p.kern).empty());
    // Written anew: the address holds what the window shows, the line is past.
    EXPECT_EQ(spaeter_schreiben(v, p.kern), "netz=0&schwarm=1&v=50&s=10&dt=10&interaktion=0&reflexion=1&stop=1");
    EXPECT_EQ(v.meldung(), "");
    p.kern.ereignis(Ereignis::stop_panel);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), "netz=0&schwarm=1&v=50&s=10&dt=10&interaktion=0&reflexion=1&stop=0");
    // "Ende" stops the timer, which is no setting: the address keeps the last.
    p.kern.ereignis(Ereignis::ende_panel);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
}

TEST(Adresse, EinNeuesFragmentImOffenenFenster) {
    Programm p;
    Adressverlauf v;
    v.oeffnen("", Sprache::de);
    p.ausfuehren(v.beim_start(p.kern));
    p.kern.ereignis(Ereignis::netz_box, 1);
    ASSERT_TRUE(spaeter_schreiben(v, p.kern));
    // While the window shows: at once, and the address stands for what it now shows.
    const std::vector<Adressschritt> sofort{{Ereignis::v_scroll, 70}};
    const std::vector<Adressschritt> schritte = v.wechseln("#v=70&foo=1", Sprache::de, p.kern);
    EXPECT_EQ(schritte, sofort);
    EXPECT_EQ(v.meldung(), "Aus der Adresse nicht übernommen: \"foo=1\" (unbekannter Name)");
    p.ausfuehren(schritte);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    // Behind "Zurück": at the next Start, which finds netz as the link says.
    p.kern.ereignis(Ereignis::zurueck_panel);
    EXPECT_TRUE(v.wechseln("#netz=0", Sprache::de, p.kern).empty());
    EXPECT_EQ(v.meldung(), "");
    EXPECT_EQ(p.kern.wert(nr("CheckBox1")), 1);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    p.kern.ereignis(Ereignis::start_panel);
    const std::vector<Adressschritt> beim_start{{Ereignis::netz_box, 0}};
    EXPECT_EQ(v.beim_start(p.kern), beim_start);
    // After "Ende" a fragment changes nothing.
    p.kern.ereignis(Ereignis::ende_panel);
    EXPECT_TRUE(v.wechseln("#netz=1", Sprache::de, p.kern).empty());
}

TEST(Adresse, NurSchlechtesAendertNichts) {
    Programm p;
    const std::string vorher = adresse_schreiben(p.kern);
    Adressverlauf v;
    v.oeffnen("v=300&netz=%zz&x=1", Sprache::de);
    EXPECT_FALSE(v.meldung().empty());
    EXPECT_TRUE(v.beim_start(p.kern).empty());
    EXPECT_EQ(adresse_schreiben(p.kern), vorher);
    EXPECT_EQ(spaeter_schreiben(v, p.kern), std::nullopt);
    v.meldung_schliessen();
    EXPECT_EQ(v.meldung(), "");
}

// Fragments made of the pieces that trouble a reader (names, '=', '&', '%'
// with and without hex digits, bytes of every kind, long runs), seeded: what
// is understood is in range and each control at most once, every part shows
// as printable ASCII, and the line holds no control character.
TEST(Adresse, ZufaelligeFragmenteBleibenInIhrenGrenzen) {
    std::mt19937 zufall(20261217);
    const std::vector<std::string> stuecke{"netz", "schwarm", "v", "s", "dt", "interaktion", "reflexion", "stop", "=", "=", "&", "&",
                                           "%", "%2", "%41", "%zz", "%00", "%C3%A4", "%FF", "%ED%A0%80", "-", "0", "1", "7", "100",
                                           "101", "99999999999999999999", "#", "+", " ", "\xC3", "\xA4", std::string(1, '\0'), "\x7F"};
    for (int runde = 0; runde < 20000; ++runde) {
        std::string f;
        const int n = std::uniform_int_distribution<int>(0, 40)(zufall);
        for (int i = 0; i < n; ++i) {
            if (zufall() % 8 == 0) f += static_cast<char>(zufall() % 256);
            else f += stuecke[zufall() % stuecke.size()];
        }
        if (runde % 500 == 0) f += std::string(zufall() % 2000, '&');
        const Adresslesung l = adresse_lesen(f);
        std::set<int> gesetzt;
        for (const Adresswert& w : l.werte) {
            ASSERT_TRUE(gesetzt.insert(w.steuer).second) << f;
            const Adressbereich b = adressbereich(w.steuer);
            ASSERT_GE(w.wert, b.min) << f;
            ASSERT_LE(w.wert, b.max) << f;
        }
        for (const Adressfehler& e : l.fehler) {
            ASSERT_LE(e.teil.size(), adressteil_gezeigt * 3 + 3) << f;
            for (const char c : e.teil) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << f;
        }
        ASSERT_EQ(l.fehler.empty(), adressmeldung(l.fehler, Sprache::de).empty()) << f;
        for (const Sprache sp : {Sprache::de, Sprache::en})
            for (const char c : adressmeldung(l.fehler, sp)) ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << f;
    }
}

// A scroll bar's arrow held down changes a value at every repeat of the key,
// faster than a browser takes writings of the address: the core holds a
// writing back until adresse_abstand_ns after the last, and then writes the
// values as they are by then.
TEST(Adresse, ZwischenZweiSchreibungenDerAbstand) {
    Programm p;
    Adressverlauf v;
    v.oeffnen("", Sprache::de);
    p.ausfuehren(v.beim_start(p.kern));
    const std::int64_t t0 = 5'000'000'000;
    EXPECT_EQ(v.faellig(p.kern), std::nullopt);
    p.kern.ereignis(Ereignis::v_scroll, 11);
    // The first writing goes at once.
    ASSERT_TRUE(v.faellig(p.kern));
    EXPECT_LE(*v.faellig(p.kern), t0);
    EXPECT_EQ(v.schreiben(p.kern, t0), "netz=0&schwarm=1&v=11&s=10&dt=10&interaktion=0&reflexion=1&stop=0");
    EXPECT_EQ(v.faellig(p.kern), std::nullopt);
    // Changes within the while: held back, due at its end, whatever comes meanwhile.
    for (int i = 1; i <= 5; ++i) {
        p.kern.ereignis(Ereignis::v_scroll, 11 + i);
        const std::int64_t jetzt = t0 + i * adresse_abstand_ns / 10;
        EXPECT_EQ(v.schreiben(p.kern, jetzt), std::nullopt) << i;
        EXPECT_EQ(v.faellig(p.kern), t0 + adresse_abstand_ns) << i;
    }
    EXPECT_EQ(v.schreiben(p.kern, t0 + adresse_abstand_ns - 1), std::nullopt);
    // Due: the values as they are now, the last change among them.
    EXPECT_EQ(v.schreiben(p.kern, t0 + adresse_abstand_ns), "netz=0&schwarm=1&v=16&s=10&dt=10&interaktion=0&reflexion=1&stop=0");
    EXPECT_EQ(v.faellig(p.kern), std::nullopt);
    // Changed and changed back within the while: nothing owed, nothing written.
    p.kern.ereignis(Ereignis::v_scroll, 17);
    p.kern.ereignis(Ereignis::v_scroll, 16);
    EXPECT_EQ(v.faellig(p.kern), std::nullopt);
    EXPECT_EQ(v.schreiben(p.kern, t0 + 3 * adresse_abstand_ns), std::nullopt);
    // However fast the changes come, no more writings than one a while.
    int geschrieben = 0;
    const std::int64_t sekunden = 10;
    for (std::int64_t jetzt = t0 + 4 * adresse_abstand_ns, ende = jetzt + sekunden * 1'000'000'000; jetzt < ende; jetzt += 2'000'000) {
        p.kern.ereignis(Ereignis::v_scroll, 20 + static_cast<int>((jetzt / 2'000'000) % 50));
        if (v.schreiben(p.kern, jetzt)) ++geschrieben;
    }
    EXPECT_LE(geschrieben, sekunden * 1'000'000'000 / adresse_abstand_ns);
    EXPECT_GE(geschrieben, sekunden * 1'000'000'000 / adresse_abstand_ns - 1);
    EXPECT_LT(geschrieben, 100); // WebKit's limit in ten seconds
}
