// One whole tick of the program's core, everything on, timed without Qt, so
// that it builds wherever the model does: with the x87 type and with our
// software extended type. Prints the median of a few rounds.
//   tick_rechnung [ticks per round]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kern.h"

using namespace kwiek;

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    Fehlergrenze grenze;
    Kern kern(grenze, {[] { return 0u; }});
    Bedienung b;
    for (Ereignis e : {Ereignis::netz_box, Ereignis::interaktion_box, Ereignis::reflexion_box}) b.setzen(e, 1);
    kern.erschaffen(b);
    kern.ereignis(Ereignis::fensterreset);
    std::vector<double> runden;
    for (int k = 0; k < 7; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int t = 0; t < n; ++t) kern.ereignis(Ereignis::tick);
        runden.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n);
    }
    std::sort(runden.begin(), runden.end());
    std::printf("one whole tick, everything on, 615 x 585: %.1f us\n", runden[runden.size() / 2]);
    return grenze.fehler() == 0 ? 0 : 1;
}
