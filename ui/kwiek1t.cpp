#include "kwiek1t.h"

#include "kwiek1.h"
#include "platzierung.h"
#include "schema.h"
#include "zugang.h"

Tkwiektitelform::Tkwiektitelform(QWidget* parent) : QWidget(parent), grenze_(this) {
    zugang_einrichten();
    setupUi(this);
    schema_weitergeben(this);
    platzieren(*this, property("fensterlage").toPoint());
}

void Tkwiektitelform::Panel2Click() {
    grenze_.behandle("Panel2Click", [this] {
        if (kwiekform_ && !kwiekform_->isVisible()) kwiekform_->exec();
    });
}

void Tkwiektitelform::Panel1Click() {
    grenze_.behandle("Panel1Click", [this] { close(); });
}
