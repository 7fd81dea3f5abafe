// The program's behaviour without any window: every event as the core answers
// it, with a clock and a time of day the test sets.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <stdexcept>
#include <string>

#include "fnv.h"
#include "kern.h"
#include "soak_invarianten.h"

using namespace kwiek;

namespace {

constexpr std::int64_t ms = 1'000'000;
constexpr std::uint32_t uhrzeit = 45'296'789; // 12:34:56.789

// What the record holds: texts, and the birds whose black arrow is missing
// (a bird whose arrow leaves its own pixel has a black shaft starting there).
struct Bildinhalt {
    int texte = 0, fehlende_pfeile = 0, rote_linien = 0;
};
Bildinhalt inhalt(Kern& k) {
    Bildinhalt b;
    std::set<std::pair<Pixel, Pixel>> anfaenge;
    for (const auto& e : k.leinwand().protokoll()) {
        if (e.art == 'l' && e.farbe == schwarz) anfaenge.insert({e.x0, e.y0});
        b.texte += e.art == 't';
        b.rote_linien += e.art == 'l' && e.farbe == 255;
    }
    const Zustand& z = k.zustand();
    for (int i = 1; i <= z.anzahl; ++i) {
        const Pixel x = bildx(z, z.x[i]), y = bildy(z, z.y[i]);
        if ((bildx(z, spitzex(z, i)) != x || bildy(z, spitzey(z, i)) != y) && !anfaenge.count({x, y}))
            ++b.fehlende_pfeile;
    }
    return b;
}

struct Fixture {
    Fehlergrenze grenze;
    std::int64_t jetzt = 0;
    Kern kern{grenze, {[] { return uhrzeit; }}};
    Fixture() {
        kern.erschaffen(Bedienung{});
        kern.ereignis(Ereignis::tick); // as while the title window shows: dt from "dt"
        kern.ereignis(Ereignis::tick);
    }
};

bool gleicher_schwarm(const Zustand& a, const Zustand& b) {
    for (int i = 0; i <= kapazitaet; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i] || a.vx[i] != b.vx[i] || a.vy[i] != b.vy[i]) return false;
    return true;
}

} // namespace

TEST(Kern, ErschaffenWieDasLayoutEsSagt) {
    Fehlergrenze grenze;
    Kern kern(grenze, {[] { return uhrzeit; }});
    const Antwort a = kern.erschaffen(Bedienung{});
    EXPECT_EQ(kern.zustand().anzahl, 50);
    EXPECT_EQ(kern.zustand().dt, 0.0); // only the first redraw sets it
    EXPECT_EQ(kern.zustand().xmin, -10.0);
    EXPECT_EQ(kern.zustand().xfaktor, 30.75);
    EXPECT_NEAR(kern.zustand().x[1], -2.12521, 5e-6); // the random source's start state, clustered
    EXPECT_EQ(kern.zufall().zuege, 26u * 50);
    EXPECT_TRUE(a.laeuft);
    EXPECT_FALSE(a.bild);
    EXPECT_EQ(a.fenster, Fensterlage::titel);
    EXPECT_EQ(kern.intervall_ms(), 2);
    EXPECT_EQ(grenze.fehler(), 0);
}

// Every control event: what its handler does to the swarm, the window, the
// picture and the timer.
struct Fall {
    const char* name;
    Ereignis e;
    int wert;
    bool neuer_schwarm, neues_bild, reseed, ursprung;
};

class KernEreignis : public ::testing::TestWithParam<Fall> {};

