#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "farbe.h"

class QImage;

namespace kwiek {

// Pixel coordinates relative to the plot's top-left pixel. 64 bits wide so that
// a point far outside the plot still has a place: it is simply not visible.
using Pixel = std::int64_t;
inline constexpr Pixel pixel_fern = Pixel(1) << 53; // mapped values are clamped to +-this

struct Schrift {
    std::string name;
    int pixel = 0; // character height in pixels
};

// Text size in points to pixels at the designed 96 dpi (8 points are 11 pixels).
int pixel_aus_punkten(int punkte);

// The plot's canvas. It keeps the operations since the last clearing and makes
// pixels only when asked (rastern): what a clearing wipes before anyone looks
// never becomes pixels. Lines exclude their end pixel; texts sit on a cell
// filled with the brush colour; everything is clipped to the plot area.
class Leinwand {
public:
    Leinwand(int breite, int hoehe, Farbe hintergrund, Schrift plotschrift, Farbe schriftfarbe);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    // The plot area follows its window; what was drawn stays where it was.
    void groesse(int breite, int hoehe);

    void pixel(Pixel x, Pixel y, Farbe f);
    void moveTo(Pixel x, Pixel y);
    void lineTo(Pixel x, Pixel y);
    void textOut(Pixel x, Pixel y, std::string_view text);

    Farbe stiftfarbe() const { return stiftfarbe_; }
    void setzeStiftfarbe(Farbe f) { stiftfarbe_ = f; }
    int stiftbreite() const { return stiftbreite_; }
    void setzeStiftbreite(int b) { stiftbreite_ = b < 1 ? 1 : b; }
    const Schrift& schrift() const { return schrift_; }
    void setzeSchrift(std::string_view name, int punkte);
    Pixel posx() const { return posx_; }
    Pixel posy() const { return posy_; }

    // Refresh: clears the whole area now and gives back the plot's font and brush.
    void refresh();
    // The window was uncovered by the system: the plot shows its background only,
    // until the next drawing; pen, font and position stay.
    void verwerfen();

    // Draws the picture onto bild, which takes the plot's size.
    void rastern(QImage& bild) const;
    // What the picture holds, in drawing order; for tests and benchmarks.
    struct Eintrag {
        char art; // 'p' pixel, 'l' line, 't' text
        Farbe farbe;
        Pixel x0, y0, x1, y1; // a pixel and a text use x0, y0
        std::string text;
    };
    std::vector<Eintrag> protokoll() const;
    std::size_t befehle() const { return befehle_.size(); }
    std::uint64_t fassung() const { return fassung_; } // grows with every change of the picture
    // Grows whenever the picture gets something other than one more line in
    // the colour and width of the line before: within one run the lines only
    // add up, so drawing a line of the run again changes nothing.
    std::uint64_t lauf() const { return lauf_; }

private:
    enum class Art : std::uint8_t { punkt, linie, text };
    struct Befehl {
        Art art;
        std::uint8_t breite;
        Farbe farbe;
        Pixel x0, y0, x1, y1; // text: x0, y0 and the index of its text in x1
    };
    struct Text {
        std::string text;
        Schrift schrift;
        Farbe vorne, hinten;
    };

    int breite_, hoehe_;
    Farbe hintergrund_;
    Schrift plotschrift_;
    Farbe plotschriftfarbe_;

    Pixel posx_ = 0, posy_ = 0;
    Farbe stiftfarbe_ = schwarz;
    int stiftbreite_ = 1;
    Schrift schrift_;
    Farbe schriftfarbe_;
    Farbe pinsel_;

    std::vector<Befehl> befehle_;
    std::vector<Text> texte_;
    std::uint64_t fassung_ = 0;
    std::uint64_t lauf_ = 0;
};

} // namespace kwiek
