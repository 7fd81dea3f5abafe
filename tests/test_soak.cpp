// A seeded soak of the real simulation window: random but reproducible
// sequences of every control event, interleaved with ticks, with the state's
// invariants checked after every step. A failure names the seed and the step;
// KWIEK_SOAK_SEED=<seed> replays one sequence.
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include "programm.h"
#include "pruefzugang.h"
#include "soak_invarianten.h"
#include "schriften.h"

using namespace kwiek;

namespace {

void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

using Fenster = Fensterort;

class Soak {
public:
    Soak(std::uint32_t seed, int schritte) : seed_(seed), schritte_(schritte), zufall_(seed) {
        TKwiekform& k = p_.kwiekform;
        // The real timer never fires here: the soak ticks itself, whenever "Stop" left the timer on.
        k.Timer1->setInterval(100'000'000);
        erwartung_.neuer_schwarm(p_.kern.zustand());
    }

    bool lauf() {
        lauf_bis_ende();
        return ok_;
    }

    int ereignisse = 0, ticks = 0, fehler = 0;

private:
    int wuerfel(int n) { return static_cast<int>(zufall_() % static_cast<std::uint32_t>(n)); }

    void lauf_bis_ende() {
        TKwiekform& k = p_.kwiekform;
        while (ok_ && schritt_ < schritte_) {
            ++schritt_;
            ++ereignisse;
            const int fehler_vorher = k.fehlergrenze().fehler();
            const Fenster fenster_vorher = fenster_;
            bool generiert = false, zurueck = false, gezeichnet = false;
            const int art = wuerfel(17);
            if (art != 12 && wuerfel(40) == 0) { // the next handler fails at its start
                k.fehlergrenze().probe = [](const char*) { throw std::runtime_error("injected"); };
            }
            // Which handler each control runs, and so what it does to the swarm
            // and its window, is the core's table; the soak only works the controls.
            std::optional<Ereignis> e;
            switch (art) {
            case 0: k.CheckBox1->click(), e = Ereignis::netz_box; break;
            case 1: k.schwarmbox->click(), e = Ereignis::schwarm_box; break;
            case 2: k.interaktion->click(), e = Ereignis::interaktion_box; break;
            case 3: k.reflexionsbox->click(), e = Ereignis::reflexion_box; break;
            case 4: e = scroll(k.v_scroll, Ereignis::v_scroll); break;
            case 5: e = scroll(k.s_scroll, Ereignis::s_scroll); break;
            case 6: e = scroll(k.dt_scroll, Ereignis::dt_scroll); break;
            case 7: klick(k.mittepanel), e = Ereignis::mitte_panel; break;
            case 8: klick(k.generatorpanel), e = Ereignis::generator_panel; break;
            case 9: klick(k.zeichenpanel), e = Ereignis::zeichen_panel; break;
            case 10: klick(k.Panel2), e = Ereignis::stop_panel; break;
            case 11:
                if (k.isVisible()) {
                    klick(k.Beenden);
                    zurueck = true;
                }
                break;
            case 12:
                if (!k.isVisible()) {
                    fenster_ = Fenster::ursprung; // the showing resets the window
                    // the steps that follow run inside the modal showing, until "Zurück"
                    QTimer::singleShot(0, [this] { lauf_bis_ende(); });
                    klick(p_.kwiektitelform.Panel2);
                    continue;
                }
                break;
            default:
                for (int t = wuerfel(25); t > 0 && k.Timer1->laeuft(); --t) {
                    k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
                    ++ticks;
                    gezeichnet = true;
                    k.fehlergrenze().probe = nullptr; // a fault ends one tick only
                }
            }
            if (e) {
                const Wirkung w = wirkung(*e);
                generiert = w.generiert;
                gezeichnet = w.gezeichnet;
                if (w.ursprung) fenster_ = Fenster::ursprung;
                if (w.mitte) fenster_ = Fenster::mitte;
            }
            const bool gescheitert = k.fehlergrenze().fehler() != fehler_vorher;
            k.fehlergrenze().probe = nullptr;
            fehler += gescheitert;
            if (gescheitert) {
                delete k.fehlergrenze().box();
                // the handler ended before it did anything: the window is where it was
                fenster_ = fenster_vorher;
            }
            if (generiert && !gescheitert) erwartung_.neuer_schwarm(p_.kern.zustand());
            pruefe(gezeichnet && !gescheitert);
            if (zurueck && !k.isVisible()) return; // back in the title window's "Start"
        }
        // The steps ran out inside a modal showing: end it, as "Zurück" does.
        if (k.isVisible()) klick(k.Beenden);
    }

    // Moves a scroll bar; its event when its position changed.
    std::optional<Ereignis> scroll(QScrollBar* s, Ereignis e) {
        const int vorher = s->value();
        switch (wuerfel(4)) {
        case 0: s->setValue(s->minimum()); break;
        case 1: s->setValue(s->maximum()); break;
        case 2: s->triggerAction(wuerfel(2) ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub); break;
        default: s->setValue(s->minimum() + wuerfel(s->maximum() - s->minimum() + 1));
        }
        if (s->value() == vorher) return std::nullopt;
        return e;
    }

