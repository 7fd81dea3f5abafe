#include "tafelknopf.h"

#include <QMouseEvent>
#include <QPainter>

#include "kanten.h"

Tafelknopf::Tafelknopf(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tafelknopf::setCaption(const QString& c) {
    caption_ = c;
    update();
}

void Tafelknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(r.adjusted(0, 0, -1, -1)); // single-line border
    kante(p, r.adjusted(1, 1, -1, -1), 3, true);
    kante(p, r.adjusted(4, 4, -4, -4), 3, true);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, Qt::AlignCenter, caption_);
}

void Tafelknopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) gedrueckt_ = true;
}

void Tafelknopf::mouseReleaseEvent(QMouseEvent* e) {
    const bool war = gedrueckt_;
    gedrueckt_ = false;
    if (war && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
