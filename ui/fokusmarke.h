#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

// The mark around the control that has the keyboard focus: a ring two pixels
// wide, one pixel off the control's edge, in a dark shade of the highlight
// colour of the window's scheme, which stands out from the button face by
// far more than 3 : 1.
namespace fokusmarke {

constexpr int abstand = 1;
constexpr int breite = 2;

// The ring's outer edge around a control's geometry.
inline QRect ring(const QRect& steuerelement) {
    const int a = abstand + breite;
    return steuerelement.adjusted(-a, -a, a, a);
}

inline QColor farbe(const QPalette& schema) { return schema.color(QPalette::Active, QPalette::Highlight).darker(180); }

} // namespace fokusmarke
