#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>

#include "bild.h"
#include "bildmacher.h"
#include "qttext.h"

namespace kwiek {
class Kern;
struct Pruefzugang;
}

// The plot area. It shows the canvas of the simulation window: the canvas keeps
// what was drawn, and pixels are made here only when a picture reaches the
// screen, never while the window is hidden; only where the picture changed are
// pixels made and handed to the screen. How often that is follows the core's
// pace (one wake-up a frame); the canvas's size is the core's, told by the
// window's geometry.
class Malflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Malflaeche(QWidget* parent = nullptr);

    // The core whose canvas it shows; it only reads it.
    void zeige(kwiek::Kern* kern);
    // Something was drawn: its pixels once the event under way is done, on the screen with the next frame.
    void bildGeaendert();
    // Makes the picture's pixels as it stands now, at once, and gives a copy of them.
    QImage jetzt_rastern();
    // For screen readers: what the plot shows now (its accessible description),
    // and what the program says it did or where the swarm is (announced where
    // Qt can, and kept in the description after the state).
    void beschreiben(const QString& zustand);
    void ansagen(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    friend struct kwiek::Pruefzugang; // a test counts the pictures made
    void rastern();
    kwiek::Kern* kern_ = nullptr;
    QtTextquelle texte_;
    kwiek::Bildmacher macher_{texte_};
    kwiek::Bild bild_;
    QRegion offen_; // made, not yet on the screen
    std::uint64_t fassung_ = ~std::uint64_t(0);
    double skala_ = 1.0; // device pixels per designed one, of bild_
    std::uint64_t bilder_ = 0; // pictures made so far
    bool bestellt_ = false; // pixels asked for, not yet made
    QString zustand_, gesagt_;
    bool wechsel_ = false; // the same words said twice differ by a trailing no-break space, so that they change
};
