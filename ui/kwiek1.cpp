#include "kwiek1.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <algorithm>

#include "bildablage.h"
#include "farbe.h"
#include "platzierung.h"
#include "schema.h"
#include "tastatur.h"
#include "vollbild.h"

using kwiek::Ereignis;

namespace {

kwiek::Farbe farbe_aus(const QColor& c) { return kwiek::farbe_aus_argb(c.rgb()); }

} // namespace

TKwiekform::TKwiekform(kwiek::Kern& kern, Fehlerbox& grenze, QWidget* parent)
    : QDialog(parent), kern_(kern), grenze_(grenze) {
    // A sizable main-style frame with system menu, minimise and maximise, not a dialog's frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setupUi(this);
    schema_weitergeben(this);
    ensurePolished(); // the layout's style sheet gives the window its font
    // Never smaller than what holds every control uncovered.
    const kwiek::Feld mindest = kwiek::mindestgroesse(kwiek::Fensterlage::simulation, masse());
    setMinimumSize(mindest.breite, mindest.hoehe);
    platzieren(*this, property("fensterlage").toPoint());
    // The timer's pace follows the core's plan; a change of its properties asks the core.
    connect(Timer1, &Zeitgeber::verlangt, this, &TKwiekform::schalten);
    connect(Timer1, &Zeitgeber::intervallVerlangt, this, [this](int ms) {
        kern_.intervall(ms, Timer1->jetzt());
        Timer1->folgen(kern_.weckplan());
    });
    connect(Timer1, &Zeitgeber::uhrGestellt, this, [this] { kern_.intervall(kern_.intervall_ms(), Timer1->jetzt()); });
    // "Interaktion" has no handler: the next tick reads it, so only its state goes to the core.
    connect(interaktion, &QCheckBox::toggled, this, [this](bool an) { melden(Ereignis::interaktion_box, an); });
    tastatur_ = new Tastatur(*this, kern_);
    connect(tastatur_, &Tastatur::eingegeben, Panel1, &Tafel::markeErneuern);
    Panel1->verbinden(&kern_);
    PaintBox1->zeige(&kern_.leinwand());
    bildablage_ = new Bildablage(*PaintBox1, *this);
    tastatur_->fenstersache = [this](const kwiek::Bedeutung& b) { fenstersache(b); };
    // The plot has its size before the first swarm.
    const kwiek::Lage l = kwiek::simulationslage(width(), height(), masse());
    kwiek::Bedienung b = aus_layout();
    b.breite = l.plot.breite;
    b.hoehe = l.plot.hoehe;
    const kwiek::Antwort a = kern_.erschaffen(b, Timer1->entwurf(), Timer1->jetzt());
    Timer1->verbinden(&kern_);
    anordnen();
    uebernehmen(a);
}

kwiek::Schriftmasse TKwiekform::masse() const {
    kwiek::Schriftmasse m;
    m.zeile = Beenden->fontMetrics().height();
    return m;
}

kwiek::Bedienung TKwiekform::aus_layout() const {
    kwiek::Bedienung b;
    b.setzen(Ereignis::netz_box, CheckBox1->isChecked());
    b.setzen(Ereignis::schwarm_box, schwarmbox->isChecked());
    b.setzen(Ereignis::interaktion_box, interaktion->isChecked());
    b.setzen(Ereignis::reflexion_box, reflexionsbox->isChecked());
    b.setzen(Ereignis::v_scroll, v_scroll->value());
    b.setzen(Ereignis::s_scroll, s_scroll->value());
    b.setzen(Ereignis::dt_scroll, dt_scroll->value());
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

void TKwiekform::uebernehmen(const kwiek::Antwort& a) {
    if (a.bild) PaintBox1->bildGeaendert();
    Timer1->folgen(kern_.weckplan());
    Panel2->setEingerastet(!a.laeuft); // screen readers: "Stop" pressed in while the swarm stands
    if (a.schliessen && isVisible()) close();
}

// What the core made of a key for the window itself; the plot fills whatever room the window gets.
void TKwiekform::fenstersache(const kwiek::Bedeutung& b) {
    using W = kwiek::Bedeutung::Was;
    if (b.was == W::vollbild) vollbild(*this, b.wert != 0);
    else if (b.was == W::bild_kopieren) bildablage_->kopieren();
    else if (b.was == W::bild_speichern) bildablage_->speichern();
    else if (b.was == W::menue) bildablage_->menueZeigen();
}

void TKwiekform::schalten(bool an) { uebernehmen(kern_.schalten(an, Timer1->jetzt())); }

void TKwiekform::melden(Ereignis e, int wert) { uebernehmen(kern_.ereignis(e, wert, Timer1->jetzt())); }

// The layout wires several controls to one handler: the sender tells which.
void TKwiekform::melden_von(QObject* quelle, Ereignis allein) {
    if (quelle == CheckBox1) return melden(Ereignis::netz_box, CheckBox1->isChecked());
    if (quelle == schwarmbox) return melden(Ereignis::schwarm_box, schwarmbox->isChecked());
    if (quelle == reflexionsbox) return melden(Ereignis::reflexion_box, reflexionsbox->isChecked());
    if (quelle == v_scroll) return melden(Ereignis::v_scroll, v_scroll->value());
    if (quelle == s_scroll) return melden(Ereignis::s_scroll, s_scroll->value());
    if (quelle == dt_scroll) return melden(Ereignis::dt_scroll, dt_scroll->value());
    melden(allein);
}

void TKwiekform::vektorenzeichnen() { melden_von(sender(), Ereignis::neuzeichnen); }
void TKwiekform::FormActivate() { melden_von(sender(), Ereignis::fensterreset); }
void TKwiekform::Timer1Timer() { melden(Ereignis::tick); }
void TKwiekform::Panel2Click() { melden(Ereignis::stop_panel); }
void TKwiekform::BeendenClick() { melden(Ereignis::zurueck_panel); }
void TKwiekform::generatorpanelClick() { melden(Ereignis::generator_panel); }
void TKwiekform::zeichenpanelClick() { melden(Ereignis::zeichen_panel); }
void TKwiekform::schwarmmitte() { melden(Ereignis::mitte_panel); }
void TKwiekform::schwarmboxClick() { melden_von(sender(), Ereignis::schwarm_box); }
void TKwiekform::dt_scrollChange() { melden_von(sender(), Ereignis::dt_scroll); }
void TKwiekform::Timer1Wecken() { uebernehmen(kern_.wecken(Timer1->jetzt())); }

void TKwiekform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return; // restored by the desktop: the picture stays
    // Shown by "Start": the focus where the core says, and the plot holds only its
    // background until the next redraw.
    if (QWidget* w = widget_von(this, kwiek::Kern::fokus_beim_zeigen(kwiek::Fensterlage::simulation)))
        w->setFocus(Qt::ActiveWindowFocusReason);
    melden(Ereignis::zeigen);
    PaintBox1->update();
}

void TKwiekform::closeEvent(QCloseEvent* e) {
    // The close command of the title bar is "Zurück".
    if (kern_.fenster() != kwiek::Fensterlage::titel) {
        kern_.ereignis(Ereignis::zurueck_panel, 0, Timer1->jetzt());
        Timer1->folgen(kern_.weckplan());
    }
    QDialog::closeEvent(e);
}

void TKwiekform::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    anordnen();
}