    void scheitere(const QString& was) {
        if (!ok_) return;
        ok_ = false;
        QTest::qFail(qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed_).arg(schritt_).arg(was)), __FILE__, __LINE__);
    }

    // After every step; dt and the arrow scale only right after a redraw.
    void pruefe(bool gezeichnet) {
        const TKwiekform& k = p_.kwiekform;
        const std::string fehler =
            erwartung_.verletzt(p_.kern.zustand(), fenster_, gezeichnet, k.dt_scroll->value(), k.v_scroll->value());
        if (!fehler.empty()) scheitere(QString::fromStdString(fehler));
    }

    std::uint32_t seed_;
    int schritte_;
    int schritt_ = 0;
    bool ok_ = true;
    std::mt19937 zufall_;
    Programm p_;
    SoakErwartung erwartung_;
    Fenster fenster_ = Fenster::ursprung;
};

} // namespace

// Birds whose tail pixel lies on the plot and whose arrow leaves that pixel must
// each have a black shaft starting at their own pixel.
int fehlende_pfeile(Programm& p) {
    const Zustand& z = p.kern.zustand();
    std::set<std::pair<Pixel, Pixel>> anfaenge;
    for (const auto& e : p.kwiekform.leinwand().protokoll())
        if (e.art == 'l' && e.farbe == schwarz) anfaenge.insert({e.x0, e.y0});
    int fehlend = 0;
    for (int i = 1; i <= 50; ++i) {
        const Pixel x = bildx(z, z.x[i]), y = bildy(z, z.y[i]);
        const Pixel x2 = bildx(z, z.x[i] + z.vmasstab * z.vx[i]), y2 = bildy(z, z.y[i] + z.vmasstab * z.vy[i]);
        const bool sichtbar = x >= 0 && y >= 0 && x < p.kwiekform.PaintBox1->width() && y < p.kwiekform.PaintBox1->height();
        if (sichtbar && (x2 != x || y2 != y) && !anfaenge.count({x, y})) ++fehlend;
    }
    return fehlend;
}

QtMessageHandler voriger = nullptr;

// The offscreen platform's note on every message box says nothing about the program.
void melder(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    if (voriger) voriger(typ, ort, text);
}

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { voriger = qInstallMessageHandler(melder); }

    void soak_data() {
        QTest::addColumn<uint>("seed");
        if (const char* s = std::getenv("KWIEK_SOAK_SEED")) {
            QTest::newRow("replay") << static_cast<uint>(std::strtoul(s, nullptr, 10));
            return;
        }
        for (uint seed : {1u, 20261216u, 4242u, 77u}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void langerFlug() {
        // Reflection off, the smallest window and the largest step: the birds fly on without limit.
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setInterval(100'000'000);
        k.reflexionsbox->setChecked(false);
        k.interaktion->setChecked(true);
        k.CheckBox1->setChecked(true);
        k.s_scroll->setValue(1);
        k.dt_scroll->setValue(100);
        QCOMPARE(p.kern.zustand().dt, 5.0);
        Zustand& hand = kwiek::Pruefzugang::zustand(p.kern); // the birds placed by hand
        // A day and a half of ticks for the model alone, then the window again.
        for (int t = 0; t < 5'000'000; ++t) zeitschritt(hand, false);
        double weitester = 0;
        for (int i = 1; i <= 50; ++i) weitester = std::max(weitester, std::fabs(hand.x[i]));
        qInfo("after 5e6 ticks the farthest bird is %.0f from the origin", weitester);
        QVERIFY(weitester > 1e4);
        for (int t = 0; t < 200; ++t) k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        QCOMPARE(k.fehlergrenze().fehler(), 0);

        // So far out that the pixel has no 32-bit value: 1e12 world units at 307.5 pixels each.
        hand.x[7] = 1e12;
        hand.y[8] = -1e12;
        hand.x[9] = -3e15;
        for (int i = 10; i <= 50; i += 10) { // a few back on the plot, so that some are visibly drawn
            hand.x[i] = 0.1 * (i / 10);
            hand.y[i] = -0.2 * (i / 10);
        }
        const auto t0 = std::chrono::steady_clock::now();
        for (int t = 0; t < 100; ++t) {
            k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
            QCOMPARE(fehlende_pfeile(p), 0);
        }
        QCOMPARE(k.fehlergrenze().fehler(), 0);
        QVERIFY(std::chrono::steady_clock::now() - t0 < std::chrono::seconds(30));
        QVERIFY(!k.PaintBox1->jetzt_rastern().isNull());

        // The centring on a swarm around 1e17, where a step of 1 changes nothing.
        for (int i = 1; i <= 50; ++i) hand.x[i] = hand.y[i] = 1e17 + 64.0 * (i % 5);
        klick(k.mittepanel);
        QVERIFY(hand.xmin > 9e16);
        const auto t1 = std::chrono::steady_clock::now();
        for (int t = 0; t < 50; ++t) k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        k.Timer1->setLaeuft(true);
        const auto ticks = k.kern().ticks();
        k.Panel2->klicken();
        k.Panel2->klicken();
        k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        QCOMPARE(k.kern().ticks(), ticks + 1);
        QVERIFY(std::chrono::steady_clock::now() - t1 < std::chrono::seconds(30));
        QCOMPARE(k.fehlergrenze().fehler(), 0);
        QCOMPARE(fehlende_pfeile(p), 0);
    }

    void soak() {
        QFETCH(uint, seed);
        const int schritte = std::getenv("KWIEK_SOAK_SCHRITTE") ? std::atoi(std::getenv("KWIEK_SOAK_SCHRITTE")) : 20000;
        Soak s(seed, schritte);
        const auto t0 = std::chrono::steady_clock::now();
        QVERIFY(s.lauf());
        const double sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        qInfo("seed %u: %d control events, %d ticks, %d injected faults, %.1f s", seed, s.ereignisse, s.ticks, s.fehler, sek);
        QVERIFY(s.ticks > 1000);
        QVERIFY(s.fehler > 10);
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestSoak t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_soak.moc"
