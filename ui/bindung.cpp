/*
 * Builds, for one window, a widget for each row of the core's table that has an event, taking the
 * stored layout's widget or making one, and links its signal to Kern::stellen or Kern::druecken;
 * every answer leaves through melden to weiter_. The constructor then links Qt's Tab chain in the
 * table's focus order. zeigen writes the core's values back into the widgets with zeigt_ set, so
 * the signals that this raises are not reported to the core again. aus_layout reads the layout's
 * starting values, and ausfuehren carries out a key's meaning on these widgets.
 */
#include "bindung.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QWidget>

#include "tabelle.h"
#include "tafelknopf.h"

namespace {

// Callers pass a row number from 0 to steuer_zahl - 1; the cast only turns it into an array index.
const kwiek::Steuerelement& eintrag(int i) { return kwiek::steuerelemente[static_cast<std::size_t>(i)]; }

} // namespace

Bindung::Bindung(QWidget& fenster, kwiek::Fensterlage lage, kwiek::Kern& kern, kwiek::Sprache sprache, Uhr uhr, Weiter weiter)
    : QObject(&fenster), fenster_(fenster), lage_(lage), kern_(kern), sprache_(sprache), uhr_(std::move(uhr)),
      weiter_(std::move(weiter)) {
    for (int i = 0; i < kwiek::steuer_zahl; ++i) {
        // Rows of another window or without an event are skipped and keep their null entry in
        // widgets_.
        if (eintrag(i).fenster != lage_ || !eintrag(i).ereignis) continue;
        QWidget* w = widget_von(&fenster_, i);
        if (!w) w = anlegen(i);
        if (w) binden(i, w);
        widgets_[static_cast<std::size_t>(i)] = w;
    }
    // Qt's own focus chain in the table's Tab order, a made widget in its place too.
    QWidget* vorher = nullptr;
    // Follows naechster_fokus forward from the first focus row. The loop stops on a negative row,
    // on wrapping back to the first row, or after steuer_zahl steps. Rows without a widget are
    // passed over, so their neighbours are linked to each other directly.
    for (int i = kwiek::erster_fokus(lage_), n = 0; i >= 0 && n < kwiek::steuer_zahl; ++n) {
        QWidget* w = widgets_[static_cast<std::size_t>(i)];
        if (vorher && w) QWidget::setTabOrder(vorher, w);
        if (w) vorher = w;
        i = kwiek::naechster_fokus(lage_, i, false);
        if (i == kwiek::erster_fokus(lage_)) break;
    }
}

QWidget* Bindung::anlegen(int steuer) {
    const kwiek::Steuerelement& e = eintrag(steuer);
    // Where the layout's other controls of the window stand.
    QWidget* behaelter = nullptr;
    // The container is the parent of the first other non-title row of this window that already has
    // a widget; with none, nothing is made and the row stays null.
    for (int i = 0; i < kwiek::steuer_zahl && !behaelter; ++i)
        if (i != steuer && eintrag(i).fenster == lage_ && eintrag(i).art != kwiek::Art::titel)
            if (QWidget* w = widget_von(&fenster_, i)) behaelter = w->parentWidget();
    if (!behaelter) return nullptr;
    const QString text = QString::fromStdString(kwiek::beschriftung(steuer, sprache_));
    QWidget* w = nullptr;
    switch (e.art) {
    case kwiek::Art::kasten: {
        auto* k = new QCheckBox(text, behaelter);
        k->setChecked(e.wert != 0);
        w = k;
        break;
    }
    case kwiek::Art::schieber: {
        auto* s = new QScrollBar(Qt::Horizontal, behaelter);
        s->setRange(e.min, e.max);
        s->setValue(e.wert);
        s->setFocusPolicy(Qt::StrongFocus);
        s->setAccessibleName(text);
        w = s;
        break;
    }
    case kwiek::Art::knopf: {
        auto* k = new Tafelknopf(behaelter);
        k->setCaption(text);
        w = k;
        break;
    }
    // Labels and titles return before the common steps below, which need a widget.
    case kwiek::Art::beschriftung:
    case kwiek::Art::titel: return nullptr;
    }
    w->setObjectName(QString::fromUtf8(e.name));
    w->setPalette(behaelter->palette());
    w->setGeometry(e.entwurf.x, e.entwurf.y, e.entwurf.breite, e.entwurf.hoehe);
    w->show();
    return w;
}

