/*
 * Places the title and the panels over the picture at each resize. It measures their fonts
 * (masse), asks kwiek::titellage for the fields at the current size, and moves each direct child
 * with a control number to its field. The constructor installs the screen-reader factory.
 */
#include "titelbild.h"

#include <QResizeEvent>

#include <algorithm>

#include "tafelknopf.h"
#include "tabelle.h"
#include "zugang.h"

Titelbild::Titelbild(QWidget* parent) : QLabel(parent) { zugang_einrichten(); }

void Titelbild::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    anordnen();
}

kwiek::Schriftmasse Titelbild::masse() const {
    kwiek::Schriftmasse m;
    m.knopftext = 0; // the widest of the captions as this language has them
    for (const Tafelknopf* k : findChildren<Tafelknopf*>(Qt::FindDirectChildrenOnly)) {
        // The line height is taken from the last panel found.
        m.zeile = k->fontMetrics().height();
        m.knopftext = std::max(m.knopftext, k->fontMetrics().horizontalAdvance(k->caption()));
    }
    for (const QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        m.titel = l->fontMetrics().horizontalAdvance(l->text());
    return m;
}

void Titelbild::anordnen() {
    const kwiek::Lage l = kwiek::titellage(width(), height(), masse());
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const int i = steuer_von(w); i >= 0) {
            // The child's control number indexes the core's fields.
            const kwiek::Feld& f = l.felder[static_cast<std::size_t>(i)];
            w->setGeometry(f.x, f.y, f.breite, f.hoehe);
        }
}
