#pragma once

#include "aufzeichnung.h"
#include "kern.h"
#include "textquelle.h"

// The page's one program, as the test build's entry points (tests/pruefmodul.cpp)
// reach it: the page's own module holds nothing of theirs.
namespace kwiek::web {

Kern& seitenkern();
Textquelle& seitentext();
Sprache seitensprache(); // the language the page speaks
// A record onto the canvas's picture at skala device pixels per designed one:
// how many rectangles changed.
int bild_aus(const Aufzeichnung& a, double skala);

} // namespace kwiek::web
