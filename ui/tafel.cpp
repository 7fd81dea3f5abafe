#include "tafel.h"

#include <QApplication>
#include <QPainter>

#include "fokusmarke.h"
#include "kanten.h"
#include "kern.h"
#include "tafelknopf.h"
#include "zugang.h"

Tafel::Tafel(QWidget* parent) : QFrame(parent) {
    zugang_einrichten();
    setFrameShape(QFrame::NoFrame);
    fokuswechsel_ = connect(qApp, &QApplication::focusChanged, this, [this] { markeErneuern(); });
}

Tafel::~Tafel() {
    // The children die after this body, and the focused one hands its focus on as it goes:
    // no longer ours to mark.
    disconnect(fokuswechsel_);
}

void Tafel::setAussenkante(int k) {
    aussenkante_ = k;
    update();
}

QWidget* Tafel::markiert() const {
    if (!kern_ || !kern_->fokusmarke()) return nullptr;
    QWidget* f = QApplication::focusWidget();
    // A panel button draws its mark itself, inside it.
    return f && f->parentWidget() == this && f->isVisible() && !qobject_cast<Tafelknopf*>(f) ? f : nullptr;
}

void Tafel::markeErneuern() {
    // The style's own faint focus frame on a check box follows the same rule.
    if (kern_ && !kern_->fokusmarke() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (QWidget* f = window()->focusWidget()) f->update();
    }
    QWidget* jetzt = markiert();
    if (jetzt == gezeigt_) return;
    if (gezeigt_) update(fokusmarke::ring(gezeigt_->geometry()));
    if (jetzt) update(fokusmarke::ring(jetzt->geometry()));
    gezeigt_ = jetzt;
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
