#include "malflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "leinwand.h"
#include "zugang.h"

Malflaeche::Malflaeche(QWidget* parent) : QWidget(parent) {
    zugang_einrichten();
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, &Malflaeche::zeigen);
    seit_frame_.start();
}

void Malflaeche::zeige(kwiek::Leinwand* leinwand) {
    leinwand_ = leinwand;
    if (leinwand_) leinwand_->groesse(width(), height());
    update();
}

void Malflaeche::bildGeaendert() {
    if (!isVisible() || frame_.isActive()) return;
    const qint64 rest = frame_ms - seit_frame_.elapsed();
    frame_.start(static_cast<int>(rest > 0 ? rest : 0));
}

void Malflaeche::rastern() {
    if (!leinwand_) return;
    if (leinwand_->fassung() == fassung_ && bild_.size() == QSize(leinwand_->breite(), leinwand_->hoehe())) return;
    for (const kwiek::Rechteck& r : macher_.nachfuehren(leinwand_->aufzeichnung(), bild_))
        offen_ += QRect(r.x, r.y, r.breite, r.hoehe);
    fassung_ = leinwand_->fassung();
    ++bilder_;
}

void Malflaeche::zeigen() {
    rastern();
    if (!offen_.isEmpty()) update(offen_);
}

QImage Malflaeche::bild() {
    rastern();
    return bild_;
}

void Malflaeche::paintEvent(QPaintEvent* e) {
    rastern();
    seit_frame_.restart();
    QPainter p(this);
    if (bild_.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // In strips of a few rows: taller blits Qt spreads over its thread pool,
    // whose wake-ups cost more than the copy of a few tiles.
    for (const QRect& r : e->region())
        for (int y = r.top(); y <= r.bottom(); y += 16) {
            const QRect streifen(r.left(), y, r.width(), std::min(16, r.bottom() + 1 - y));
            p.drawImage(streifen.topLeft(), bild_, streifen);
        }
    offen_ -= e->region();
    if (!offen_.isEmpty()) update(offen_); // made while this paint was due, outside its region
    // Beyond a canvas smaller than the widget (during a resize) the background shows.
    if (bild_.width() < width()) p.fillRect(bild_.width(), 0, width() - bild_.width(), height(), palette().color(QPalette::Window));
    if (bild_.height() < height()) p.fillRect(0, bild_.height(), width(), height() - bild_.height(), palette().color(QPalette::Window));
}

void Malflaeche::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (leinwand_) leinwand_->groesse(e->size().width(), e->size().height());
}
