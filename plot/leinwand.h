#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "aufzeichnung.h"
#include "farbe.h"

namespace kwiek {

// A place beyond +-pixel_fern is kept at that bound.
inline Pixel begrenzt(Pixel v) { return std::clamp(v, -pixel_fern, pixel_fern); }

// Text size in points to pixels at the designed 96 dpi (8 points are 11 pixels).
int pixel_aus_punkten(int punkte);

// Drawing that is owed but not yet done: recorded as one entry, carried out
// on the canvas only when something draws after it or the picture is read
// (einloesen), and dropped unseen by a clearing.
class Nachtrag {
public:
    virtual void zeichne() = 0;

protected:
    ~Nachtrag() = default;
};

// The plot's canvas. It keeps the operations since the last clearing as a
// record; pixels are made from it only when a picture is asked for
// (rasterer.h, bildmacher.h): what a clearing wipes before anyone looks never
// becomes pixels. Lines exclude their end pixel; texts sit on a cell filled
// with the brush colour; everything is clipped to the plot area. A place
// beyond +-pixel_fern is kept at that bound.
class Leinwand {
public:
    Leinwand(int breite, int hoehe, Farbe hintergrund, Schrift plotschrift, Farbe schriftfarbe);

    int breite() const { return a_.breite; }
    int hoehe() const { return a_.hoehe; }
    // The plot area follows its window; what was drawn stays where it was.
    void groesse(int breite, int hoehe);

    // Owes the drawing of n until the canvas is drawn on or read again; a
    // clearing first drops it. n draws onto this canvas and outlives the entry.
    void nachtragen(Nachtrag* n);
    // Forgets n if it is still owed (its owner goes away).
    void vergiss(const Nachtrag* n) {
        if (nachtrag_ == n) nachtrag_ = nullptr;
    }
    bool schuldet() const { return nachtrag_ != nullptr; }
    // Carries out what is owed, in its place in the drawing order. Every
    // drawing operation does so first; a reader of the picture, the pen or its
    // position calls it before it reads.
    void einloesen() {
        if (Nachtrag* n = nachtrag_) {
            nachtrag_ = nullptr;
            // Counted when it was owed: carrying it out makes no other picture, so no new version.
            const std::uint64_t fassung = fassung_;
            n->zeichne();
            fassung_ = fassung;
        }
    }

    void pixel(Pixel x, Pixel y, Farbe f);
    // The pixel at every column of spalten in every row of zeilen, column by
    // column, as that many pixel calls would set them; the position is left
    // at the last of them. Both must hold at least one value.
    void pixelraster(const std::vector<Pixel>& spalten, const std::vector<Pixel>& zeilen, Farbe f);
    void moveTo(Pixel x, Pixel y) { // inline: the red arrows move the pen thousands of times a picture
        einloesen();
        posx_ = begrenzt(x);
        posy_ = begrenzt(y);
    }
    void lineTo(Pixel x, Pixel y);
    void textOut(Pixel x, Pixel y, std::string_view text);

    // The pen, the font and the position as the drawing carried out so far
    // left them; what is still owed is not in them.
    Farbe stiftfarbe() const { return stiftfarbe_; }
    int stiftbreite() const { return stiftbreite_; }
    const Schrift& schrift() const { return schrift_; }
    Pixel posx() const { return posx_; }
    Pixel posy() const { return posy_; }

    void setzeStiftfarbe(Farbe f) {
        einloesen();
        stiftfarbe_ = f;
    }
    void setzeStiftbreite(int b) {
        einloesen();
        stiftbreite_ = b < 1 ? 1 : b;
    }
    void setzeSchrift(std::string_view name, int punkte);

    // Refresh: clears the whole area now and gives back the plot's font and brush.
    void refresh();

    // What a clearing and the drawing after it left on the canvas: the record,
    // the pen, the font and the position, and how far that drawing moved the
    // counters. A drawing that gives the same every time it runs (the grid and
    // the axes of one window) is done once and then laid back after each clearing.
    struct Stand {
        std::vector<Aufzeichnung::Befehl> befehle;
        std::vector<Aufzeichnung::Text> texte;
        std::vector<Pixel> rasterwerte;
        std::vector<Schrift> schriften;
        Pixel posx = 0, posy = 0;
        Farbe stiftfarbe = schwarz;
        int stiftbreite = 1;
        Schrift schrift;
        int schrift_nr = -1;
        Farbe schriftfarbe = schwarz, pinsel = schwarz;
        std::size_t anzahl = 0;
        std::uint64_t fassungen = 0, laeufe = 0;
    };
    struct Zaehler {
        std::uint64_t fassung, lauf;
    };
    Zaehler zaehler() const { return {fassung_, lauf_}; }
    // The canvas as it stands into s (its storage reused), with how far the
    // counters moved since seit, taken before the clearing; nothing may be owed.
    void festhalten(Zaehler seit, Stand& s) const;
    // A clearing, and then the canvas as the drawing that s was taken after
    // left it, to the counters: as if that drawing had run again.
    void zuruecklegen(const Stand& s);
    // The window was uncovered by the system: the plot shows its background only,
    // until the next drawing; pen, font and position stay.
    void verwerfen();

    // What the canvas holds, with whatever was owed carried out first; the
    // version stays as it is (a reader changes no picture).
    const Aufzeichnung& aufzeichnung() {
        einloesen();
        return a_;
    }
    // The same, one entry per dot, line and text in drawing order; for tests.
    struct Eintrag {
        char art; // 'p' pixel, 'l' line, 't' text
        Farbe farbe;
        Pixel x0, y0, x1, y1; // a pixel and a text use x0, y0
        std::string text;
    };
    std::vector<Eintrag> protokoll();
    // Canvas operations that drew, of those carried out so far.
    std::size_t befehle() const { return anzahl_; }
    std::uint64_t fassung() const { return fassung_; } // grows with every change of the picture, owed ones too
    // Grows whenever the picture gets something other than one more line in
    // the colour and width of the line before: within one run the lines only
    // add up, so drawing a line of the run again changes nothing.
    std::uint64_t lauf() const { return lauf_; }

private:
    Aufzeichnung a_;
    Schrift plotschrift_;
    Farbe plotschriftfarbe_;

    Pixel posx_ = 0, posy_ = 0;
    Farbe stiftfarbe_ = schwarz;
    int stiftbreite_ = 1;
    Schrift schrift_;
    Farbe schriftfarbe_;
    Farbe pinsel_;

    std::size_t anzahl_ = 0;
    int schrift_nr_ = -1; // schrift_ in a_.schriften, -1 until a text uses it
    std::uint64_t fassung_ = 0;
    std::uint64_t lauf_ = 0;
    Nachtrag* nachtrag_ = nullptr;
};

} // namespace kwiek
