// The picture of one frame as the page makes it, timed without a browser: the
// record brought up to date (the red arrows owed to it drawn), and the changed
// tiles made anew in the browser's RGBA, with their device rectangles. Texts come from the
// block font of the tests, so the figure holds for any font. Prints the median
// of a few rounds, for one tick a frame (as the page's own figure) and for
// eight (500 ticks a second at 60 frames).
//   bild_rechnung [frames per round]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bildmacher.h"
#include "blockschrift.h"
#include "kern.h"

using namespace kwiek;

namespace {

double median_us(Kern& kern, Bildmacher& macher, Bild& bild, std::vector<Rechteck>& geraet, int ticks, int n) {
    std::vector<double> runden;
    for (int k = 0; k < 7; ++k) {
        double summe = 0;
        for (int f = 0; f < n; ++f) {
            for (int t = 0; t < ticks; ++t) kern.ereignis(Ereignis::tick);
            const auto t0 = std::chrono::steady_clock::now();
            geraet.clear();
            for (const Rechteck& r : macher.nachfuehren(kern.leinwand().aufzeichnung(), bild))
                geraet.push_back(auf_geraet(bild, r));
            summe += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        }
        runden.push_back(summe / n);
    }
    std::sort(runden.begin(), runden.end());
    return runden[runden.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 500;
    Fehlergrenze grenze;
    Kern kern(grenze, {[] { return 0u; }});
    Bedienung b;
    for (Ereignis e : {Ereignis::netz_box, Ereignis::interaktion_box, Ereignis::reflexion_box}) b.setzen(e, 1);
    kern.erschaffen(b);
    kern.ereignis(Ereignis::fensterreset);
    test::Blockschrift schrift;
    Bildmacher macher(schrift);
    Bild bild;
    bild.form = Pixelform::rgba;
    macher.nachfuehren(kern.leinwand().aufzeichnung(), bild);
    std::vector<Rechteck> geraet;
    const double eins = median_us(kern, macher, bild, geraet, 1, n);
    const double acht = median_us(kern, macher, bild, geraet, 8, n);
    std::printf("the picture of one frame after 1 tick, 615 x 585: %.1f us\n", eins);
    std::printf("the picture of one frame after 8 ticks, 615 x 585: %.1f us\n", acht);
    return grenze.fehler() == 0 ? 0 : 1;
}
