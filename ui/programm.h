#pragma once

#include "fehlerbox.h"
#include "kern.h"
#include "kwiek1.h"
#include "kwiek1t.h"
#include "tastatur.h"

// The program: its core with the one swarm state, and its windows, created in
// the order that makes the title window the main window: title first, then
// the simulation window, hidden, whose creation makes the first swarm and
// starts its timer.
struct Programm {
    Fehlerbox grenze;
    kwiek::Kern kern;
    kwiek::Zustand& zustand;
    const kwiek::Zufall& zufall;
    Tkwiektitelform kwiektitelform;
    TKwiekform kwiekform;

    explicit Programm(std::function<std::uint32_t()> tageszeit = [] { return kwiek::tageszeit_ms(); })
        : kern(grenze, {std::move(tageszeit)}), zustand(kern.zustand()), zufall(kern.zufall()), kwiektitelform(kern),
          kwiekform(kern, grenze) {
        grenze.setzeFenster(&kwiekform);
        grenze.zurueck = [this](int vorher) {
            const int ziel = kwiek::fokus_nach_meldung(kern.fenster(), vorher);
            if (QWidget* w = widget_von(kern.fenster() == kwiek::Fensterlage::simulation ? static_cast<QWidget*>(&kwiekform)
                                                                                          : &kwiektitelform,
                                        ziel))
                w->setFocus(Qt::OtherFocusReason);
        };
        kwiektitelform.setzeKwiekform(&kwiekform);
    }
};
