// What the program says for screen readers: what each action did, what the
// plot shows, where the swarm is; in the catalogue's words of every language.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "ansage.h"
#include "kern.h"

using namespace kwiek;

namespace {

constexpr auto S = Fensterlage::simulation;
constexpr std::int64_t ms = 1'000'000;

struct Fixture {
    Fehlergrenze grenze;
    Kern kern{grenze, {[] { return 45'296'789u; }}};
    Fixture() {
        kern.erschaffen(Bedienung{}, Timerentwurf{}, 0);
        kern.ereignis(Ereignis::zeigen, 0, 10 * ms);
        kern.wecken(20 * ms);
    }
    Antwort druecken(const char* name) { return kern.druecken(steuer_nummer(S, name), kern.jetzt_ns() + ms); }
    Antwort stellen(const char* name, int wert) { return kern.stellen(steuer_nummer(S, name), wert, kern.jetzt_ns() + ms); }
};

// A state of n birds placed by hand, in the window [-s, s] x [-s, s] moved to (mx, my).
Zustand zustand(std::initializer_list<std::pair<double, double>> voegel, double s = 10, double mx = 0, double my = 0) {
    Zustand z{};
    z.anzahl = 0;
    for (const auto& [x, y] : voegel) {
        ++z.anzahl;
        z.x[z.anzahl] = x;
        z.y[z.anzahl] = y;
    }
    z.smasstab = s;
    z.xmin = mx - s, z.xmax = mx + s, z.ymin = my - s, z.ymax = my + s;
    return z;
}

} // namespace

// Each action says what it did, judged by the state it left: a new swarm
// clustered or scattered (and whether the plot shows it yet), a centring with
// the window's new centre, a redraw, Stop and Stop again, the end; the
// controls that say their own state (a check box's tick, a scroll bar's
// value) and the rest say nothing.
TEST(Ansage, JedeAktionSagtWasSieTat) {
    using M = Meldung;
    struct Fall {
        const char* was;
        std::function<void(Fixture&)> vorher;
        std::function<Antwort(Fixture&)> aktion;
        Meldung soll;
    };
    const auto anhalten = [](Fixture& f) { f.druecken("Panel2"); };
    const auto verstreut = [](Fixture& f) { f.stellen("schwarmbox", 0); };
    const auto nichts = [](Fixture&) {};
    const Fall faelle[] = {
        {"Schwarm generieren while running", nichts, [](Fixture& f) { return f.druecken("generatorpanel"); }, M::schwarm_geballt},
        {"Schwarm generieren while stopped", anhalten, [](Fixture& f) { return f.druecken("generatorpanel"); }, M::schwarm_geballt_spaeter},
        {"Schwarm generieren, scattered, stopped", [](Fixture& f) { f.stellen("schwarmbox", 0), f.druecken("Panel2"); },
         [](Fixture& f) { return f.druecken("generatorpanel"); }, M::schwarm_verstreut_spaeter},
        {"Schwarm generieren, scattered, running", verstreut, [](Fixture& f) { return f.druecken("generatorpanel"); }, M::schwarm_verstreut},
        {"Schwarm unticked redraws at once, stopped too", anhalten, [](Fixture& f) { return f.stellen("schwarmbox", 0); }, M::schwarm_verstreut},
        {"Schwarm ticked again", verstreut, [](Fixture& f) { return f.stellen("schwarmbox", 1); }, M::schwarm_geballt},
        {"System Schwarmmitte", nichts, [](Fixture& f) { return f.druecken("mittepanel"); }, M::mitte},
        {"Schwarm zeichnen", nichts, [](Fixture& f) { return f.druecken("zeichenpanel"); }, M::gezeichnet},
        {"Stop", nichts, [](Fixture& f) { return f.druecken("Panel2"); }, M::angehalten},
        {"Stop again", anhalten, [](Fixture& f) { return f.druecken("Panel2"); }, M::laeuft_wieder},
        {"Ende", nichts, [](Fixture& f) { return f.kern.ereignis(Ereignis::ende_panel, 0, f.kern.jetzt_ns()); }, M::beendet},
        {"Netz zeichnen says its tick itself", nichts, [](Fixture& f) { return f.stellen("CheckBox1", 1); }, M::keine},
        {"Reflexion", nichts, [](Fixture& f) { return f.stellen("reflexionsbox", 0); }, M::keine},
        {"Interaktion", nichts, [](Fixture& f) { return f.stellen("interaktion", 1); }, M::keine},
        {"a scroll bar", nichts, [](Fixture& f) { return f.stellen("s_scroll", 20); }, M::keine},
        {"dt", nichts, [](Fixture& f) { return f.stellen("dt_scroll", 20); }, M::keine},
        {"Zurück: the focus on Start says it", nichts, [](Fixture& f) { return f.druecken("Beenden"); }, M::keine},
        {"a wake-up's ticks", nichts, [](Fixture& f) { return f.kern.wecken(f.kern.jetzt_ns() + 50 * ms); }, M::keine},
        {"Start", [](Fixture& f) { f.druecken("Beenden"); },
         [](Fixture& f) { return f.kern.druecken(steuer_nummer(Fensterlage::titel, "Panel2"), f.kern.jetzt_ns()); }, M::keine},
    };
    for (const Fall& f : faelle) {
        Fixture fx;
        f.vorher(fx);
        const Antwort a = f.aktion(fx);
        EXPECT_EQ(a.ansage.meldung, f.soll) << f.was;
        EXPECT_EQ(ansagetext(a.ansage, Sprache::de).empty(), f.soll == M::keine) << f.was;
    }
}

