/*
 * Draws a panel button and turns mouse presses into clicks. setSteuer picks its entry in the
 * core's table, which gives the border width, the key names and the access letter. Paint draws the
 * face, the border, two bevels, the focus ring and then the caption.
 */
#include "tafelknopf.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "fokusmarke.h"
#include "kanten.h"
#include "kern.h"
#include "lage.h"
#include "steuerung.h"
#include "zugang.h"

// The mark, on the inner bevel, stays clear of the caption inside both bevels.
static_assert(kwiek::knopf_fokuseinzug + kwiek::fokusbreite <= kwiek::knopfrahmen / 2);

Tafelknopf::Tafelknopf(QWidget* parent) : QWidget(parent) {
    zugang_einrichten();
    setFocusPolicy(Qt::NoFocus); // until the binding gives it the table's place
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tafelknopf::setCaption(const QString& c) {
    caption_ = c;
    update();
}

void Tafelknopf::setSteuer(int steuer, kwiek::Sprache sprache) {
    steuer_ = steuer;
    sprache_ = sprache;
    update();
}

int Tafelknopf::unterstrichen() const { return steuer_ < 0 ? -1 : kwiek::unterstrichen(steuer_, sprache_); }

QSize Tafelknopf::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(caption_) + kwiek::knopfrahmen, m.height() + kwiek::knopfrahmen};
}

QList<QKeySequence> Tafelknopf::tasten() const {
    QList<QKeySequence> t;
    if (steuer_ >= 0)
        for (const std::string& name : kwiek::tastennamen(steuer_, sprache_))
            t.append(QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText));
    return t;
}

void Tafelknopf::setEingerastet(bool e) {
    if (e == eingerastet_) return;
    eingerastet_ = e;
    // The event names which state flag changed, not its value, so checked is set both when the
    // button latches and when it releases.
    QAccessible::State s;
    s.checked = true;
    QAccessibleStateChangeEvent ev(this, s);
    QAccessible::updateAccessibility(&ev);
}

void Tafelknopf::altGehalten(bool gehalten) {
    // The letter shows only while the core gives an underline position for this control with Alt
    // in that state. A repaint follows only a change.
    const bool z = steuer_ >= 0 && kwiek::unterstreichung(steuer_, sprache_, gehalten) >= 0;
    if (z == zeigt_kuerzel_) return;
    zeigt_kuerzel_ = z;
    update();
}

void Tafelknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    const bool standard = steuer_ >= 0 && kwiek::steuerelemente[static_cast<std::size_t>(steuer_)].standard;
    // A default panel gets standardrand border lines, others one. The outer bevel fills the rest
    // of 4 pixels, so the inner bevel always starts 4 pixels in. With a two-line border, the outer
    // bevel is 2 pixels wide.
    const int linien = standard ? kwiek::standardrand : 1;
    for (int i = 0; i < linien; ++i) p.drawRect(r.adjusted(i, i, -1 - i, -1 - i)); // the border
    const QColor hell = palette().color(QPalette::Light), dunkel = palette().color(QPalette::Dark);
    kante(p, r.adjusted(linien, linien, -linien, -linien), 4 - linien, true, hell, dunkel);
    kante(p, r.adjusted(4, 4, -4, -4), 3, true, hell, dunkel);
    if (zeigtMarke()) {
        const kwiek::Feld f = kwiek::fokusring(kwiek::Art::knopf, {r.x(), r.y(), r.width(), r.height()});
        const int b = fokusmarke::breite;
        p.setPen(Qt::NoPen);
        p.setBrush(fokusmarke::farbe(palette()));
        p.drawRect(f.x, f.y, f.breite, b);
        p.drawRect(f.x, f.unten() - b, f.breite, b);
        p.drawRect(f.x, f.y, b, f.hoehe);
        p.drawRect(f.rechts() - b, f.y, b, f.hoehe);
    }
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int stelle = zeigt_kuerzel_ ? kwiek::unterstreichung(steuer_, sprache_, true) : -1;
    if (stelle < 0) {
        p.drawText(r, Qt::AlignCenter, caption_);
    } else {
        // The same text, laid out the same, with the access letter marked for the font engine's underline.
        QString text = caption_;
        // Literal ampersands are doubled so that they show as text, and each one before the letter
        // shifts its index by one. For "A&B" with the letter at 2, the text becomes "A&&B", the
        // marker goes in at 3 and the result is "A&&&B".
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        const int verschoben = int(caption_.left(stelle).count(QLatin1Char('&')));
        text.insert(stelle + verschoben, QLatin1Char('&'));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
}

void Tafelknopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) gedrueckt_ = true;
}

void Tafelknopf::mouseReleaseEvent(QMouseEvent* e) {
    // The flag is cleared on every release. A release after a press with another button, or after
    // a press off the button, emits nothing.
    const bool war = gedrueckt_;
    gedrueckt_ = false;
    if (war && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

bool Tafelknopf::zeigtMarke() const { return kern_ && kern_->fokusmarke() && hasFocus(); }

// Repaints so that the focus ring appears or goes with the focus.
void Tafelknopf::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void Tafelknopf::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}
