#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSize>

// A panel as a container. Children whose dynamic property "ausrichtung" is
// "unten" are stacked upwards from the bottom edge, in creation order, across
// the inner width, each as high as its layout makes it; all others keep the
// place their layout gives them. A panel too short for that stack above the
// others (a small screen) makes the stacked ones lower, down to the least that
// still shows their captions, so that none of them covers another control.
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

    // The least height at which no stacked child covers another one; the
    // window cannot be made lower than that.
    int mindesthoehe() const;
    QSize minimumSizeHint() const override { return {0, mindesthoehe()}; }
    // Between the stack and the controls above it, when the panel is short.
    static constexpr int abstand = 8;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ausrichten();
    // The stacked children, in creation order; the lowest edge of all the
    // others, their focus marks included.
    QList<QWidget*> gestapelt() const;
    int boden() const;
    void setTastatur(bool t);
    void markeErneuern();
    int aussenkante_ = 0;
    bool tastatur_ = false;     // the keyboard was used since the last press of the mouse
    QPointer<QWidget> gezeigt_; // around which the mark was last drawn
    QMetaObject::Connection fokuswechsel_;
};
