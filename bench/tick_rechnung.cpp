// One whole tick of the model and the plot's record, everything on, timed
// without Qt, so that it builds wherever the model does: with the x87 type and
// with our software extended type. Prints the median of a few rounds.
//   tick_rechnung [ticks per round]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "leinwand.h"
#include "schwarm.h"
#include "zeichnen.h"

using namespace kwiek;

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    Zustand z{};
    Zufall r;
    Regler g;
    anlegen(z, r, g, true);
    fensterzuruecksetzen(z, r, g, 0);
    Leinwand l(615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz);
    Plot plot(z, l);
    std::vector<double> runden;
    for (int k = 0; k < 7; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int t = 0; t < n; ++t) {
            zeitschritt(z, true);
            interaktion_mit_pfeilen(z, plot);
            neuzeichnen(z, plot, g.v_scroll, g.dt_scroll, true);
        }
        runden.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n);
    }
    std::sort(runden.begin(), runden.end());
    std::printf("one whole tick, everything on, 615 x 585: %.1f us\n", runden[runden.size() / 2]);
    return 0;
}
