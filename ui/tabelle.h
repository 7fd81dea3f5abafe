#pragma once

#include "steuerung.h"

class Bindung;
class QWidget;

// What a window of the program says of itself: which of the core's windows it
// is, and the binding of its widgets to that window's part of the table.
class Kwiekfenster {
public:
    virtual ~Kwiekfenster() = default;
    virtual kwiek::Fensterlage fensterlage() const = 0;
    virtual Bindung& bindung() = 0;
    // What the core answered to a key: the controls' meanings through the binding,
    // a window's own (fullscreen, the plot's picture and menu) by the window.
    virtual void ausfuehren(const kwiek::Bedeutung& b);
};

// The desktop's side of the core's control table: the window of a widget (a
// window that is none of the program's, as a message box, counts as the title
// window's, whose names it shares none of), which control of the table a
// widget is, and the widget of a control.
Kwiekfenster* kwiekfenster_von(QWidget* w);
const Kwiekfenster* kwiekfenster_von(const QWidget* w);
kwiek::Fensterlage fensterlage_von(const QWidget* w);
int steuer_von(const QWidget* w); // -1 for a widget the table does not know
QWidget* widget_von(QWidget* fenster, int steuer);
