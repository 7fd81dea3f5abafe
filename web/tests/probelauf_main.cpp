// Prints the checksums of the fixed run, so that a native build and the
// WebAssembly one can be held to the same bits.
#include <cstdio>

#include "probelauf.h"

int main() { std::puts(kwiek::web::als_text(kwiek::web::probelauf()).c_str()); }
