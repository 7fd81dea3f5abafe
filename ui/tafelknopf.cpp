#include "tafelknopf.h"

#include <QMouseEvent>
#include <QPainter>

#include "kanten.h"
#include "zugang.h"

Tafelknopf::Tafelknopf(QWidget* parent) : QWidget(parent) {
    zugang_einrichten();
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
    const QColor hell = palette().color(QPalette::Light), dunkel = palette().color(QPalette::Dark);
    kante(p, r.adjusted(1, 1, -1, -1), 3, true, hell, dunkel);
    kante(p, r.adjusted(4, 4, -4, -4), 3, true, hell, dunkel);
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
