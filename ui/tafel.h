#pragma once

#include <QFrame>
#include <QMetaObject>
#include <QPointer>

// A panel as a container. Children whose dynamic property "ausrichtung" is
// "unten" are stacked upwards from the bottom edge, in creation order, across
// the inner width; all others keep the place their layout gives them.
// Around the child that has the keyboard focus it draws the focus mark, once
// the keyboard has been used; a press of the mouse hides the mark again, so
// that the mouse alone sees the panel as designed.
class Tafel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int aussenkante READ aussenkante WRITE setAussenkante)
public:
    explicit Tafel(QWidget* parent = nullptr);
    ~Tafel() override;

    // -1 lowered, 0 none, 1 raised; one pixel wide.
    int aussenkante() const { return aussenkante_; }
    void setAussenkante(int k);

    // The child around which the mark is drawn now, or null.
    QWidget* markiert() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ausrichten();
    void setTastatur(bool t);
    void markeErneuern();
    int aussenkante_ = 0;
    bool tastatur_ = false;     // the keyboard was used since the last press of the mouse
    QPointer<QWidget> gezeigt_; // around which the mark was last drawn
    QMetaObject::Connection fokuswechsel_;
};
