#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

#include "steuerung.h"

// The mark around the control that has the keyboard focus: a ring two pixels
// wide, one pixel off the control's edge (the core keeps that much free), in
// a dark shade of the highlight colour of the window's scheme, which stands
// out from the button face by far more than 3 : 1.
namespace fokusmarke {

constexpr int breite = kwiek::fokusbreite;

// The ring's outer edge around a control's geometry.
inline QRect ring(const QRect& steuerelement) {
    const kwiek::Feld r = kwiek::fokusring({steuerelement.x(), steuerelement.y(), steuerelement.width(), steuerelement.height()});
    return {r.x, r.y, r.breite, r.hoehe};
}

inline QColor farbe(const QPalette& schema) { return schema.color(QPalette::Active, QPalette::Highlight).darker(180); }

} // namespace fokusmarke