// A centring names the window's new centre: the swarm's mean position, in the language's numbers.
TEST(Ansage, MitteNenntDieNeueMitte) {
    Fixture f;
    const Antwort a = f.druecken("mittepanel");
    const Zustand& z = f.kern.zustand();
    ASSERT_EQ(a.ansage.meldung, Meldung::mitte);
    EXPECT_DOUBLE_EQ(a.ansage.x, (z.xmin + z.xmax) / 2);
    EXPECT_DOUBLE_EQ(a.ansage.y, (z.ymin + z.ymax) / 2);
    const Schwarmlage l = schwarmlage(z);
    EXPECT_NEAR(a.ansage.x, l.x, 1e-9);
    EXPECT_NEAR(a.ansage.y, l.y, 1e-9);
    Ansage b{Meldung::mitte, 2.54, -1.0};
    EXPECT_EQ(ansagetext(b, Sprache::de), "Fenster auf die Schwarmmitte gerückt: x 2,5, y -1.");
    EXPECT_EQ(ansagetext(b, Sprache::en), "Window moved onto the swarm's centre: x 2.5, y -1.");
}

// A handler that ends in an error says nothing of what it did not do: the error report speaks.
TEST(Ansage, EinFehlerSagtNichts) {
    Fixture f;
    f.grenze.probe = [](const char* ort) {
        if (std::string(ort) == "generatorpanelClick" || std::string(ort) == "Panel2Click") throw std::runtime_error("Probe");
    };
    EXPECT_EQ(f.druecken("generatorpanel").ansage.meldung, Meldung::keine);
    EXPECT_EQ(f.druecken("Panel2").ansage.meldung, Meldung::keine);
    EXPECT_TRUE(f.kern.laeuft());
}

// Judged by the state alone: Stop that changed nothing, an end already over,
// a generation that left the birds as they were say nothing.
TEST(Ansage, NurWasSichAenderte) {
    Zustand z = zustand({{1, 1}});
    const Ansagelage lauf = ansagelage(z, true, false, true);
    EXPECT_EQ(ansage(Ereignis::stop_panel, lauf, lauf).meldung, Meldung::keine);
    const Ansagelage aus = ansagelage(z, false, true, true);
    EXPECT_EQ(ansage(Ereignis::ende_panel, aus, aus).meldung, Meldung::keine);
    EXPECT_EQ(ansage(Ereignis::generator_panel, lauf, lauf).meldung, Meldung::keine);
    z.vx[1] = 0.01;
    EXPECT_EQ(ansage(Ereignis::generator_panel, lauf, ansagelage(z, true, false, false)).meldung, Meldung::schwarm_verstreut);
}

