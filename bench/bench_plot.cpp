// Benchmarks of the model and the plot: one figure per piece of a tick.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

#include "bild.h"
#include "bildmacher.h"
#include "interaktion.h"
#include "kern.h"
#include "leinwand.h"
#include "pruefzugang.h"
#include "qttext.h"
#include "rasterer.h"
#include "textzellen.h"
#include "schwarm.h"
#include "zeichnen.h"

using namespace kwiek;

namespace {

// The program's core with every check box ticked, and a plot of its own on
// the core's canvas for the pieces of a tick.
struct Szene {
    Fehlergrenze grenze;
    Kern kern{grenze, {[] { return 0u; }}};
    Zustand& z = Pruefzugang::zustand(kern);
    Leinwand& l = kern.leinwand();
    Plot plot{z, l};

    Szene(int anzahl, int breite, int hoehe) {
        Bedienung b;
        b.breite = breite;
        b.hoehe = hoehe;
        for (Ereignis e : {Ereignis::netz_box, Ereignis::interaktion_box, Ereignis::reflexion_box}) b.setzen(e, 1);
        b.grund = 0x00EFEFEF;
        kern.erschaffen(b);
        z.anzahl = anzahl;
        kern.ereignis(Ereignis::generator_panel);
        kern.ereignis(Ereignis::fensterreset);
    }
    void tick() { kern.ereignis(Ereignis::tick); }
};

void BM_zeitschritt(benchmark::State& s) {
    Szene sz(50, 615, 585);
    for (auto _ : s) {
        zeitschritt(sz.z, true);
        benchmark::DoNotOptimize(sz.z.x[1]);
    }
}
BENCHMARK(BM_zeitschritt);

// As in a tick: the copies, and the red arrows owed until the clearing drops them.
void BM_interaktion(benchmark::State& s) {
    Szene sz(static_cast<int>(s.range(0)), 615, 585);
    for (auto _ : s) {
        interaktion_mit_pfeilen(sz.z, sz.plot);
        sz.l.refresh();
    }
}
BENCHMARK(BM_interaktion)->Arg(50)->Arg(100)->Arg(200);

// When a picture is made before the clearing: every red arrow drawn.
void BM_interaktion_gezeichnet(benchmark::State& s) {
    Szene sz(50, 615, 585);
    for (auto _ : s) {
        sz.l.refresh();
        interaktionberechnen(sz.z, sz.plot);
    }
}
BENCHMARK(BM_interaktion_gezeichnet);

void BM_redraw_achsen(benchmark::State& s) {
    Szene sz(50, 615, 585);
    for (auto _ : s) neuzeichnen(sz.z, sz.plot, 10, 10, true);
}
BENCHMARK(BM_redraw_achsen);

void BM_tick(benchmark::State& s) {
    Szene sz(50, static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
    for (auto _ : s) sz.tick();
}
BENCHMARK(BM_tick)->Args({615, 585})->Args({1920, 1080})->Args({3840, 2160});

// Showing one picture: from the recorded redraw to pixels.
void BM_bild_zeigen(benchmark::State& s) {
    Szene sz(50, static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
    sz.tick();
    QtTextquelle quelle;
    Textzellen zellen(quelle);
    Bild bild;
    for (auto _ : s) {
        rastern(sz.l.aufzeichnung(), zellen, bild);
        benchmark::DoNotOptimize(bild.pixel.data());
    }
}
BENCHMARK(BM_bild_zeigen)->Args({615, 585})->Args({1920, 1080})->Args({3840, 2160});

// One frame as the shown window has it: the ticks of one frame, then the
// picture made only where they changed it.
void BM_frame(benchmark::State& s) {
    Szene sz(50, static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
    QtTextquelle quelle;
    Bildmacher macher(quelle);
    Bild bild;
    for (auto _ : s) {
        for (int t = 0; t < 8; ++t) sz.tick();
        benchmark::DoNotOptimize(macher.nachfuehren(sz.l.aufzeichnung(), bild).size());
    }
}
BENCHMARK(BM_frame)->Args({615, 585})->Args({1920, 1080})->Args({3840, 2160});

// The largest grid: a window 200 wide with step 1, 201 x 201 dots; its redraw,
// and showing its picture.
void groesstes_netz(Szene& sz) {
    for (int i = 1; i <= 50; ++i) sz.z.x[i] = -90;
    Regler g;
    g.s_scroll = 100;
    fenster_auf_schwarmmitte(sz.z, g);
    neuzeichnen(sz.z, sz.plot, 10, 10, true);
}

void BM_groesstes_netz(benchmark::State& s) {
    Szene sz(50, 615, 585);
    groesstes_netz(sz);
    for (auto _ : s) neuzeichnen(sz.z, sz.plot, 10, 10, true);
}
BENCHMARK(BM_groesstes_netz);

void BM_bild_zeigen_groesstes_netz(benchmark::State& s) {
    Szene sz(50, 615, 585);
    groesstes_netz(sz);
    QtTextquelle quelle;
    Textzellen zellen(quelle);
    Bild bild;
    for (auto _ : s) {
        rastern(sz.l.aufzeichnung(), zellen, bild);
        benchmark::DoNotOptimize(bild.pixel.data());
    }
}
BENCHMARK(BM_bild_zeigen_groesstes_netz);

// The plain way, as a baseline: every primitive straight through QPainter onto
// a QImage, one painter for the whole tick, the picture made at every tick.
class QPainterLeinwand final : public Pfeilausgabe {
public:
    QPainterLeinwand(Zustand& z, QImage& bild) : z_(z), bild_(bild) {}
    void tick() {
        QPainter p(&bild_);
        p_ = &p;
        zeitschritt(z_, true);
        interaktionberechnen(z_, *this);
        redraw(10, 10);
        p_ = nullptr;
    }

    void vektor(std::uint32_t farbe, double x1, double y1, double x2, double y2) override {
        p_->setPen(QColor::fromRgb(argb_aus(farbe)));
        const double dx = 0.3 * (x1 - x2), dy = 0.3 * (y1 - y2), c = 0.8660254037844386, s = 0.5;
        p_->drawLine(px(x1), py(y1), px(x2), py(y2));
        p_->drawLine(px(x2), py(y2), px(x2 + dx * c - dy * s), py(y2 + dx * s + dy * c));
        p_->drawLine(px(x2), py(y2), px(x2 + dx * c + dy * s), py(y2 - dx * s + dy * c));
    }

private:
    void redraw(int v_scroll, int dt_scroll) {
        QPainter& p = *p_;
        z_.vmasstab = v_scroll;
        z_.dt = dt_aus(dt_scroll);
        p.fillRect(bild_.rect(), QColor(0xEF, 0xEF, 0xEF));
        const double g = z_.xmax > 20 ? 10 : 1;
        p.setPen(QColor(128, 128, 128));
        for (double u = z_.xmin + g; u <= z_.xmax + g; u += g)
            for (double v = z_.ymin; v <= z_.ymax; v += g) p.drawPoint(px(u), py(v));
        p.drawLine(px(z_.xmin), py(0), px(z_.xmax), py(0));
        p.drawLine(px(0), py(z_.ymin), px(0), py(z_.ymax));
        QFont f("Times New Roman");
        f.setPixelSize(11);
        p.setFont(f);
        p.setBackgroundMode(Qt::OpaqueMode);
        for (double u = z_.xmin; u <= z_.xmax - g; u += g) {
            p.drawLine(px(u), py(0.1), px(u), py(-0.1));
            if (u != 0) p.drawText(px(u - 0.2), py(-0.1) + 10, QString::number(qRound(u)));
        }
        for (double v = z_.ymin + g; v <= z_.ymax - g; v += g) {
            p.drawLine(px(0.1), py(v), px(-0.1), py(v));
            if (v != 0) p.drawText(px(-0.5), py(v) + 10, QString::number(qRound(v)));
        }
        for (int i = 1; i <= z_.anzahl; ++i)
            vektor(0, z_.x[i], z_.y[i], z_.x[i] + z_.vmasstab * z_.vx[i], z_.y[i] + z_.vmasstab * z_.vy[i]);
    }
    int px(double x) const { return qRound((x - z_.xmin) * z_.xfaktor); }
    int py(double y) const { return qRound((z_.ymax - y) * z_.yfaktor); }
    Zustand& z_;
    QImage& bild_;
    QPainter* p_ = nullptr;
};

void BM_tick_qpainter_baseline(benchmark::State& s) {
    Szene sz(50, 615, 585);
    QImage bild(615, 585, QImage::Format_RGB32);
    QPainterLeinwand q(sz.z, bild);
    for (auto _ : s) q.tick();
}
BENCHMARK(BM_tick_qpainter_baseline);

// Ours for the same work, with the picture made once per tick as the baseline does.
void BM_tick_mit_bild(benchmark::State& s) {
    Szene sz(50, 615, 585);
    QtTextquelle quelle;
    Textzellen zellen(quelle);
    Bild bild;
    for (auto _ : s) {
        sz.tick();
        rastern(sz.l.aufzeichnung(), zellen, bild);
    }
}
BENCHMARK(BM_tick_mit_bild);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
