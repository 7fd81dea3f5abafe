/*
 * Gives a window's check boxes and scroll bars a proxy style. It draws every element as the
 * application's style does, then strokes a one-pixel outline in the palette's window text colour.
 * The outline goes round a check box's indicator, a whole scroll bar and the scroll bar's slider.
 */
#include "rahmenstil.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

void kante(QPainter* p, const QStyleOption* o, const QRect& r) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(o->palette.color(QPalette::WindowText));
    p->setBrush(Qt::NoBrush);
    // A one-pixel pen strokes one pixel beyond the rectangle's width and height. Shrinking the
    // rectangle by one keeps the outline inside r.
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->restore();
}

class Rahmenstil : public QProxyStyle {
public:
    // Over a style of the application's kind of its own, which it then owns.
    Rahmenstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        QProxyStyle::drawPrimitive(e, o, p, w);
        if (e == PE_IndicatorCheckBox) kante(p, o, o->rect);
    }

    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override {
        QProxyStyle::drawComplexControl(c, o, p, w);
        if (c != CC_ScrollBar) return;
        kante(p, o, o->rect);
        const QRect griff = subControlRect(c, o, SC_ScrollBarSlider, w);
        // A slider rectangle that is not valid gets no outline.
        if (griff.isValid()) kante(p, o, griff);
    }
};

} // namespace

void rahmen_geben(QWidget& fenster) {
    QList<QWidget*> steuer;
    for (QCheckBox* k : fenster.findChildren<QCheckBox*>()) steuer.append(k);
    for (QScrollBar* s : fenster.findChildren<QScrollBar*>()) steuer.append(s);
    // A window without such controls gets no style object.
    if (steuer.isEmpty()) return;
    auto* stil = new Rahmenstil;
    stil->setParent(&fenster); // after the controls, so gone after them
    for (QWidget* w : steuer) w->setStyle(stil);
}
