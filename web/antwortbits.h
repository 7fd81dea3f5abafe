#pragma once

#include "ansage.h"
#include "steuerung.h"

// The numbers the page's module answers with, bit by bit: the one definition
// of their layout. The page's script reads its constants from here too
// (packen.py turns every line `inline constexpr Bits gruppe_name{stelle, breite};`
// into BITS.gruppe.name), so the two sides cannot disagree.
namespace kwiek::web {

// A field of a packed number: its lowest bit and how many bits it takes; a
// width of 0 takes every bit from its place up, and keeps the sign.
struct Bits {
    int stelle, breite;
};

constexpr int packe(Bits b, int wert) {
    if (b.breite == 0) return static_cast<int>(static_cast<unsigned>(wert) << b.stelle);
    return static_cast<int>((static_cast<unsigned>(wert) & ((1u << b.breite) - 1u)) << b.stelle);
}

// An event's answer (Antwort): what changed, and the ticks it ran above it.
inline constexpr Bits antwort_bild{0, 1};
inline constexpr Bits antwort_laeuft{1, 1};
inline constexpr Bits antwort_simulation{2, 1};
inline constexpr Bits antwort_anzeigen{3, 1};
inline constexpr Bits antwort_schliessen{4, 1};
inline constexpr Bits antwort_ende{5, 1};
inline constexpr Bits antwort_fokus{6, 1};      // whether it moves the focus
inline constexpr Bits antwort_fokusziel{7, 6};  // to that control + 1 (0: none)
inline constexpr Bits antwort_ansage{13, 4};       // what it says it did (Meldung), 0: nothing
inline constexpr Bits antwort_beschreibung{17, 1}; // whether the plot's description changed
inline constexpr Bits antwort_ticks{18, 0};

// When to wake the core next (Weckplan): Weckplan::Art, and the ms.
inline constexpr Bits weckplan_art{0, 2};
inline constexpr Bits weckplan_ms{2, 0};

// What a key press means (Bedeutung): what (Bedeutung::Was), the control + 1, the value.
inline constexpr Bits taste_was{0, 4};
inline constexpr Bits taste_steuer{4, 8};
inline constexpr Bits taste_wert{12, 0};

static_assert(steuer_zahl < (1 << antwort_fokusziel.breite), "the focus's control fits its field");
static_assert(static_cast<int>(Meldung::beendet) < (1 << antwort_ansage.breite), "every message fits its field");

} // namespace kwiek::web
