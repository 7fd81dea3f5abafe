#include "kwiek1t.h"

#include <QCloseEvent>

#include "kwiek1.h"
#include "lage.h"
#include "platzierung.h"
#include "schema.h"
#include "tastatur.h"
#include "zugang.h"

Tkwiektitelform::Tkwiektitelform(kwiek::Kern& kern, QWidget* parent) : QWidget(parent), kern_(kern) {
    zugang_einrichten();
    setupUi(this);
    schema_weitergeben(this);
    ensurePolished();
    const kwiek::Feld mindest = kwiek::mindestgroesse(kwiek::Fensterlage::titel, Image1->masse());
    setMinimumSize(mindest.breite, mindest.hoehe);
    platzieren(*this, property("fensterlage").toPoint());
    new Tastatur(*this, kern_);
}

void Tkwiektitelform::uebernehmen(const kwiek::Antwort& a) {
    if (kwiekform_) kwiekform_->uebernehmen(a);
    if (a.ende && isVisible()) close();
    // Modal: the title window is disabled until the simulation window is closed again.
    if (a.anzeigen && kwiekform_ && !kwiekform_->isVisible()) kwiekform_->exec();
}

void Tkwiektitelform::Panel2Click() { uebernehmen(kern_.ereignis(kwiek::Ereignis::start_panel)); }
void Tkwiektitelform::Panel1Click() { uebernehmen(kern_.ereignis(kwiek::Ereignis::ende_panel)); }

void Tkwiektitelform::closeEvent(QCloseEvent* e) {
    // The close command of the title bar is "Ende".
    if (!kern_.beendet()) kern_.ereignis(kwiek::Ereignis::ende_panel);
    QWidget::closeEvent(e);
}
