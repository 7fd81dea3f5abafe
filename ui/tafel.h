#pragma once

#include <QFrame>
#include <QMetaObject>
#include <QPointer>

namespace kwiek {
class Kern;
}

// A panel as a container; its window places its children, as the core's
// geometry says. Around the child that has the keyboard focus it draws the
// focus mark while the core says the mark shows (once the keyboard was used,
// until the next press of the mouse).
class Tafel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int aussenkante READ aussenkante WRITE setAussenkante)
public:
    explicit Tafel(QWidget* parent = nullptr);
    ~Tafel() override;

    // -1 lowered, 0 none, 1 raised; one pixel wide.
    int aussenkante() const { return aussenkante_; }
    void setAussenkante(int k);

    // Whose rule the mark follows.
    void verbinden(const kwiek::Kern* kern) { kern_ = kern; }
    // The child around which the mark is drawn now, or null.
    QWidget* markiert() const;
    // The core's rule may have changed, or the focus moved: the mark anew.
    void markeErneuern();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int aussenkante_ = 0;
    const kwiek::Kern* kern_ = nullptr;
    QPointer<QWidget> gezeigt_; // around which the mark was last drawn
    QMetaObject::Connection fokuswechsel_;
};
