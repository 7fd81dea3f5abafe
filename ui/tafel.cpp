#include "tafel.h"

#include <QApplication>
#include <QChildEvent>
#include <QPainter>
#include <QVariant>

#include <algorithm>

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

namespace {

// The height a stacked child's layout gave it, kept from the first time the panel stacked it.
const char* const entwurfshoehe = "entwurfshoehe";

int entworfen(const QWidget* w) {
    const QVariant h = w->property(entwurfshoehe);
    return h.isValid() ? h.toInt() : w->height();
}

int mindestens(const QWidget* w) {
    const int h = w->minimumSizeHint().height();
    return h > 0 ? std::min(h, entworfen(w)) : entworfen(w);
}

} // namespace

QList<QWidget*> Tafel::gestapelt() const {
    QList<QWidget*> stapel;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->property("ausrichtung").toString() == QLatin1String("unten")) stapel.append(w);
    }
    return stapel;
}

int Tafel::boden() const {
    int boden = 0;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->property("ausrichtung").toString() == QLatin1String("unten")) continue;
        boden = std::max(boden, fokusmarke::ring(w->geometry()).bottom() + 1);
    }
    return boden;
}

int Tafel::mindesthoehe() const {
    const int rand = aussenkante_ != 0 ? 1 : 0;
    int hoehe = boden() + abstand + rand;
    for (const QWidget* w : gestapelt()) hoehe += mindestens(w);
    return hoehe;
}

void Tafel::ausrichten() {
    const int rand = aussenkante_ != 0 ? 1 : 0;
    const QList<QWidget*> stapel = gestapelt();
    int soll = 0;
    for (QWidget* w : stapel) {
        if (!w->property(entwurfshoehe).isValid()) w->setProperty(entwurfshoehe, w->height());
        soll += entworfen(w);
    }
    // Short of room: each as much lower as the room is short, but never below its least.
    const int platz = height() - rand - boden() - abstand;
    const bool eng = platz < soll;
    int unten = height() - rand;
    for (QWidget* w : stapel) {
        const int h = eng ? std::max(mindestens(w), entworfen(w) * std::max(platz, 0) / soll) : entworfen(w);
        unten -= h;
        w->setGeometry(rand, unten, width() - 2 * rand, h);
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
