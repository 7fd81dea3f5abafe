#include "malflaeche.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "geraet.h"
#include "kern.h"
#include "leinwand.h"
#include "qtbild.h"
#include "zugang.h"

Malflaeche::Malflaeche(QWidget* parent) : QWidget(parent) {
    zugang_einrichten();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Malflaeche::zeige(kwiek::Kern* kern) {
    kern_ = kern;
    update();
}

void Malflaeche::bildGeaendert() {
    if (!isVisible() || bestellt_) return;
    // Once the event under way is done: all it drew, and all else that came in the same pass, in one picture.
    bestellt_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            bestellt_ = false;
            rastern();
            if (!offen_.isEmpty()) update(offen_);
        },
        Qt::QueuedConnection);
}

void Malflaeche::rastern() {
    if (!kern_) return;
    const kwiek::Leinwand& leinwand = std::as_const(*kern_).leinwand();
    // The screen's resolution: on a 200 % screen each designed pixel is made as 2 x 2.
    const double skala = devicePixelRatioF();
    if (leinwand.fassung() == fassung_ && skala == skala_ && !bild_.pixel.empty()) return;
    if (skala != skala_) offen_ = rect();
    for (const kwiek::Rechteck& r : macher_.nachfuehren(kern_->aufzeichnung(), bild_, skala))
        offen_ += QRect(r.x, r.y, r.breite, r.hoehe);
    fassung_ = leinwand.fassung();
    skala_ = skala;
    ++bilder_;
}

void Malflaeche::beschreiben(const QString& zustand) {
    zustand_ = zustand;
    setAccessibleDescription(gesagt_.isEmpty() ? zustand_ : zustand_ + QLatin1Char(' ') + gesagt_);
}

void Malflaeche::ansagen(const QString& text) {
    wechsel_ = !wechsel_;
    gesagt_ = wechsel_ ? text + QChar(0x00a0) : text;
    beschreiben(zustand_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said at once by the screen reader, whatever has the focus.
    QAccessibleAnnouncementEvent e(this, text);
    QAccessible::updateAccessibility(&e);
#endif
}

QImage Malflaeche::jetzt_rastern() {
    rastern();
    return bild_.pixel.empty() ? QImage() : qt_bild(bild_).copy();
}

void Malflaeche::paintEvent(QPaintEvent* e) {
    rastern();
    QPainter p(this);
    if (bild_.pixel.empty() || !kern_) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // Device pixel for device pixel; in strips of a few rows, since taller
    // blits Qt spreads over its thread pool, whose wake-ups cost more than the
    // copy of a few tiles.
    const auto g = [this](int v) { return static_cast<qreal>(kwiek::geraet(v, skala_)); };
    const QImage bild = qt_bild(bild_);
    const kwiek::Leinwand& leinwand = std::as_const(*kern_).leinwand();
    const QRect bildflaeche(0, 0, leinwand.breite(), leinwand.hoehe());
    for (const QRect& r : e->region().intersected(bildflaeche))
        for (int y = r.top(); y <= r.bottom(); y += 16) {
            const int unten = std::min(y + 16, r.bottom() + 1);
            const QRectF quelle(g(r.left()), g(y), g(r.right() + 1) - g(r.left()), g(unten) - g(y));
            p.drawImage(QPointF(quelle.x() / skala_, quelle.y() / skala_), bild, quelle);
        }
    offen_ -= e->region();
    if (!offen_.isEmpty()) update(offen_); // made while this paint was due, outside its region
    // Beyond a canvas smaller than the widget (during a resize) the background shows.
    const QColor grund = palette().color(QPalette::Window);
    if (bildflaeche.width() < width()) p.fillRect(bildflaeche.width(), 0, width() - bildflaeche.width(), height(), grund);
    if (bildflaeche.height() < height()) p.fillRect(0, bildflaeche.height(), width(), height() - bildflaeche.height(), grund);
}

