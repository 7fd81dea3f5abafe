#pragma once

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "programm.h"

// Clicks a panel button, as the mouse does.
inline void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Runs f inside the modal showing that "Start" opens, then closes it with "Zurück".
template <class F>
void waehrend_start(Programm& p, F&& f) {
    bool lief = false;
    QTimer::singleShot(0, [&] {
        lief = true;
        QVERIFY(p.kwiekform.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiekform));
        f();
        if (p.kwiekform.isVisible()) klick(p.kwiekform.Beenden);
    });
    klick(p.kwiektitelform.Panel2);
    QVERIFY(lief);
    QVERIFY(!p.kwiekform.isVisible());
}
