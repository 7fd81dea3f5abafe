#pragma once

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include "worte.h"

namespace kwiek {
class Kern;
}

// A panel used as a push button: a single-line border, a raised outer and a
// raised inner bevel of 3 pixels each, the caption centred. Tab reaches it
// where the core's control table gives it a place in the Tab order (the
// binding sets that); a press of the mouse gives it no focus. The keyboard
// presses it through its window (tastatur.h), by the keys the core gives:
// Alt with its access letter, Return and Enter for the window's default
// panel, and Return, Enter and Space while it has the focus. The access letter
// is underlined where and while the core's rule says (Alt held); the focus
// mark it draws itself, inside its frame, while the core says the mark shows.
class Tafelknopf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Tafelknopf(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& c);

    // Which control of the core's table it is, and the language of its caption.
    void setSteuer(int steuer, kwiek::Sprache sprache);
    int steuer() const { return steuer_; }
    kwiek::Sprache sprache() const { return sprache_; }

    int unterstrichen() const; // the access letter's index in the caption, -1 when none
    // Every key that presses it, the access key first.
    QList<QKeySequence> tasten() const;

    // A panel that switches something on and off; the window sets its state.
    bool umschalter() const { return umschalter_; }
    void setUmschalter(bool u) { umschalter_ = u; }
    bool eingerastet() const { return eingerastet_; }
    void setEingerastet(bool e);

    bool gedrueckt() const { return gedrueckt_; } // the mouse is down on it
    bool zeigtKuerzel() const { return zeigt_kuerzel_; }
    // Whether Alt is held in its window now: the core's rule says what shows.
    void altGehalten(bool gehalten);

    // Whose rule its focus mark follows.
    void verbinden(const kwiek::Kern* kern) { kern_ = kern; }
    // Whether it shows the focus mark now.
    bool zeigtMarke() const;

    // A click, as the mouse gives it.
    void klicken() { emit clicked(); }

    // The least that shows the caption inside the border and the two bevels.
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString caption_;
    int steuer_ = -1;
    kwiek::Sprache sprache_ = kwiek::Sprache::de;
    bool umschalter_ = false;
    bool eingerastet_ = false;
    bool gedrueckt_ = false;
    bool zeigt_kuerzel_ = false;
    const kwiek::Kern* kern_ = nullptr;
};
