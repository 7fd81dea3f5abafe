#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "bild.h"
#include "bildmacher.h"
#include "qttext.h"

namespace kwiek {
class Leinwand;
}

// The plot area. It shows the canvas of the simulation window: the canvas keeps
// what was drawn, and pixels are made here only when a picture reaches the
// screen, at most once per frame, and never while the window is hidden; only
// where the picture changed are pixels made and handed to the screen.
class Malflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Malflaeche(QWidget* parent = nullptr);

    void zeige(kwiek::Leinwand* leinwand);
    // Something was drawn: show it with the next frame.
    void bildGeaendert();
    // For tests: the picture as it stands now, made at once.
    QImage bild();
    std::uint64_t bilder() const { return bilder_; } // pictures made so far

    static constexpr int frame_ms = 16;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void rastern();
    void zeigen();
    kwiek::Leinwand* leinwand_ = nullptr;
    QtTextquelle texte_;
    kwiek::Bildmacher macher_{texte_};
    kwiek::Bild bild_;
    QRegion offen_; // made, not yet on the screen
    std::uint64_t fassung_ = ~std::uint64_t(0);
    double skala_ = 1.0; // device pixels per designed one, of bild_
    std::uint64_t bilder_ = 0;
    QTimer frame_;
    QElapsedTimer seit_frame_;
};
