#pragma once

#include <QScrollBar>

// A scroll bar whose keys follow the thumb: Left, Up and Page Up lower the
// position, Right, Down and Page Down raise it, Home and End go to the ends.
// (Qt's own horizontal bar turns Left and Right round.)
class Schieber : public QScrollBar {
    Q_OBJECT
public:
    explicit Schieber(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
