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

// The corners of an arrow's head from the arrow (x1, y1) to its tip (x2, y2).
struct Pfeilkopf {
    double hx1, hy1, hx2, hy2;
};
Pfeilkopf pfeilkopf(double x1, double y1, double x2, double y2);
// Its two ways, for the tests: the extended arithmetic, and the short ways
// where every corner can be had by them (false where not).
Pfeilkopf pfeilkopf_erweitert(double x1, double y1, double x2, double y2);
bool pfeilkopf_kurz(double x1, double y1, double x2, double y2, Pfeilkopf& k);

// The head's corners as the pixels they map to in z's window.
struct Kopfpixel {
    Pixel hx1, hy1, hx2, hy2;
    bool operator==(const Kopfpixel&) const = default;
};
Kopfpixel kopfpixel(const Zustand& z, const Pfeilkopf& k);
// The same pixels from plain double arithmetic, where they can be had so:
// each corner is formed in doubles with a bound on how far the extended
// formulas' corner can lie from it, and its pixel is known where both ends of
// that range map to the same one (a pixel never moves back as a place moves
// on). (x2, y2) lies within fx2 and fy2 of the arrow's real tip. False
// where a corner's range reaches across a pixel's edge, or a value lies
// outside the range the bounds hold in.
bool kopfpixel_ungefaehr(const Zustand& z, double x1, double y1, double x2, double y2, double fx2, double fy2,
                         Kopfpixel& k);
// The tip p + vmasstab * v in doubles, with a bound (at least twice the error)
// on how far spitze's extended one can lie from it; false outside the range
// the bound holds in.
struct UngefaehreSpitze {
    double wert, fehler;
};
bool spitze_ungefaehr(double p, double v, double vmasstab, UngefaehreSpitze& s);

// The most dots and ticks along one axis that netz draws: far more than the
// largest grid of the program (201 x 201 dots, 201 ticks) ever needs.
inline constexpr long netz_punkte_hoechstens = 1L << 20;
inline constexpr int netz_ticks_hoechstens = 1 << 12;

// The text of a tick label: the nearest integer, halves to even, "0" for -0.3.
std::string beschriftung(double wert);

// The drawing operations of the plot, in world coordinates, on one canvas.
// They read the swarm and its window and change nothing of them.
class Plot final : public Pfeilausgabe {
public:
    Plot(const Zustand& z, Leinwand& l);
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
    // The whole picture: the grid (step 10 when xmax is above 20, else 1),
    // the axes with achsen, and one black arrow per bird at the arrow scale.
    void vektorenzeichnen(bool achsen);

    // Owes the canvas the red arrows that the interaction draws on the swarm
    // vorher, as it stands before the interaction. They are drawn, exactly as
    // the interaction would draw them now, only if the canvas is looked at or
    // drawn on before the next clearing wipes them.
    void rote_pfeile_nachtragen(const Zustand& vorher);

    const Zustand& zustand() const { return z_; }
    Leinwand& leinwand() { return l_; }

private:
    // Bird i's arrow, as vektor draws it from the bird to its tip, by plain
    // double arithmetic where that gives the same pixels.
    void vogelpfeil(int i);
    void pfeil_zeichnen(Farbe farbe, Pixel x1, Pixel y1, Pixel spx, Pixel spy, const Kopfpixel& kopf);

    struct Netzanlass {
        std::uint64_t werte[8]; // the window and the steps, as bits
        Farbe farbe, stiftfarbe;
        int stiftbreite;
        bool achsen;
        bool operator==(const Netzanlass&) const = default;
    };
    Netzanlass netzanlass(Farbe farbe, double gx, double gy, bool achsen) const;
    void netz_zeichnen(Farbe farbe, double gx, double gy, bool achsen);
    bool netz_gemerkt_ = false;
    Netzanlass netz_anlass_{};
    Leinwand::Stand netz_stand_;

    struct RotePfeile;
    std::unique_ptr<RotePfeile> rote_;
    std::vector<Pixel> spalten_, zeilen_; // of the dot grid, kept to spare allocations

    // The last arrows drawn: the interaction draws the same arrow over and
    // over within one run of red lines, where drawing it again adds nothing.
    // A bird's arrow drawn without its exact tip keeps what the tip is made
    // of, and forms it only when another arrow from the same place asks.
    struct Pfeilmerk {
        std::uint64_t lauf = ~std::uint64_t(0);
        Farbe farbe;
        int breite;
        double x1, y1, x2, y2;
        double xmin, ymax, xfaktor, yfaktor;
        Pixel endx, endy;
        bool spitze_offen = false;
        double vx = 0, vy = 0, vmasstab = 0;
    };
    bool gleicher_pfeil(Pfeilmerk& m, std::uint64_t lauf, Farbe farbe, int breite, double x1, double y1);
    Pfeilmerk merk_[4];
    unsigned naechster_ = 0;

    const Zustand& z_;
    Leinwand& l_;
};

// The redraw of the window: the arrow scale and dt from their scroll bars
// (masse_setzen), then the picture. p draws z.
void neuzeichnen(Zustand& z, Plot& p, int v_scroll, int dt_scroll, bool achsen);

// The interaction of a tick: its copies in z now, its red arrows owed to p's
// canvas. p draws z.
void interaktion_mit_pfeilen(Zustand& z, Plot& p);

} // namespace kwiek
