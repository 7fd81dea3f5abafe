/*
 * Maps the arrow, page, Home and End keys to fixed slider actions. Left and Up lower the value and
 * Right and Down raise it, in either orientation.
 */
#include "schieber.h"

#include <QKeyEvent>

Schieber::Schieber(QWidget* parent) : QScrollBar(parent) {}

void Schieber::keyPressEvent(QKeyEvent* e) {
    // With any modifier other than the keypad one, Qt handles the key.
    if (e->modifiers() & ~Qt::KeypadModifier) return QScrollBar::keyPressEvent(e);
    SliderAction a = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: a = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: a = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: a = SliderPageStepSub; break;
    case Qt::Key_PageDown: a = SliderPageStepAdd; break;
    case Qt::Key_Home: a = SliderToMinimum; break;
    case Qt::Key_End: a = SliderToMaximum; break;
    default: return QScrollBar::keyPressEvent(e);
    }
    triggerAction(a);
    e->accept();
}
