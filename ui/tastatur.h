#pragma once

#include <QObject>

#include <functional>

#include "kern.h"
#include "steuerung.h"

class QKeyEvent;

kwiek::Tastendruck tastendruck(const QKeyEvent& e);

// The program's one watcher of its input, over all its windows: hands every
// key pressed in one of them to the core and has the window's binding carry
// out what the core answers (press a panel, set a scroll bar, move the focus,
// or swallow the key); a key the core leaves alone goes on to Qt. Every press
// of a key or the mouse tells the core, whose rule shows the focus mark; and
// whether Alt is held in a window goes to its panels, whose underline the
// core's rule gives.
class Tastatur : public QObject {
    Q_OBJECT
public:
    // meldung: whether an error report is up now (it takes every key itself).
    Tastatur(kwiek::Kern& kern, kwiek::Sprache sprache, std::function<bool()> meldung);
    ~Tastatur() override;

signals:
    void eingegeben(); // a key or the mouse was pressed: the focus mark may change

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool taste(QWidget& w, QKeyEvent& e);
    void eingabe_melden();

    kwiek::Kern& kern_;
    kwiek::Sprache sprache_;
    std::function<bool()> meldung_;
};
