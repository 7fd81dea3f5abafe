// libFuzzer target for the mapping, the drawing primitives and the grid:
// arbitrary world windows, factors, points and steps, huge, tiny and negative.
// No crash, no hang, no undefined behaviour, nothing written outside the raster.
#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bild.h"
#include "leinwand.h"
#include "qttext.h"
#include "rasterer.h"
#include "textzellen.h"
#include "zeichnen.h"

using namespace kwiek;

namespace {

// Reads the fuzz input front to back as raw values. Once fewer bytes remain than a value needs,
// the read yields a zero value and sets n to 0, so every later read is zero too and the operation
// loop ends.
struct Leser {
    const std::uint8_t* d;
    std::size_t n;
    template <class T>
    T nimm() {
        T v{};
        if (n >= sizeof v) {
            std::memcpy(&v, d, sizeof v);
            d += sizeof v;
            n -= sizeof v;
        } else {
            n = 0;
        }
        return v;
    }
    // Mostly ordinary values, sometimes the raw bits of any double.
    double zahl() {
        // The selector byte and eight raw bytes are taken every time, even when the case then
        // reads further bytes instead.
        const auto art = nimm<std::uint8_t>();
        const auto roh = nimm<double>();
        switch (art % 4) {
        case 0: return roh;
        case 1: return std::fmod(roh, 1000.0);
        // Steps of 0.125 across [-4096, 4095.875].
        case 2: return nimm<std::int16_t>() / 8.0;
        // A signed power of two, 2^(4k) for k from -128 to 127, so exponents run from -512 to 508.
        // For example, k = -3 gives 2^-12, negated when the selector's high bit is set.
        default: return std::ldexp(1.0, nimm<std::int8_t>() * 4) * (art & 0x80 ? -1 : 1);
        }
    }
};

QGuiApplication* app = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Set before the QGuiApplication is built, since the platform is chosen when it is
    // constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser l{daten, groesse};
    // Each side from 0 to 199, so empty canvases are fuzzed too.
    const int breite = l.nimm<std::uint8_t>() % 200, hoehe = l.nimm<std::uint8_t>() % 200;
    Zustand z{};
    z.xmin = l.zahl();
    z.xmax = l.zahl();
    z.ymin = l.zahl();
    z.ymax = l.zahl();
    z.xfaktor = l.zahl();
    z.yfaktor = l.zahl();
    Leinwand w(breite, hoehe, 0x00EFEFEF, {"System", 13}, 0);
    Plot p(z, w);
    // At most 64 operations, fewer when the input runs out.
    for (int op = 0; op < 64 && l.n > 0; ++op) {
        const auto art = l.nimm<std::uint8_t>();
        const Farbe f = l.nimm<std::uint32_t>() & 0xFFFFFF;
        switch (art % 9) {
        case 0: p.punkt(f, l.zahl(), l.zahl()); break;
        case 1: p.gehezu(l.zahl(), l.zahl()); break;
        case 2: p.streckezu(l.zahl(), l.zahl()); break;
        case 3: {
            const double a = l.zahl(), b = l.zahl(), c = l.zahl(), d = l.zahl();
            p.strecke(f, a, b, c, d);
            break;
        }
        case 4: {
            const double a = l.zahl(), b = l.zahl(), c = l.zahl(), d = l.zahl();
            p.vektor(f, a, b, c, d);
            break;
        }
        case 5: p.textausgabe("-12", l.zahl(), l.zahl()); break;
        case 6: {
            const double gx = l.zahl(), gy = l.zahl();
            // Bit 0x10 of the selector turns the axes on.
            p.netz(f, gx, gy, art & 0x10);
            break;
        }
        case 7: w.setzeStiftbreite(l.nimm<std::uint8_t>() % 5); break;
        default: (void)bildx(z, l.zahl()); (void)bildy(z, l.zahl());
        }
    }
    QtTextquelle quelle;
    Textzellen zellen(quelle);
    Bild bild;
    rastern(w.aufzeichnung(), zellen, bild);
    // A non-empty canvas must rasterise to exactly its own size; abort turns a mismatch into a
    // crash the fuzzer reports.
    if (breite > 0 && hoehe > 0 && (bild.breite != breite || bild.hoehe != hoehe)) std::abort();
    return 0;
}
