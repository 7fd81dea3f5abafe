#include "kwiek1.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <algorithm>
#include <utility>

#include "bildablage.h"
#include "farbe.h"
#include "platzierung.h"
#include "schema.h"
#include "tafelknopf.h"
#include "vollbild.h"

using kwiek::Ereignis;

namespace {

kwiek::Farbe farbe_aus(const QColor& c) { return kwiek::farbe_aus_argb(c.rgb()); }

} // namespace

TKwiekform::TKwiekform(kwiek::Kern& kern, Fehlerbox& grenze, kwiek::Sprache sprache, Uhr uhr, QWidget* parent)
    : QDialog(parent), kern_(kern), grenze_(grenze), uhr_(std::move(uhr)), sprache_(sprache) {
    // A sizable main-style frame with system menu, minimise and maximise, not a dialog's frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setupUi(this);
    bindung_ = new Bindung(*this, fensterlage(), kern_, sprache, [this] { return uhr_(); },
                           [this](const kwiek::Antwort& a) { uebernehmen(a); });
    schema_weitergeben(this);
    ensurePolished(); // the layout's style sheet gives the window its font
    // Never smaller than what holds every control uncovered.
    const kwiek::Feld mindest = kwiek::mindestgroesse(kwiek::Fensterlage::simulation, masse());
    setMinimumSize(mindest.breite, mindest.hoehe);
    platzieren(*this, property("fensterlage").toPoint());
    // The timer's pace follows the core's plan; a change of its properties asks the core.
    connect(Timer1, &Zeitgeber::verlangt, this, &TKwiekform::schalten);
    connect(Timer1, &Zeitgeber::intervallVerlangt, this, [this](int ms) {
        kern_.intervall(ms, uhr_());
        Timer1->folgen(kern_.weckplan());
    });
    Panel1->verbinden(&kern_);
    PaintBox1->zeige(&kern_);
    bildablage_ = new Bildablage(*PaintBox1, *this);
    // The plot has its size before the first swarm.
    const kwiek::Lage l = kwiek::simulationslage(width(), height(), masse());
    kwiek::Bedienung b = aus_layout();
    b.breite = l.plot.breite;
    b.hoehe = l.plot.hoehe;
    const kwiek::Antwort a = kern_.erschaffen(b, Timer1->entwurf(), uhr_());
    Timer1->verbinden(&kern_);
    anordnen();
    uebernehmen(a);
}

kwiek::Schriftmasse TKwiekform::masse() const {
    kwiek::Schriftmasse m;
    // The panel's buttons' font, the window's.
    if (const auto* k = Panel1->findChild<Tafelknopf*>()) m.zeile = k->fontMetrics().height();
    return m;
}

kwiek::Bedienung TKwiekform::aus_layout() const {
    kwiek::Bedienung b = bindung_->aus_layout({});
    // The plot draws on the window's own background in the window's font.
    b.grund = farbe_aus(palette().color(QPalette::Window));
    b.schriftfarbe = farbe_aus(palette().color(QPalette::WindowText));
    b.schrift = {font().family().toStdString(), font().pixelSize() > 0 ? font().pixelSize() : 13};
    return b;
}

// The plot, the panel and the panel's controls where the core's geometry puts them; the
// canvas hears of the plot's new size from the core alone.
void TKwiekform::anordnen() {
    const kwiek::Lage l = kwiek::simulationslage(width(), height(), masse());
    PaintBox1->setGeometry(l.plot.x, l.plot.y, l.plot.breite, l.plot.hoehe);
    Panel1->setGeometry(l.tafel.x, l.tafel.y, l.tafel.breite, l.tafel.hoehe);
    for (QObject* o : Panel1->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && steuer_von(w) >= 0) {
            const kwiek::Feld& f = l.felder[static_cast<std::size_t>(steuer_von(w))];
            w->setGeometry(f.x - l.tafel.x, f.y - l.tafel.y, f.breite, f.hoehe);
        }
    const kwiek::Bedienung& b = kern_.bedienung();
    if (b.breite != l.plot.breite || b.hoehe != l.plot.hoehe) uebernehmen(kern_.groesse(l.plot.breite, l.plot.hoehe));
}

void TKwiekform::uebernehmen(const kwiek::Antwort& a, bool geweckt) {
    bindung_->zeigen(a);
    if (a.bild) PaintBox1->bildGeaendert();
    // What the plot shows and what the event did, for screen readers, in the core's words.
    const bool netz = kern_.bedienung().wert(Ereignis::netz_box) != 0;
    if (beschreiber_.nachfuehren(kern_.zustand(), netz, kern_.laeuft(), uhr_(), !geweckt))
        PaintBox1->beschreiben(QString::fromStdString(kwiek::beschreibung(beschreiber_.lage(), sprache_)));
    if (a.ansage.meldung != kwiek::Meldung::keine)
        PaintBox1->ansagen(QString::fromStdString(kwiek::ansagetext(a.ansage, sprache_)));
    Timer1->folgen(a.weckplan);
    if (a.schliessen && isVisible()) close();
}

// What the core made of a key; the plot fills whatever room the window gets.
void TKwiekform::ausfuehren(const kwiek::Bedeutung& b) {
    using W = kwiek::Bedeutung::Was;
    if (b.was == W::vollbild) vollbild(*this, b.wert != 0);
    else if (b.was == W::bild_kopieren) bildablage_->kopieren();
    else if (b.was == W::bild_speichern) bildablage_->speichern();
    else if (b.was == W::menue) bildablage_->menueZeigen();
    else if (b.was == W::schwarm_ansagen)
        PaintBox1->ansagen(QString::fromStdString(kwiek::schwarmtext(kwiek::schwarmlage(kern_.zustand()), sprache_)));
    else Kwiekfenster::ausfuehren(b);
}

void TKwiekform::schalten(bool an) { uebernehmen(kern_.schalten(an, uhr_())); }

void TKwiekform::Timer1Wecken() { uebernehmen(kern_.wecken(uhr_()), true); }

void TKwiekform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return; // restored by the desktop: the picture stays
    // Shown by "Start": the focus where the core says, and the plot holds only its
    // background until the next redraw.
    if (QWidget* w = widget_von(this, kwiek::Kern::fokus_beim_zeigen(kwiek::Fensterlage::simulation)))
        w->setFocus(Qt::ActiveWindowFocusReason);
    uebernehmen(kern_.ereignis(Ereignis::zeigen, 0, uhr_()));
    PaintBox1->update();
}

void TKwiekform::closeEvent(QCloseEvent* e) {
    // The close command of the title bar, as the core names it ("Zurück").
    if (kern_.fenster() != kwiek::Fensterlage::titel) {
        const kwiek::Antwort a = kern_.ereignis(kwiek::schliessbefehl(fensterlage()), 0, uhr_());
        bindung_->zeigen(a);
        Timer1->folgen(a.weckplan);
    }
    QDialog::closeEvent(e);
}

void TKwiekform::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    anordnen();
}