void Bindung::binden(int steuer, QWidget* w) {
    const kwiek::Steuerelement& e = eintrag(steuer);
    if (auto* k = qobject_cast<Tafelknopf*>(w)) {
        k->setSteuer(steuer, sprache_);
        k->setUmschalter(e.umschalter);
        k->verbinden(&kern_);
        // Tab reaches it where the table gives it a place; the mouse gives it no focus (it presses it).
        k->setFocusPolicy(e.tab >= 0 ? Qt::TabFocus : Qt::NoFocus);
        connect(k, &Tafelknopf::clicked, this, [this, steuer] { melden(kern_.druecken(steuer, uhr_())); });
    } else if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
        s->setSingleStep(e.schritt);
        s->setPageStep(e.seite);
        connect(s, &QAbstractSlider::valueChanged, this, [this, steuer](int v) {
            // Setting the value in zeigen emits valueChanged; without this check the core's own
            // value would be sent back to it as the person's change.
            if (!zeigt_) melden(kern_.stellen(steuer, v, uhr_()));
        });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        connect(b, &QAbstractButton::toggled, this, [this, steuer](bool an) {
            if (!zeigt_) melden(kern_.stellen(steuer, an, uhr_()));
        });
    }
}

kwiek::Bedienung Bindung::aus_layout(kwiek::Bedienung b) const {
    for (int i = 0; i < kwiek::steuer_zahl; ++i) {
        QWidget* w = widgets_[static_cast<std::size_t>(i)];
        // Sliders store their value and buttons store 1 or 0; rows without a widget keep whatever
        // b held.
        if (auto* s = qobject_cast<QAbstractSlider*>(w)) b.werte[static_cast<std::size_t>(i)] = s->value();
        else if (auto* k = qobject_cast<QAbstractButton*>(w)) b.werte[static_cast<std::size_t>(i)] = k->isChecked();
    }
    return b;
}

void Bindung::melden(const kwiek::Antwort& a) { weiter_(a); }

void Bindung::zeigen(const kwiek::Antwort& a) {
    // The old flag is restored, not cleared, so a call made while values are already being shown
    // leaves the outer call still guarded.
    const bool war = zeigt_;
    zeigt_ = true;
    for (int i = 0; i < kwiek::steuer_zahl; ++i) {
        QWidget* w = widgets_[static_cast<std::size_t>(i)];
        if (!w) continue;
        const int wert = a.werte[static_cast<std::size_t>(i)];
        // Only a toggle button latches, and only for a nonzero value; any other button is drawn
        // released.
        if (auto* k = qobject_cast<Tafelknopf*>(w)) k->setEingerastet(k->umschalter() && wert != 0);
        else if (auto* s = qobject_cast<QAbstractSlider*>(w); s && s->value() != wert) s->setValue(wert);
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked() != (wert != 0)) b->setChecked(wert != 0);
    }
    zeigt_ = war;
}

void Bindung::ausfuehren(const kwiek::Bedeutung& b) {
    using W = kwiek::Bedeutung::Was;
    // A row outside the table gives no widget, so druecken and fokus then do nothing.
    QWidget* w = b.steuer >= 0 && b.steuer < kwiek::steuer_zahl ? widgets_[static_cast<std::size_t>(b.steuer)].data() : nullptr;
    switch (b.was) {
    case W::nichts:
    case W::geschluckt: break;
    case W::druecken:
        // As a click: what the mouse could not press, the key does not either.
        if (auto* k = qobject_cast<Tafelknopf*>(w); k && k->isEnabled()) k->klicken();
        break;
    // Needs no widget: the core's answer comes back through weiter_, which shows the new value.
    case W::stellen: melden(kern_.stellen(b.steuer, b.wert, uhr_())); break;
    case W::fokus:
        if (w) w->setFocus(Qt::TabFocusReason);
        break;
    case W::vollbild:
    case W::bild_kopieren:
    case W::bild_speichern:
    case W::menue:
    case W::schwarm_ansagen: break; // the window's own (Kwiekfenster::ausfuehren)
    }
}
