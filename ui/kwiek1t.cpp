#include "kwiek1t.h"

#include <QCloseEvent>

#include "kwiek1.h"
#include "lage.h"
#include "platzierung.h"
#include "schema.h"
#include "zugang.h"

Tkwiektitelform::Tkwiektitelform(kwiek::Kern& kern, kwiek::Sprache sprache, QWidget* parent) : QWidget(parent), kern_(kern) {
    zugang_einrichten();
    setupUi(this);
    // The title window tells the core no time of its own: its events take the last one the core was told.
    bindung_ = new Bindung(*this, fensterlage(), kern_, sprache, [] { return std::optional<std::int64_t>(); },
                           [this](const kwiek::Antwort& a) { uebernehmen(a); });
    schema_weitergeben(this);
    ensurePolished();
    const kwiek::Feld mindest = kwiek::mindestgroesse(kwiek::Fensterlage::titel, Image1->masse());
    setMinimumSize(mindest.breite, mindest.hoehe);
    platzieren(*this, property("fensterlage").toPoint());
}

void Tkwiektitelform::uebernehmen(const kwiek::Antwort& a) {
    bindung_->zeigen(a);
    if (kwiekform_) kwiekform_->uebernehmen(a);
    if (a.ende && isVisible()) close();
    // Modal: the title window is disabled until the simulation window is closed again.
    if (a.anzeigen && kwiekform_ && !kwiekform_->isVisible()) {
        kwiekform_->exec();
        // Back from it ("Zurück"): the focus where the core says, on "Start".
        if (!kern_.beendet())
            if (QWidget* w = widget_von(this, kwiek::Kern::fokus_beim_zeigen(fensterlage()))) w->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Tkwiektitelform::closeEvent(QCloseEvent* e) {
    // The close command of the title bar, as the core names it ("Ende").
    if (!kern_.beendet()) kern_.ereignis(kwiek::schliessbefehl(fensterlage()));
    QWidget::closeEvent(e);
}
