#pragma once

#include <QLabel>

#include "lage.h"

class QResizeEvent;

// The title window's picture, with the title and the buttons laid over it. It
// is a label like any other; its own class lets the screen reader's view of it
// leave out what is there for the eye alone (see zugang.h), and places the
// title and the buttons where the core's geometry has them for its size.
class Titelbild : public QLabel {
    Q_OBJECT
public:
    explicit Titelbild(QWidget* parent = nullptr);

    // What the core needs of the fonts to place the title and its panels.
    kwiek::Schriftmasse masse() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void anordnen();
};
