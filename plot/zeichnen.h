#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "farbe.h"
#include "interaktion.h"
#include "leinwand.h"
#include "zustand.h"

namespace kwiek {

// World to pixel: the nearest integer, halves to even. Never fails: a point so
// far out that it has no 32-bit pixel lands far outside the plot instead.
Pixel bildx(const Zustand& z, double x);
Pixel bildy(const Zustand& z, double y);

// The most dots and ticks along one axis that netz draws: far more than the
// largest grid of the program (201 x 201 dots, 201 ticks) ever needs.
inline constexpr long netz_punkte_hoechstens = 1L << 20;
inline constexpr int netz_ticks_hoechstens = 1 << 16;

// The text of a tick label: the nearest integer, halves to even, "0" for -0.3.
std::string beschriftung(double wert);

// The drawing operations of the plot, in world coordinates, on one canvas.
class Plot final : public Pfeilausgabe {
public:
    Plot(Zustand& z, Leinwand& l);
    ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    void punkt(Farbe farbe, double x, double y);
    void gehezu(double x, double y);
    void streckezu(double x, double y);
    void strecke(Farbe farbe, double x1, double y1, double x2, double y2);
    void vektor(Farbe farbe, double x1, double y1, double x2, double y2) override;
    void textausgabe(std::string_view text, double x, double y);

    // Clears the plot, draws the dot grid and, with achsen, the axes.
    void netz(Farbe farbe, double gx, double gy, bool achsen);
    // The whole picture: dt and the arrow scale from their scroll bars, grid,
    // one black arrow per bird.
    void vektorenzeichnen(int v_scroll, int dt_scroll, bool achsen);
    // The window centred on the mean position of the birds, then a redraw.
    void schwarmmitte(int v_scroll, int s_scroll, int dt_scroll, int breite, int hoehe, bool achsen);

    // The interaction of a tick: its copies now, its red arrows owed to the
    // canvas. They are drawn, exactly as the interaction draws them, only if
    // the canvas is looked at or drawn on before the next clearing wipes them.
    void interaktionberechnen();

    Leinwand& leinwand() { return l_; }

private:
    struct RotePfeile;
    std::unique_ptr<RotePfeile> rote_;
    std::vector<Pixel> spalten_, zeilen_; // of the dot grid, kept to spare allocations

    // The last arrows drawn: the interaction draws the same arrow over and
    // over within one run of red lines, where drawing it again adds nothing.
    struct Pfeilmerk {
        std::uint64_t lauf = ~std::uint64_t(0);
        Farbe farbe;
        int breite;
        double x1, y1, x2, y2;
        double xmin, ymax, xfaktor, yfaktor;
        Pixel endx, endy;
    };
    Pfeilmerk merk_[4];
    unsigned naechster_ = 0;

    Zustand& z_;
    Leinwand& l_;
};

} // namespace kwiek
