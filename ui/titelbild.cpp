#include "titelbild.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QVariant>

#include <algorithm>

#include "tafelknopf.h"
#include "zugang.h"

Titelbild::Titelbild(QWidget* parent) : QLabel(parent) { zugang_einrichten(); }

void Titelbild::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    nachruecken();
}

namespace {

// The layout's place of each child, kept from the first time: only this moves them.
const char* const entwurf = "entwurfslage";

QRect entworfen(QWidget* w) {
    if (!w->property(entwurf).isValid()) w->setProperty(entwurf, w->geometry());
    return w->property(entwurf).toRect();
}

} // namespace

void Titelbild::nachruecken() {
    for (Tafelknopf* k : findChildren<Tafelknopf*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = entworfen(k);
        const int x = std::max(0, std::min(r.x(), width() - rand - r.width()));
        const int y = std::max(0, std::min(r.y(), height() - rand - r.height()));
        k->move(x, y);
    }
    // The title and its shadow move together, by as little as brings the letters inside.
    const QList<QLabel*> titel = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    int links = width(), rechts = 0;
    for (QLabel* l : titel) {
        const QRect r = entworfen(l);
        links = std::min(links, r.x());
        rechts = std::max(rechts, r.x() + l->fontMetrics().horizontalAdvance(l->text()));
    }
    const int dx = std::max(-links, std::min(0, width() - rand - rechts));
    for (QLabel* l : titel) l->move(entworfen(l).topLeft() + QPoint(dx, 0));
}
