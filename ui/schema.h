#pragma once

#include <QWidget>

#include "rahmenstil.h"

// The colour scheme that a window's layout gives it, handed on to every
// control in it: the window's style sheet (its fonts) keeps Qt from passing
// the palette down by itself, and the controls would otherwise take the
// desktop's scheme, dark ones included. The edges of the check boxes' boxes
// and of the scroll bars take its text colour (rahmenstil.h).
inline void schema_weitergeben(QWidget* fenster) {
    const QPalette schema = fenster->palette();
    for (QWidget* w : fenster->findChildren<QWidget*>()) w->setPalette(schema);
    rahmen_geben(*fenster);
}
