// Prints the checksums of the fixed run, so that a native build and the
// WebAssembly one can be held to the same bits.
#include <cinttypes>
#include <cstdio>

#include "probelauf.h"

int main() {
    const kwiek::web::Pruefsummen p = kwiek::web::probelauf();
    std::printf("zustand %016" PRIx64 "\nzufall %016" PRIx64 "\naufzeichnung %016" PRIx64 "\nticks %" PRIu64 "\n",
                p.zustand, p.zufall, p.aufzeichnung, p.ticks);
}
