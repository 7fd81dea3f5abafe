#pragma once

#include <QFrame>

// A panel as a container. Children whose dynamic property "ausrichtung" is
// "unten" are stacked upwards from the bottom edge, in creation order, across
// the inner width; all others keep the place their layout gives them.
class Tafel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int aussenkante READ aussenkante WRITE setAussenkante)
public:
    explicit Tafel(QWidget* parent = nullptr);

    // -1 lowered, 0 none, 1 raised; one pixel wide.
    int aussenkante() const { return aussenkante_; }
    void setAussenkante(int k);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ausrichten();
    int aussenkante_ = 0;
};