TEST_P(KernEreignis, TutWasSeinHandlerTut) {
    const Fall& f = GetParam();
    Fixture fx;
    Kern& k = fx.kern;
    // Somewhere else first: the window on the swarm's centre, another seed, a picture.
    k.ereignis(Ereignis::mitte_panel);
    const Zustand vorher = k.zustand();
    const std::uint32_t stand = k.zufall().stand;
    const std::uint64_t fassung = k.leinwand().fassung();
    ASSERT_NE(vorher.xmin, -10.0);

    const Antwort a = k.ereignis(f.e, f.wert);
    const Zustand& z = k.zustand();
    EXPECT_EQ(!gleicher_schwarm(z, vorher), f.neuer_schwarm);
    EXPECT_EQ(a.bild, f.neues_bild || f.e == Ereignis::zeigen);
    EXPECT_EQ(k.leinwand().fassung() != fassung, a.bild);
    EXPECT_EQ(k.zufall().stand == uhrzeit, f.reseed);
    if (!f.reseed && !f.neuer_schwarm) {
        EXPECT_EQ(k.zufall().stand, stand);
    }
    if (f.ursprung) {
        EXPECT_EQ(z.xmin, -z.smasstab);
        EXPECT_EQ(z.ymax, z.smasstab);
    } else {
        EXPECT_EQ(z.xmin, vorher.xmin);
    }
    EXPECT_EQ(wirkung(f.e).generiert, f.neuer_schwarm);
    EXPECT_EQ(wirkung(f.e).gezeichnet, f.neues_bild);
    EXPECT_EQ(wirkung(f.e).ursprung, f.ursprung);
    if (f.neues_bild) {
        // a whole picture: grid and one arrow per bird, with dt and the arrow scale as the scroll bars stand
        const Bildinhalt b = inhalt(k);
        EXPECT_EQ(b.fehlende_pfeile, 0);
        EXPECT_EQ(b.texte > 0, k.bedienung().wert(Ereignis::netz_box));
        EXPECT_EQ(z.dt, dt_aus(k.bedienung().wert(Ereignis::dt_scroll)));
        EXPECT_EQ(z.vmasstab, k.bedienung().wert(Ereignis::v_scroll));
    }
    EXPECT_TRUE(a.laeuft);
    EXPECT_EQ(fx.grenze.fehler(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, KernEreignis,
    ::testing::Values(Fall{"zeigen", Ereignis::zeigen, 0, false, false, true, true},
                      Fall{"netz_an", Ereignis::netz_box, 1, false, true, false, false},
                      Fall{"schwarm_aus", Ereignis::schwarm_box, 0, true, true, false, true},
                      Fall{"schwarm_an", Ereignis::schwarm_box, 1, true, true, false, true},
                      Fall{"interaktion_an", Ereignis::interaktion_box, 1, false, false, false, false},
                      Fall{"reflexion_aus", Ereignis::reflexion_box, 0, false, true, false, false},
                      Fall{"v_scroll", Ereignis::v_scroll, 37, false, false, true, true},
                      Fall{"s_scroll", Ereignis::s_scroll, 20, false, false, true, true},
                      Fall{"dt_scroll", Ereignis::dt_scroll, 40, false, true, false, false},
                      Fall{"generieren", Ereignis::generator_panel, 0, true, false, false, true},
                      Fall{"zeichnen", Ereignis::zeichen_panel, 0, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kern, DieSteuerungHatIhrenNeuenStandVorIhremHandler) {
    Fixture fx;
    Kern& k = fx.kern;
    k.ereignis(Ereignis::s_scroll, 20);
    EXPECT_EQ(k.zustand().smasstab, 20.0);
    EXPECT_EQ(k.zustand().xfaktor, 615.0 / 40);
    k.ereignis(Ereignis::v_scroll, 0);
    EXPECT_EQ(k.zustand().vmasstab, 0.0);
    k.ereignis(Ereignis::dt_scroll, 100);
    EXPECT_EQ(k.zustand().dt, 5.0);
    k.ereignis(Ereignis::schwarm_box, 0);
    EXPECT_FALSE(k.bedienung().wert(Ereignis::schwarm_box));
    // scattered over the whole window of half width 20, no longer clustered near the origin
    double weitester = 0;
    for (int i = 1; i <= 50; ++i) weitester = std::max(weitester, std::fabs(k.zustand().x[i]));
    EXPECT_GT(weitester, 10.0);
    EXPECT_LE(weitester, 20.0);
}

TEST(Kern, TickInSeinerReihenfolge) {
    Fixture fx;
    Kern& k = fx.kern;
    k.ereignis(Ereignis::interaktion_box, 1);
    // with the interaction the velocities are copied from bird to bird before the picture shows them
    const Zustand vorher = k.zustand();
    const std::uint64_t ticks = k.ticks();
    const Antwort a = k.ereignis(Ereignis::tick);
    EXPECT_EQ(a.ticks, 1);
    EXPECT_EQ(k.ticks(), ticks + 1);
    EXPECT_NE(k.zustand().paar1, 0);
    int gleich = 0;
    for (int i = 1; i <= 50; ++i) gleich += k.zustand().vx[i] == vorher.vx[i];
    EXPECT_LT(gleich, 50);
    // the positions moved by the velocities before the interaction, dt 0.5 each
    EXPECT_EQ(k.zustand().x[3], vorher.x[3] + vorher.vx[3] * 0.5);
    // the picture: the clearing wiped the red arrows, one black arrow per bird over the grid
    const Bildinhalt b = inhalt(k);
    EXPECT_EQ(b.rote_linien, 0);
    EXPECT_EQ(b.fehlende_pfeile, 0);
}

TEST(Kern, FensterUndEnde) {
    Fixture fx;
    Kern& k = fx.kern;
    Antwort a = k.ereignis(Ereignis::start_panel);
    EXPECT_TRUE(a.anzeigen);
    EXPECT_EQ(a.fenster, Fensterlage::simulation);
    a = k.ereignis(Ereignis::stop_panel);
    EXPECT_FALSE(a.laeuft);
    a = k.ereignis(Ereignis::zurueck_panel);
    EXPECT_TRUE(a.schliessen);
    EXPECT_FALSE(a.anzeigen);
    EXPECT_EQ(a.fenster, Fensterlage::titel);
    EXPECT_FALSE(a.laeuft); // "Zurück" leaves the timer as it was
    a = k.ereignis(Ereignis::stop_panel);
    EXPECT_TRUE(a.laeuft);
    a = k.ereignis(Ereignis::ende_panel);
    EXPECT_TRUE(a.ende);
    EXPECT_FALSE(a.laeuft);
    EXPECT_TRUE(k.beendet());
}

TEST(Kern, WeckenNachVergangenerZeit) {
    struct Schritt {
        double nach_ms;
        int ticks;
    };
    for (const auto& folge : {std::vector<Schritt>{{16.7, 8}, {16.7, 8}, {16.6, 9}},
                              std::vector<Schritt>{{100, 50}, {1.9, 0}, {0.1, 1}},
                              std::vector<Schritt>{{10'000, 50}, {16, 8}, {4, 2}}}) {
        Fixture fx;
        double t = 0;
        for (const Schritt& s : folge) {
            t += s.nach_ms;
            fx.jetzt = static_cast<std::int64_t>(std::llround(t * ms));
            const std::uint64_t vorher = fx.kern.ticks();
            EXPECT_EQ(fx.kern.wecken(fx.jetzt).ticks, s.ticks) << "at " << t << " ms";
            EXPECT_EQ(fx.kern.ticks() - vorher, std::uint64_t(s.ticks));
        }
    }
}

TEST(Kern, StopImTickBeendetDasWecken) {
    Fixture fx;
    Kern& k = fx.kern;
    int im_tick = 0;
    fx.grenze.probe = [&](const char* ort) {
        if (std::strcmp(ort, "Timer1Timer") == 0 && ++im_tick == 3) k.ereignis(Ereignis::stop_panel);
    };
    fx.jetzt = 40 * ms;
    const std::uint64_t vorher = k.ticks();
    const Antwort a = k.wecken(fx.jetzt);
    fx.grenze.probe = nullptr;
    EXPECT_EQ(k.ticks() - vorher, 3u);
    EXPECT_FALSE(a.laeuft);
    // stopped: nothing is owed, and switching on again runs no backlog
    fx.jetzt = 200 * ms;
    EXPECT_EQ(k.wecken(fx.jetzt).ticks, 0);
    k.ereignis(Ereignis::stop_panel);
    EXPECT_EQ(k.wecken(fx.jetzt).ticks, 0);
    fx.jetzt += 10 * ms;
    EXPECT_EQ(k.wecken(fx.jetzt).ticks, 5);
}

TEST(Kern, KeinWeckenImWecken) {
    Fixture fx;
    Kern& k = fx.kern;
    int innen = -1;
    fx.grenze.probe = [&](const char* ort) {
        if (std::strcmp(ort, "Timer1Timer") == 0 && innen < 0) innen = k.wecken(fx.jetzt).ticks;
    };
    fx.jetzt = 20 * ms;
    EXPECT_EQ(k.wecken(fx.jetzt).ticks, 10);
    fx.grenze.probe = nullptr;
    EXPECT_EQ(innen, 0);
}

class Zaehlgrenze final : public Fehlergrenze {
public:
    int gezeigt = 0;
    bool offen = false; // a report still up
protected:
    bool frei() const override { return !offen; }
    void zeigen(const std::string&) override { ++gezeigt; }
};

// An error without text of its own is reported by a sign, in no language; the front end names it.
TEST(Kern, FehlerOhneTextInKeinerSprache) {
    Zaehlgrenze grenze;
    Kern k(grenze, {[] { return uhrzeit; }});
    k.erschaffen(Bedienung{});
    grenze.probe = [](const char* ort) {
        if (std::strcmp(ort, "schwarmmitte") == 0) throw 42;
    };
    k.ereignis(Ereignis::mitte_panel);
    grenze.probe = nullptr;
    EXPECT_EQ(grenze.fehler(), 1);
    ASSERT_EQ(grenze.gemeldet().size(), 1u);
    EXPECT_EQ(grenze.gemeldet()[0], std::string("schwarmmitte: ") + fehler_ohne_text);
    EXPECT_TRUE(Fehlergrenze::ohne_text(grenze.gemeldet()[0]));
    for (char c : std::string(fehler_ohne_text)) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c))) << fehler_ohne_text;
}

TEST(Kern, BerichtOhneText) {
    const std::pair<std::string, bool> faelle[] = {
        {std::string("Timer1Timer: ") + fehler_ohne_text, true},
        {"Timer1Timer: Probe", false},
        {"Timer1Timer: Probe?", false},
        {fehler_ohne_text, false},
        {"", false},
    };
    for (const auto& [meldung, ohne] : faelle) EXPECT_EQ(Fehlergrenze::ohne_text(meldung), ohne) << meldung;
}

TEST(Kern, FehlerEinmalGemeldetUndDasProgrammGehtWeiter) {
    Zaehlgrenze grenze;
    std::int64_t jetzt = 0;
    Kern k(grenze, {[] { return uhrzeit; }});
    k.erschaffen(Bedienung{});
    grenze.probe = [](const char* ort) {
        if (std::strcmp(ort, "Timer1Timer") == 0) throw std::runtime_error("Probe");
    };
    jetzt = 40 * ms;
    const std::uint64_t ticks = k.ticks();
    EXPECT_EQ(k.wecken(jetzt).ticks, 20); // twenty ticks, each ended by its fault at its start
    EXPECT_EQ(k.ticks(), ticks);
    EXPECT_EQ(grenze.fehler(), 20);
    EXPECT_EQ(grenze.gezeigt, 1);
    ASSERT_EQ(grenze.gemeldet().size(), 1u);
    EXPECT_EQ(grenze.gemeldet()[0], "Timer1Timer: Probe");
    EXPECT_TRUE(k.laeuft());
    // while a report is up, another kind of fault is not told
    grenze.offen = true;
    grenze.probe = [](const char* ort) {
        if (std::strcmp(ort, "dt_scrollChange") == 0) throw std::runtime_error("anders");
    };
    k.ereignis(Ereignis::dt_scroll, 30);
    EXPECT_EQ(grenze.gezeigt, 1);
    EXPECT_EQ(k.bedienung().wert(Ereignis::dt_scroll), 30); // the scroll bar moved all the same
    grenze.probe = nullptr;
    jetzt += 8 * ms;
    EXPECT_EQ(k.wecken(jetzt).ticks, 4);
    EXPECT_EQ(k.ticks(), ticks + 4);
}

TEST(Kern, AbgebrochenerTickZeigtDieRotenPfeile) {
    Fixture fx;
    Kern& k = fx.kern;
    k.ereignis(Ereignis::interaktion_box, 1);
    fx.grenze.probe = [](const char* ort) {
        if (std::strcmp(ort, "Timer1Timer: vor dem Neuzeichnen") == 0) throw std::runtime_error("danach");
    };
    k.ereignis(Ereignis::tick);
    fx.grenze.probe = nullptr;
    // the red arrows are owed; reading the record carries them out and makes no new version
    ASSERT_TRUE(k.leinwand().schuldet());
    const std::uint64_t fassung = k.leinwand().fassung();
    k.leinwand().aufzeichnung();
    EXPECT_FALSE(k.leinwand().schuldet());
    EXPECT_EQ(k.leinwand().fassung(), fassung);
    EXPECT_GT(inhalt(k).rote_linien, 1000);
}

TEST(Kern, GroesseFolgtDemFensterDerMassstabBleibt) {
    Fixture fx;
    Kern& k = fx.kern;
    k.groesse(815, 700);
    EXPECT_EQ(k.leinwand().breite(), 815);
    EXPECT_EQ(k.zustand().xfaktor, 30.75); // only a reset makes new factors
    k.ereignis(Ereignis::zeichen_panel);
    EXPECT_EQ(k.zustand().xfaktor, 815.0 / 20);
    EXPECT_EQ(k.zustand().yfaktor, 700.0 / 20);
}

namespace {

// The bits of the state and the record.
std::uint64_t summe(Kern& k) {
    test::Fnv p;
    const Zustand& z = k.zustand();
    for (int i = 0; i <= kapazitaet; ++i) {
        p.mische(z.x[i]);
        p.mische(z.y[i]);
        p.mische(z.vx[i]);
        p.mische(z.vy[i]);
    }
    for (double d : {z.xmin, z.xmax, z.ymin, z.ymax, z.xfaktor, z.yfaktor, z.smasstab, z.vmasstab, z.dt}) p.mische(d);
    p.mische(std::uint64_t(z.paar1) << 32 | std::uint32_t(z.paar2));
    for (const auto& e : k.leinwand().protokoll()) {
        p.mische(std::uint64_t(e.art) << 32 | e.farbe);
        for (Pixel v : {e.x0, e.y0, e.x1, e.y1}) p.mische(std::uint64_t(v));
        for (char c : e.text) p.mische(std::uint64_t(static_cast<unsigned char>(c)));
    }
    return p.h;
}

} // namespace

// A seeded run of every kind of event, pinned: the state and the record come
// out to the same bits with the x87 type, with the software type, on every
// processor and in the browser.
TEST(Kern, GesaeterLaufGleichAufJederMaschine) {
    Fixture fx;
    Kern& k = fx.kern;
    struct Schritt {
        Ereignis e;
        int wert, ticks;
    };
    const Schritt lauf[] = {
        {Ereignis::start_panel, 0, 0},     {Ereignis::zeigen, 0, 0},          {Ereignis::netz_box, 1, 0},
        {Ereignis::interaktion_box, 1, 300}, {Ereignis::mitte_panel, 0, 0},   {Ereignis::dt_scroll, 37, 200},
        {Ereignis::schwarm_box, 0, 0},     {Ereignis::s_scroll, 3, 300},      {Ereignis::v_scroll, 55, 50},
        {Ereignis::reflexion_box, 0, 400}, {Ereignis::generator_panel, 0, 0}, {Ereignis::zeichen_panel, 0, 100},
        {Ereignis::s_scroll, 100, 100},    {Ereignis::mitte_panel, 0, 0},
    };
    std::vector<std::uint64_t> summen;
    for (const Schritt& s : lauf) {
        k.ereignis(s.e, s.wert);
        for (int t = 0; t < s.ticks; ++t) k.ereignis(Ereignis::tick);
        summen.push_back(summe(k));
    }
    EXPECT_EQ(fx.grenze.fehler(), 0);
    const std::vector<std::uint64_t> gepinnt = {
        0x21c3d6c4764440ccull, 0xc7cd701d0131ef6eull, 0x59ba99070b1deda4ull, 0x5e1505bf7974f7a9ull,
        0x6ffc4ef42ee973cbull, 0xc173775a065978fdull, 0x5ead6e412ce6ea77ull, 0xfa9be8fac565b9dfull,
        0x27de0cf23891f415ull, 0x861ca27a368dc6dfull, 0x745bcbb39a85af60ull, 0xebd58bc3c3118551ull,
        0xaea293f008a27e54ull, 0x7005e198422e9f32ull,
    };
    EXPECT_EQ(summen, gepinnt);
}

// The core driven straight, without windows: random but reproducible events
// with faults injected now and then, the invariants checked after every one.
TEST(Kern, SoakOhneFenster) {
    for (std::uint32_t seed : {3u, 20261216u}) {
        Fixture fx;
        Kern& k = fx.kern;
        std::mt19937 wurf(seed);
        const auto wuerfel = [&](int n) { return static_cast<int>(wurf() % static_cast<std::uint32_t>(n)); };
        SoakErwartung erwartung;
        erwartung.neuer_schwarm(k.zustand());
        Fensterort ort = Fensterort::ursprung;
        int fehler = 0;
        for (int schritt = 0; schritt < 20000; ++schritt) {
            const Ereignis e = static_cast<Ereignis>(wuerfel(ereignis_zahl));
            int wert = 0;
            switch (e) {
            case Ereignis::netz_box: wert = !k.bedienung().wert(Ereignis::netz_box); break;
            case Ereignis::schwarm_box: wert = !k.bedienung().wert(Ereignis::schwarm_box); break;
            case Ereignis::interaktion_box: wert = !k.bedienung().wert(Ereignis::interaktion_box); break;
            case Ereignis::reflexion_box: wert = !k.bedienung().wert(Ereignis::reflexion_box); break;
            case Ereignis::v_scroll: wert = wuerfel(101); break;
            case Ereignis::s_scroll:
            case Ereignis::dt_scroll: wert = 1 + wuerfel(100); break;
            case Ereignis::ende_panel: continue; // the program would end
            default: break;
            }
            const bool stoerung = wuerfel(40) == 0;
            if (stoerung) fx.grenze.probe = [](const char*) { throw std::runtime_error("injected"); };
            const int fehler_vorher = fx.grenze.fehler();
            const int ticks = e == Ereignis::tick ? 1 + wuerfel(25) : 1;
            for (int t = 0; t < ticks; ++t) k.ereignis(e, wert);
            fx.grenze.probe = nullptr;
            const bool gescheitert = fx.grenze.fehler() != fehler_vorher;
            fehler += gescheitert;
            const Wirkung w = wirkung(e);
            if (!gescheitert) {
                if (w.generiert) erwartung.neuer_schwarm(k.zustand());
                if (w.ursprung) ort = Fensterort::ursprung;
                if (w.mitte) ort = Fensterort::mitte;
            }
            const std::string verletzt = erwartung.verletzt(k.zustand(), ort, w.gezeichnet && !gescheitert,
                                                            k.bedienung().wert(Ereignis::dt_scroll), k.bedienung().wert(Ereignis::v_scroll));
            ASSERT_TRUE(verletzt.empty()) << "seed " << seed << ", step " << schritt << ": " << verletzt;
        }
        EXPECT_GT(fehler, 100);
    }
}
