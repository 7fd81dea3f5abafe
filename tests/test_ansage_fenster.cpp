// What screen readers hear of the simulation window's plot: its description
// tells the state it shows, and what an action did or where the swarm is (F2)
// comes after it, in the window's language.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <cstdlib>

#include "programm.h"
#include "schriften.h"
#include "tafelknopf.h"
#include "uebersetzung.h"

namespace {

Tafelknopf* knopf(QWidget* fenster, const QString& caption) {
    for (auto* k : fenster->findChildren<Tafelknopf*>())
        if (k->caption() == caption) return k;
    return nullptr;
}

QString beschreibung(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description) : QString();
}

} // namespace

class TestAnsageFenster : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The description follows the axes, Stop and the window, and holds what
    // the last action said: the state first, as the core words it.
    void beschreibungFolgtDemZustand() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QWidget* plot = k.PaintBox1;
        const QString anfang = beschreibung(plot);
        QVERIFY2(anfang.startsWith(QString::fromUtf8("Fünfzig Vögel")), qPrintable(anfang));
        QVERIFY2(anfang.contains(QString::fromUtf8("ohne Achsen, läuft.")), qPrintable(anfang));
        // The first swarm flies apart within seconds of running: either, by now.
        QVERIFY2(anfang.contains(QString::fromUtf8("Schwarm geballt")) || anfang.contains(QString::fromUtf8("Schwarm verstreut")),
                 qPrintable(anfang));
        QVERIFY2(anfang.contains(QString::fromUtf8("Fenstermitte x 0, y 0, Fensterbreite 20.")), qPrintable(anfang));

        k.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();
        QVERIFY2(beschreibung(plot).contains(QString::fromUtf8("mit Achsen, läuft.")), qPrintable(beschreibung(plot)));

        Tafelknopf* stop = knopf(&k, QStringLiteral("Stop"));
        QVERIFY(stop);
        stop->klicken();
        QVERIFY2(beschreibung(plot).contains(QString::fromUtf8("mit Achsen, angehalten. ")), qPrintable(beschreibung(plot)));
        QVERIFY2(beschreibung(plot).trimmed().endsWith(QStringLiteral("Angehalten.")), qPrintable(beschreibung(plot)));
        stop->klicken();
        QVERIFY2(beschreibung(plot).trimmed().endsWith(QString::fromUtf8("Läuft wieder.")), qPrintable(beschreibung(plot)));

        knopf(&k, QString::fromUtf8("Schwarm generieren"))->klicken();
        QVERIFY2(beschreibung(plot).trimmed().endsWith(QStringLiteral("Neuer Schwarm, geballt.")), qPrintable(beschreibung(plot)));
        QVERIFY2(beschreibung(plot).contains(QStringLiteral("Schwarm geballt, mit Achsen")), qPrintable(beschreibung(plot)));
        knopf(&k, QString::fromUtf8("System Schwarmmitte"))->klicken();
        QVERIFY2(beschreibung(plot).contains(QString::fromUtf8("Fenster auf die Schwarmmitte gerückt: x ")), qPrintable(beschreibung(plot)));
        const kwiek::Zustand& z = p.kern.zustand();
        const QString mitte = QString::fromStdString("Fenstermitte x " + kwiek::zahltext((z.xmin + z.xmax) / 2, kwiek::Sprache::de) +
                                                     ", y " + kwiek::zahltext((z.ymin + z.ymax) / 2, kwiek::Sprache::de));
        QVERIFY2(beschreibung(plot).contains(mitte), qPrintable(beschreibung(plot) + " / " + mitte));
        k.hide();
    }

    // F2 reads where the swarm is into the plot's description; said twice,
    // the description changes twice, so that it is heard twice.
    void f2SagtWoDerSchwarmIst() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.show();
        k.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k));
        QWidget* plot = k.PaintBox1;
        const kwiek::Schwarmlage l = kwiek::schwarmlage(p.kern.zustand());
        const QString soll = QString::fromStdString(kwiek::schwarmtext(l, kwiek::Sprache::de));
        QVERIFY(soll.contains(QStringLiteral("von 50 Vögeln im Fenster")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const QString einmal = beschreibung(plot);
        QVERIFY2(einmal.trimmed().endsWith(soll), qPrintable(einmal + " / " + soll));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const QString zweimal = beschreibung(plot);
        QVERIFY2(zweimal.trimmed().endsWith(soll), qPrintable(zweimal));
        QVERIFY(zweimal != einmal); // a changed description, though the words are the same
        k.hide();
    }

    // While only time passes, the description reads alike at every wake-up
    // (the swarm's spread is measured now and then; a scattered swarm stays
    // scattered): nothing of a frame's own in it.
    void weckenAendertNichts() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        k.findChild<QCheckBox*>(QStringLiteral("schwarmbox"))->click(); // a new swarm, scattered
        QTest::qWait(20);
        const QString vorher = beschreibung(k.PaintBox1);
        QVERIFY2(vorher.contains(QStringLiteral("Schwarm verstreut")), qPrintable(vorher));
        QStringList gesehen;
        const std::uint64_t ticks = k.kern().ticks();
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(10);
            if (beschreibung(k.PaintBox1) != vorher) gesehen << beschreibung(k.PaintBox1);
        }
        QVERIFY(k.kern().ticks() > ticks + 20);
        QVERIFY2(gesehen.isEmpty(), qPrintable(vorher + " / " + gesehen.join(QStringLiteral(" / "))));
        QVERIFY(vorher.contains(QString::fromUtf8("läuft")));
        k.hide();
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    Uebersetzung sprache(kwiek::Sprache::de);
    sprache.installieren();
    TestAnsageFenster t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_ansage_fenster.moc"
