#pragma once

#include <QString>
#include <QWidget>

// A panel used as a push button: a single-line border, a raised outer and a
// raised inner bevel of 3 pixels each, the caption centred. Mouse only: it
// never takes keyboard focus.
class Tafelknopf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Tafelknopf(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    // A click, as the mouse gives it.
    void klicken() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
    bool gedrueckt_ = false;
};
