#include "kwiek1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "farbe.h"
#include "platzierung.h"
#include "platzierung.h"
#include "schema.h"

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
    platzieren(*this, property("fensterlage").toPoint());
    // Lay the controls out now, so that the plot has its size before the first swarm.
    layout()->activate();
    // The timer's pace is the window's; its count, its state and its clock are the core's.
    kern_.monoton([this] { return Timer1->jetzt(); });
    connect(Timer1, &Zeitgeber::geschaltet, this, [this](bool an) { uebernehmen(kern_.schalten(an)); });
    connect(Timer1, &Zeitgeber::intervallGeaendert, this, [this](int ms) { kern_.intervall(ms); });
    connect(Timer1, &Zeitgeber::uhrGestellt, this, [this] { kern_.monoton([this] { return Timer1->jetzt(); }); });
    // "Interaktion" has no handler: the next tick reads it, so only its state goes to the core.
    connect(interaktion, &QCheckBox::toggled, this, [this](bool an) { melden(Ereignis::interaktion_box, an); });
    PaintBox1->installEventFilter(this);
    PaintBox1->zeige(&kern_.leinwand());
    uebernehmen(kern_.erschaffen(aus_layout()));
}

kwiek::Bedienung TKwiekform::aus_layout() const {
    kwiek::Bedienung b;
    b.netz = CheckBox1->isChecked();
    b.schwarm = schwarmbox->isChecked();
    b.interaktion = interaktion->isChecked();
    b.reflexion = reflexionsbox->isChecked();
    b.v_scroll = v_scroll->value();
    b.s_scroll = s_scroll->value();
    b.dt_scroll = dt_scroll->value();
    b.breite = PaintBox1->width();
    b.hoehe = PaintBox1->height();
    b.timer_an = Timer1->laeuft();
    b.intervall_ms = Timer1->interval();
    // The plot draws on the window's own background in the window's font.
    b.grund = farbe_aus(palette().color(QPalette::Window));
    b.schriftfarbe = farbe_aus(palette().color(QPalette::WindowText));
    b.schrift = {font().family().toStdString(), font().pixelSize() > 0 ? font().pixelSize() : 13};
    return b;
}

void TKwiekform::uebernehmen(const kwiek::Antwort& a) {
    if (a.bild) PaintBox1->bildGeaendert();
    Timer1->setLaeuft(a.laeuft);
    Panel2->setEingerastet(!a.laeuft); // screen readers: "Stop" pressed in while the swarm stands
    if (a.schliessen && isVisible()) close();
}

void TKwiekform::melden(Ereignis e, int wert) { uebernehmen(kern_.ereignis(e, wert)); }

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
void TKwiekform::Timer1Wecken() { uebernehmen(kern_.wecken()); }

void TKwiekform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return; // restored by the desktop: the picture stays
    // Shown by "Start": the plot holds only its background until the next redraw.
    melden(Ereignis::zeigen);
    PaintBox1->update();
}

void TKwiekform::closeEvent(QCloseEvent* e) {
    // The close command of the title bar is "Zurück".
    if (kern_.fenster() != kwiek::Fensterlage::titel) kern_.ereignis(Ereignis::zurueck_panel);
    QDialog::closeEvent(e);
}

void TKwiekform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return e->ignore();
    QDialog::keyPressEvent(e);
}

bool TKwiekform::eventFilter(QObject* o, QEvent* e) {
    if (o == PaintBox1 && e->type() == QEvent::Resize) uebernehmen(kern_.groesse(PaintBox1->width(), PaintBox1->height()));
    return QDialog::eventFilter(o, e);
}
