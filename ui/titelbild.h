#pragma once

#include <QLabel>

class QResizeEvent;

// The title window's picture, with the title and the buttons laid over it. It
// is a label like any other; its own class lets the screen reader's view of it
// leave out what is there for the eye alone (see zugang.h), and keeps the
// buttons where they can be pressed: each stays at its layout's place while
// all of it fits there, and in a picture too small for that (a small screen)
// moves up and to the left by as little as keeps it wholly inside, with a
// margin of rand pixels. The title and its shadow move to the left together
// as far as their letters need, never beyond the picture's left edge.
class Titelbild : public QLabel {
    Q_OBJECT
public:
    explicit Titelbild(QWidget* parent = nullptr);

    static constexpr int rand = 8;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void nachruecken();
};