TEST(Ansage, Zahlen) {
    struct Fall {
        double v;
        Sprache s;
        const char* soll;
    } const faelle[] = {
        {2.5, Sprache::de, "2,5"},    {2.5, Sprache::en, "2.5"},     {2.5, Sprache::fr, "2,5"},   {3.0, Sprache::de, "3"},
        {-0.04, Sprache::de, "0"},    {-0.06, Sprache::en, "-0.1"},  {-12.25, Sprache::pl, "-12,3"}, {0.96, Sprache::pt, "1"},
        {1e300, Sprache::de, "1000000000"}, {-1e300, Sprache::en, "-1000000000"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zahltext(f.v, f.s), f.soll) << f.v << " " << sprachkuerzel(f.s);
}

// Where the swarm is: the mean position, the root mean square distance from
// it, and the birds inside the window, a bird on a bound counted inside.
TEST(Ansage, Schwarmlage) {
    const Zustand z = zustand({{0, 0}, {2, 0}, {0, 2}, {2, 2}, {10, -10}, {10.5, 1}}, 10);
    const Schwarmlage l = schwarmlage(z);
    EXPECT_EQ(l.anzahl, 6);
    EXPECT_EQ(l.drinnen, 5);
    EXPECT_NEAR(l.x, 24.5 / 6, 1e-12);
    EXPECT_NEAR(l.y, -5.0 / 6, 1e-12);
    double q = 0;
    for (int i = 1; i <= 6; ++i) q += std::pow(z.x[i] - l.x, 2) + std::pow(z.y[i] - l.y, 2);
    EXPECT_NEAR(l.streuung, std::sqrt(q / 6), 1e-12);

    const Zustand quadrat = zustand({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, 1, 0.5, 0);
    const Schwarmlage q4 = schwarmlage(quadrat);
    EXPECT_DOUBLE_EQ(q4.streuung, std::sqrt(2.0));
    EXPECT_EQ(q4.drinnen, 2); // the window [-0.5, 1.5] x [-1, 1]: the left two lie outside it
    EXPECT_EQ(schwarmtext(q4, Sprache::de), "Schwarmmitte x 0, y 0, Streuung 1,4; 2 von 4 Vögeln im Fenster.");
    EXPECT_EQ(schwarmtext(q4, Sprache::en), "Swarm centre x 0, y 0, spread 1.4; 2 of 4 birds inside the window.");

    const Schwarmlage leer = schwarmlage(zustand({}));
    EXPECT_EQ(leer.anzahl, 0);
    EXPECT_EQ(leer.drinnen, 0);
    EXPECT_EQ(leer.streuung, 0);
}

// Clustered or scattered as the eye sees it: a swarm made clustered reads
// clustered, one made scattered reads scattered, at every size of the window;
// a clustered swarm whose birds have flown apart reads scattered.
TEST(Ansage, GeballtOderVerstreut) {
    for (const int s : {1, 10, 100}) {
        Fixture f;
        f.stellen("s_scroll", s);
        f.druecken("generatorpanel");
        EXPECT_TRUE(geballt(f.kern.zustand())) << s;
        f.stellen("schwarmbox", 0);
        EXPECT_FALSE(geballt(f.kern.zustand())) << s;
    }
    Zustand z = zustand({{0, 0}, {0.5, 0}, {0, 0.5}, {-0.5, -0.5}}, 10);
    EXPECT_TRUE(geballt(z));
    z.x[1] = 20, z.x[2] = -20;
    EXPECT_FALSE(geballt(z));
}

// The plot's description tells every state a sighted person sees, in its language.
TEST(Ansage, BeschreibungJeZustand) {
    const Zustand z = zustand({{0, 0}, {0.5, 0}}, 10, 2.5, -1);
    struct Fall {
        bool netz, laeuft, geballt;
        Sprache s;
        const char* soll;
    } const faelle[] = {
        {true, true, true, Sprache::de, "Schwarm geballt, mit Achsen, läuft. Fenstermitte x 2,5, y -1, Fensterbreite 20."},
        {false, true, true, Sprache::de, "Schwarm geballt, ohne Achsen, läuft. Fenstermitte x 2,5, y -1, Fensterbreite 20."},
        {false, false, true, Sprache::de, "Schwarm geballt, ohne Achsen, angehalten. Fenstermitte x 2,5, y -1, Fensterbreite 20."},
        {false, false, false, Sprache::de, "Schwarm verstreut, ohne Achsen, angehalten. Fenstermitte x 2,5, y -1, Fensterbreite 20."},
        {true, false, false, Sprache::en, "Swarm scattered, with axes, stopped. Window centre x 2.5, y -1, window width 20."},
    };
    for (const Fall& f : faelle) {
        const std::string t = beschreibung(bildlage(z, f.netz, f.laeuft, f.geballt), f.s);
        const std::string was = wort(f.s, "TKwiekform",
                                     "Fünfzig Vögel als schwarze Pfeile ihrer Geschwindigkeit über einem Gitter grauer Punkte, auf Wunsch mit Achsen");
        EXPECT_EQ(t, was + ". " + f.soll);
    }
    // Two states the description tells alike are alike; a change of what it tells is not.
    EXPECT_EQ(bildlage(z, true, true, true), bildlage(zustand({{3, 3}}, 10, 2.51, -1.01), true, true, true));
    EXPECT_FALSE(bildlage(z, true, true, true) == bildlage(zustand({}, 10, 2.6, -1), true, true, true));
    EXPECT_FALSE(bildlage(z, true, true, true) == bildlage(zustand({}, 11, 2.5, -1), true, true, true));
}

// The description is made anew only when it changes: after an event at once,
// while only time passes the spread at most every Beschreiber::messen_ns.
TEST(Ansage, BeschreiberNurBeiAenderung) {
    Zustand z = zustand({{0, 0}, {0.5, 0}}, 10);
    Beschreiber b;
    EXPECT_TRUE(b.nachfuehren(z, false, true, 0, false)); // the first: always
    EXPECT_TRUE(b.lage().geballt);
    EXPECT_FALSE(b.nachfuehren(z, false, true, ms, false));
    EXPECT_TRUE(b.nachfuehren(z, true, true, 2 * ms, false)); // a flag: read at every call
    EXPECT_FALSE(b.nachfuehren(z, true, true, 3 * ms, false));
    z.x[1] = -50, z.x[2] = 50; // flown apart
    EXPECT_FALSE(b.nachfuehren(z, true, true, 4 * ms, false)); // not yet measured
    EXPECT_TRUE(b.nachfuehren(z, true, true, 4 * ms + Beschreiber::messen_ns, false));
    EXPECT_FALSE(b.lage().geballt);
    z.x[1] = 0, z.x[2] = 0.5;
    EXPECT_TRUE(b.nachfuehren(z, true, true, 4 * ms + Beschreiber::messen_ns + ms, true)); // an event: at once
    EXPECT_TRUE(b.lage().geballt);
    z.xmin += 1, z.xmax += 1; // the window moved
    EXPECT_TRUE(b.nachfuehren(z, true, true, 5 * ms + Beschreiber::messen_ns, false));
    EXPECT_EQ(b.lage().mitte_x, 10);
}

// Every word said is the catalogue's, translated in every language.
TEST(Ansage, JedeSpracheHatJedeAnsage) {
    const Zustand z = zustand({{0, 0}, {0.5, 0}}, 10);
    for (const Sprache s : alle_sprachen) {
        if (s == Sprache::de) continue;
        for (int m = 1; m <= static_cast<int>(Meldung::beendet); ++m) {
            const Ansage a{static_cast<Meldung>(m), 1.5, -2};
            EXPECT_NE(ansagetext(a, s), ansagetext(a, Sprache::de)) << sprachkuerzel(s) << " " << m;
            EXPECT_EQ(ansagetext(a, s).find('%'), std::string::npos) << sprachkuerzel(s) << " " << m;
        }
        for (const bool an : {false, true}) {
            const std::string t = beschreibung(bildlage(z, an, an, an), s);
            const std::string d = beschreibung(bildlage(z, an, an, an), Sprache::de);
            for (const char* teil : {"Schwarm geballt", "Schwarm verstreut", "mit Achsen", "ohne Achsen", "läuft", "angehalten", "Fenster", "%"})
                EXPECT_EQ(t.find(teil), std::string::npos) << sprachkuerzel(s) << ": " << t;
            EXPECT_NE(t, d);
        }
        const std::string l = schwarmtext(schwarmlage(z), s);
        EXPECT_NE(l, schwarmtext(schwarmlage(z), Sprache::de));
        EXPECT_EQ(l.find('%'), std::string::npos) << l;
    }
}

// F2 reads where the swarm is, wherever the focus is in the simulation window;
// it takes no modifier (those keys stay the toolkit's), and means nothing in
// the title window or under an error report.
TEST(Ansage, F2SagtWoDerSchwarmIst) {
    using W = Bedeutung::Was;
    Fixture f;
    Tastendruck t;
    t.taste = Taste::f2;
    for (const char* fokus : {"CheckBox1", "v_scroll", "reflexionsbox"})
        for (const Sprache s : alle_sprachen)
            EXPECT_EQ(f.kern.taste(S, steuer_nummer(S, fokus), t, s, false).was, W::schwarm_ansagen) << fokus;
    EXPECT_EQ(f.kern.taste(S, -1, t, Sprache::de, false).was, W::schwarm_ansagen);
    EXPECT_EQ(f.kern.taste(S, -1, t, Sprache::de, false, true).was, W::schwarm_ansagen); // in fullscreen too
    EXPECT_EQ(f.kern.taste(S, -1, t, Sprache::de, true).was, W::geschluckt);
    for (const auto mit : {&Tastendruck::alt, &Tastendruck::strg, &Tastendruck::umschalt, &Tastendruck::meta}) {
        Tastendruck m = t;
        m.*mit = true;
        EXPECT_EQ(f.kern.taste(S, -1, m, Sprache::de, false).was, W::nichts);
    }
    f.druecken("Beenden");
    EXPECT_EQ(f.kern.taste(Fensterlage::titel, -1, t, Sprache::de, false).was, W::nichts);
}
