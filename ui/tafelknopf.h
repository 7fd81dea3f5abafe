#pragma once

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

// A panel used as a push button: a single-line border, a raised outer and a
// raised inner bevel of 3 pixels each, the caption centred. It never takes
// keyboard focus; the keyboard presses it through its window (tastatur.h), by
// the keys the core's control table gives it: Alt with its access letter, and
// Return and Enter for the window's default panel. The access letter is
// underlined only while Alt is held, where the core says.
class Tafelknopf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString kuerzel READ kuerzel WRITE setKuerzel)
    Q_PROPERTY(int kuerzelstelle READ kuerzelstelle WRITE setKuerzelstelle)
    Q_PROPERTY(bool standard READ standard WRITE setStandard)
    Q_PROPERTY(bool umschalter READ umschalter WRITE setUmschalter)
public:
    explicit Tafelknopf(QWidget* parent = nullptr);
    ~Tafelknopf() override;

    QString caption() const { return caption_; }
    void setCaption(const QString& c);

    // The layout's access letter, its place in the caption and whether it is
    // the window's default panel, as stored; a test holds them against the
    // core's table, which is what the keys follow.
    QString kuerzel() const { return kuerzel_; }
    void setKuerzel(const QString& k) { kuerzel_ = k.left(1); }
    int kuerzelstelle() const { return kuerzelstelle_; }
    void setKuerzelstelle(int i) { kuerzelstelle_ = i; }
    bool standard() const { return standard_; }
    void setStandard(bool s) { standard_ = s; }

    int unterstrichen() const; // index in the caption, -1 when none
    // Every key that presses it, the access key first.
    QList<QKeySequence> tasten() const;

    // A panel that switches something on and off; the window sets its state.
    bool umschalter() const { return umschalter_; }
    void setUmschalter(bool u) { umschalter_ = u; }
    bool eingerastet() const { return eingerastet_; }
    void setEingerastet(bool e);

    bool gedrueckt() const { return gedrueckt_; } // the mouse is down on it
    bool zeigtKuerzel() const { return zeigt_kuerzel_; }

    // A click, as the mouse gives it.
    void klicken() { emit clicked(); }

    // The least that shows the caption inside the border and the two bevels.
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void setZeigtKuerzel(bool z);

    QString caption_;
    QString kuerzel_;
    int kuerzelstelle_ = -1;
    bool standard_ = false;
    bool umschalter_ = false;
    bool eingerastet_ = false;
    bool gedrueckt_ = false;
    bool zeigt_kuerzel_ = false;
};
