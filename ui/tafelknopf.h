#pragma once

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

// A panel used as a push button: a single-line border, a raised outer and a
// raised inner bevel of 3 pixels each, the caption centred. It never takes
// keyboard focus; the keyboard presses it through its window's shortcuts
// instead: Alt with its access letter, and Return and Enter for the window's
// default panel. The access letter is underlined only while Alt is held.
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

    // The access letter, one letter or empty; the caption keeps its text.
    QString kuerzel() const { return kuerzel_; }
    void setKuerzel(const QString& k);
    // Which letter of the caption is underlined; -1, or a place where the
    // caption has another letter: the first that begins a word, else the first
    // at all.
    int kuerzelstelle() const { return kuerzelstelle_; }
    void setKuerzelstelle(int i);
    int unterstrichen() const; // index in the caption, -1 when none
    // The default panel of its window: Return and Enter press it.
    bool standard() const { return standard_; }
    void setStandard(bool s);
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
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void tastenNehmen();
    void setZeigtKuerzel(bool z);

    QString caption_;
    QString kuerzel_;
    int kuerzelstelle_ = -1;
    bool standard_ = false;
    bool umschalter_ = false;
    bool eingerastet_ = false;
    bool gedrueckt_ = false;
    bool zeigt_kuerzel_ = false;
    QList<int> kurzwahlen_; // the ids of the shortcuts taken for tasten()
};
