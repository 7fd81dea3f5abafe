#include "tafel.h"

#include <QChildEvent>
#include <QPainter>

#include "kanten.h"
#include "zugang.h"

Tafel::Tafel(QWidget* parent) : QFrame(parent) {
    zugang_einrichten();
    setFrameShape(QFrame::NoFrame);
}

void Tafel::setAussenkante(int k) {
    aussenkante_ = k;
    update();
}

void Tafel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    ausrichten();
}

void Tafel::childEvent(QChildEvent* e) {
    QFrame::childEvent(e);
    if (e->type() == QEvent::ChildPolished) ausrichten();
}

void Tafel::ausrichten() {
    const int rand = aussenkante_ != 0 ? 1 : 0;
    int unten = height() - rand;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->property("ausrichtung").toString() != QLatin1String("unten")) continue;
        unten -= w->height();
        w->setGeometry(rand, unten, width() - 2 * rand, w->height());
    }
}

void Tafel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (aussenkante_ != 0)
        kante(p, rect(), 1, aussenkante_ > 0, palette().color(QPalette::Light), palette().color(QPalette::Dark));
}
