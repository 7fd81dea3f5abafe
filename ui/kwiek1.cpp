#include "kwiek1.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "farbe.h"
#include "interaktion.h"
#include "schema.h"
#include "schwarm.h"

namespace {

kwiek::Farbe farbe_aus(const QColor& c) { return kwiek::farbe_aus_argb(c.rgb()); }

} // namespace

TKwiekform::TKwiekform(kwiek::Zustand& zustand, kwiek::Zufall& zufall, Uhr uhr, QWidget* parent)
    : QDialog(parent), z_(zustand), zufall_(zufall), uhr_(std::move(uhr)),
      leinwand_(0, 0, 0, kwiek::Schrift{"System", 13}, 0), plot_(z_, leinwand_), grenze_(this) {
    // A sizable main-style frame with system menu, minimise and maximise, not a dialog's frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setupUi(this);
    schema_weitergeben(this);
    ensurePolished(); // the layout's style sheet gives the window its font
    // The plot draws on the window's own background in the window's font.
    leinwand_ = kwiek::Leinwand(0, 0, farbe_aus(palette().color(QPalette::Window)),
                                kwiek::Schrift{font().family().toStdString(), font().pixelSize() > 0 ? font().pixelSize() : 13},
                                farbe_aus(palette().color(QPalette::WindowText)));
    move(property("fensterlage").toPoint());
    // Lay the controls out now, so that the plot has its size before the first swarm.
    layout()->activate();
    PaintBox1->zeige(&leinwand_);
    FormCreate();
}

kwiek::Regler TKwiekform::regler() const {
    return {v_scroll->value(), s_scroll->value(), dt_scroll->value(), PaintBox1->width(), PaintBox1->height()};
}

void TKwiekform::zeichnen() {
    kwiek::neuzeichnen(z_, plot_, v_scroll->value(), dt_scroll->value(), CheckBox1->isChecked());
    PaintBox1->bildGeaendert();
}

void TKwiekform::fensterreset() { kwiek::fensterzuruecksetzen(z_, zufall_, regler(), uhr_()); }

void TKwiekform::generieren() { kwiek::schwarmerzeugen(z_, zufall_, regler(), schwarmbox->isChecked()); }

void TKwiekform::vektorenzeichnen() {
    grenze_.behandle("vektorenzeichnen", [this] { zeichnen(); });
}

void TKwiekform::FormActivate() {
    grenze_.behandle("FormActivate", [this] { fensterreset(); });
}

void TKwiekform::Timer1Timer() {
    grenze_.behandle("Timer1Timer", [this] {
        ++ticks_;
        kwiek::zeitschritt(z_, reflexionsbox->isChecked());
        if (interaktion->isChecked()) kwiek::interaktion_mit_pfeilen(z_, plot_);
        grenze_.pruefpunkt("Timer1Timer: vor dem Neuzeichnen");
        zeichnen();
    });
}

void TKwiekform::Panel2Click() {
    grenze_.behandle("Panel2Click", [this] { Timer1->setLaeuft(!Timer1->laeuft()); });
}

void TKwiekform::BeendenClick() {
    grenze_.behandle("BeendenClick", [this] { close(); });
}

void TKwiekform::interaktionberechnen() {
    grenze_.behandle("interaktionberechnen", [this] {
        kwiek::interaktion_mit_pfeilen(z_, plot_);
        PaintBox1->bildGeaendert();
    });
}

void TKwiekform::generatorpanelClick() {
    grenze_.behandle("generatorpanelClick", [this] { generieren(); });
}

void TKwiekform::zeichenpanelClick() {
    grenze_.behandle("zeichenpanelClick", [this] {
        fensterreset();
        zeichnen();
    });
}

void TKwiekform::schwarmmitte() {
    grenze_.behandle("schwarmmitte", [this] {
        kwiek::fenster_auf_schwarmmitte(z_, regler());
        zeichnen();
    });
}

void TKwiekform::FormCreate() {
    grenze_.behandle("FormCreate", [this] { kwiek::anlegen(z_, zufall_, regler(), schwarmbox->isChecked()); });
}

void TKwiekform::schwarmboxClick() {
    grenze_.behandle("schwarmboxClick", [this] {
        generieren();
        zeichnen();
    });
}

void TKwiekform::dt_scrollChange() {
    grenze_.behandle("dt_scrollChange", [this] { zeichnen(); });
}

void TKwiekform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return; // restored by the desktop: the picture stays
    // Shown by "Start": the plot holds only its background until the next redraw.
    leinwand_.verwerfen();
    PaintBox1->update();
    FormActivate();
}

void TKwiekform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return e->ignore();
    QDialog::keyPressEvent(e);
}
