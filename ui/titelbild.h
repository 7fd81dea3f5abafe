#pragma once

#include <QLabel>

// The title window's picture, with the title and the buttons laid over it. It
// is a label like any other; its own class only lets the screen reader's view
// of it leave out what is there for the eye alone (see zugang.h).
class Titelbild : public QLabel {
    Q_OBJECT
public:
    explicit Titelbild(QWidget* parent = nullptr);
};
