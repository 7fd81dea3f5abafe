#include "tafel.h"

#include <QApplication>
#include <QChildEvent>
#include <QPainter>

#include "fokusmarke.h"
#include "kanten.h"
#include "zugang.h"

Tafel::Tafel(QWidget* parent) : QFrame(parent) {
    zugang_einrichten();
    setFrameShape(QFrame::NoFrame);
    // Keys and the mouse in any window of the program decide whether the mark shows: the
    // key that opened this window counts too.
    qApp->installEventFilter(this);
    fokuswechsel_ = connect(qApp, &QApplication::focusChanged, this, [this] { markeErneuern(); });
}

Tafel::~Tafel() {
    // The children die after this body, and the focused one hands its focus on as it goes:
    // no longer ours to mark.
    disconnect(fokuswechsel_);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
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

QWidget* Tafel::markiert() const {
    if (!tastatur_) return nullptr;
    QWidget* f = QApplication::focusWidget();
    return f && f->parentWidget() == this && f->isVisible() ? f : nullptr;
}

void Tafel::setTastatur(bool t) {
    if (t == tastatur_) return;
    tastatur_ = t;
    // The style's own faint focus frame on a check box follows the same rule.
    if (!t && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (QWidget* f = window()->focusWidget()) f->update();
    }
    markeErneuern();
}

void Tafel::markeErneuern() {
    QWidget* jetzt = markiert();
    if (jetzt == gezeigt_) return;
    if (gezeigt_) update(fokusmarke::ring(gezeigt_->geometry()));
    if (jetzt) update(fokusmarke::ring(jetzt->geometry()));
    gezeigt_ = jetzt;
}

bool Tafel::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) setTastatur(true);
    else if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) setTastatur(false);
    return false;
}

void Tafel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (aussenkante_ != 0)
        kante(p, rect(), 1, aussenkante_ > 0, palette().color(QPalette::Light), palette().color(QPalette::Dark));
    if (QWidget* f = markiert()) {
        const QRect r = fokusmarke::ring(f->geometry());
        p.setPen(Qt::NoPen);
        p.setBrush(fokusmarke::farbe(palette()));
        const int b = fokusmarke::breite;
        p.drawRect(r.left(), r.top(), r.width(), b);
        p.drawRect(r.left(), r.bottom() - b + 1, r.width(), b);
        p.drawRect(r.left(), r.top(), b, r.height());
        p.drawRect(r.right() - b + 1, r.top(), b, r.height());
    }
}
