#pragma once

#include "fehlerbox.h"
#include "kern.h"
#include "kwiek1.h"
#include "kwiek1t.h"
#include "tabelle.h"
#include "tafel.h"
#include "tastatur.h"

// The program: its core with the one swarm state, and its windows, created in
// the order that makes the title window the main window: title first, then
// the simulation window, hidden, whose creation makes the first swarm and
// starts its timer; and the one watcher of its keys and its mouse. sprache is
// the language the windows speak, as main has chosen it; tageszeit and
// monoton the clocks it reads (the time of day for the reseed, the monotonic
// one every event is timed by).
struct Programm {
    Fehlerbox grenze;
    kwiek::Kern kern;
    const kwiek::Zufall& zufall;
    Tkwiektitelform kwiektitelform;
    TKwiekform kwiekform;
    Tastatur tastatur;

    explicit Programm(kwiek::Sprache sprache) : Programm([] { return kwiek::tageszeit_ms(); }, sprache) {}
    explicit Programm(std::function<std::uint32_t()> tageszeit = [] { return kwiek::tageszeit_ms(); },
                      kwiek::Sprache sprache = kwiek::Sprache::de, TKwiekform::Uhr monoton = kwiek::monoton_ns)
        : kern(grenze, {std::move(tageszeit)}), zufall(kern.zufall()), kwiektitelform(kern, sprache),
          kwiekform(kern, grenze, sprache, std::move(monoton)), tastatur(kern, sprache, [this] { return grenze.box() != nullptr; }) {
        grenze.setzeFenster(&kwiekform);
        grenze.zurueck = [this](int vorher) {
            const int ziel = kwiek::fokus_nach_meldung(kern.fenster(), vorher);
            if (QWidget* w = widget_von(kern.fenster() == kwiek::Fensterlage::simulation ? static_cast<QWidget*>(&kwiekform)
                                                                                          : &kwiektitelform,
                                        ziel))
                w->setFocus(Qt::OtherFocusReason);
        };
        kwiektitelform.setzeKwiekform(&kwiekform);
        // The focus mark follows every key and mouse press.
        for (QWidget* fenster : {static_cast<QWidget*>(&kwiektitelform), static_cast<QWidget*>(&kwiekform)})
            for (Tafel* t : fenster->findChildren<Tafel*>())
                QObject::connect(&tastatur, &Tastatur::eingegeben, t, &Tafel::markeErneuern);
    }
};
