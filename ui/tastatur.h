#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "kern.h"
#include "steuerung.h"

class QKeyEvent;
class QWidget;

// The desktop's side of the core's control table: which window a widget is,
// which control of the table, and the language the program speaks.
kwiek::Fensterlage fensterlage_von(const QWidget* w);
int steuer_von(const QWidget* w); // -1 for a widget the table does not know
QWidget* widget_von(QWidget* fenster, int steuer);
kwiek::Sprache programmsprache(); // the one Uebersetzung::installieren() chose
kwiek::Tastendruck tastendruck(const QKeyEvent& e);

// Hands every key pressed in its window to the core and does what the core
// answers: presses a panel, sets a scroll bar, moves the focus, or swallows
// the key; a key the core leaves alone goes on to Qt. Every press of a key or
// the mouse in the program tells the core, whose rule shows the focus mark.
class Tastatur : public QObject {
    Q_OBJECT
public:
    Tastatur(QWidget& fenster, kwiek::Kern& kern);
    ~Tastatur() override;

    // The window's own meanings (fullscreen, the plot's picture and menu), for the window to do.
    std::function<void(const kwiek::Bedeutung&)> fenstersache;

signals:
    void eingegeben(); // a key or the mouse was pressed: the focus mark may change

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& fenster_;
    kwiek::Kern& kern_;
};
