// The plot's picture and the simulation window's fullscreen, in the real
// windows: copy and save give exactly the pixels the plot shows (run at 100 %
// and 200 %), a file that cannot be written gives a message and the swarm
// goes on, the context menu offers both, and F11 and Escape take the window
// to the screen and back (run on a 1920 x 1080 screen at 100 % and 150 %).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include "bildablage.h"
#include "lage.h"
#include "modal.h"
#include "programm.h"
#include "pruefzugang.h"
#include "schriften.h"

namespace {


// A key as a person presses it in the simulation window: to whichever widget has the focus.
void taste(TKwiekform& k, Qt::Key t, Qt::KeyboardModifiers m = {}) {
    QWidget* ziel = QApplication::focusWidget();
    QTEST_ASSERT(ziel && ziel->window() == &k);
    QTest::keyClick(ziel, t, m);
}

// The scale the test was started with (1 where none is set).
double massstab() {
    bool zahl = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&zahl);
    return zahl ? f : 1.0;
}

// What the plot shows now, as the screen has it: the widget painted at its device pixel ratio.
QImage gezeigt(TKwiekform& k) {
    QImage g = k.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    g.setDevicePixelRatio(1.0);
    return g;
}

QImage rgb(const QImage& b) {
    QImage r = b.convertToFormat(QImage::Format_RGB32);
    r.setDevicePixelRatio(1.0);
    return r;
}

// The swarm drawn and standing still, so that the picture stays as it is shown.
void stehendes_bild(TKwiekform& k) {
    k.CheckBox1->setChecked(true); // the grid too: more than the arrows to compare
    QTRY_VERIFY(kwiek::Pruefzugang::bilder(*k.PaintBox1) > 2);
    klick(k.Panel2); // "Stop"
    QVERIFY(!k.Timer1->laeuft());
    QCoreApplication::processEvents();
}

QStringList dateien(const QString& ordner) { return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System); }

} // namespace

class TestBild : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QApplication::clipboard()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void amMassstabGestartet() {
        // The runs at 200 % and 150 % are not silently at 100 %.
        Programm p;
        waehrend_start(p, [&] { QCOMPARE(p.kwiekform.PaintBox1->devicePixelRatioF(), massstab()); });
    }

    void kopierenGibtDieGezeigtenPixel() {
        Programm p;
        waehrend_start(p, [&] {
            TKwiekform& k = p.kwiekform;
            stehendes_bild(k);
            const QImage soll = gezeigt(k);
            QCOMPARE(soll.size(), k.PaintBox1->size() * massstab());
            QVERIFY(QApplication::clipboard()->image().isNull());
            taste(k, Qt::Key_C, Qt::ControlModifier);
            const QImage kopiert = rgb(QApplication::clipboard()->image());
            QCOMPARE(kopiert.size(), soll.size());
            QVERIFY(kopiert == soll);
            QVERIFY(k.isVisible()); // nothing else happened
        });
    }

    void speichernSchreibtNurDieGewaehlteDatei() {
        Programm p;
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("schwarm.png"));
        int gefragt = 0;
        p.kwiekform.bildablage().dateiwahl = [&](QWidget* fenster) {
            ++gefragt;
            [&] { QCOMPARE(fenster, &p.kwiekform); }();
            return pfad;
        };
        waehrend_start(p, [&] {
            TKwiekform& k = p.kwiekform;
            stehendes_bild(k);
            const QImage soll = gezeigt(k);
            taste(k, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(gefragt, 1);
            QCOMPARE(dateien(ordner.path()), QStringList{QStringLiteral("schwarm.png")});
            QImage gelesen(pfad, "PNG");
            QVERIFY(!gelesen.isNull());
            QCOMPARE(gelesen.size(), soll.size());
            QVERIFY(rgb(gelesen) == soll);
            QVERIFY(!k.bildablage().meldung());
            // Saved again over it: still the one file, the picture of now.
            klick(k.Panel2); // the swarm moves on a while
            QTRY_VERIFY(gezeigt(k) != soll);
            klick(k.Panel2);
            QCoreApplication::processEvents();
            const QImage danach = gezeigt(k);
            taste(k, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(dateien(ordner.path()), QStringList{QStringLiteral("schwarm.png")});
            QVERIFY(rgb(QImage(pfad, "PNG")) == danach);
        });
    }

    void abbrechenSchreibtNichts() {
        Programm p;
        QTemporaryDir ordner;
        p.kwiekform.bildablage().dateiwahl = [](QWidget*) { return QString(); };
        waehrend_start(p, [&] {
            taste(p.kwiekform, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(dateien(ordner.path()).isEmpty());
            QVERIFY(!p.kwiekform.bildablage().meldung());
        });
    }

    void unschreibbareDatei_data() {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("missing folder") << QDir::temp().filePath(QStringLiteral("kwiek-fehlt-%1/bild.png").arg(QCoreApplication::applicationPid()));
        QTest::newRow("read-only file system") << QStringLiteral("/proc/kwiek-bild.png");
        QTest::newRow("a folder") << QDir::tempPath();
    }
    void unschreibbareDatei() {
        QFETCH(QString, pfad);
        Programm p;
        p.kwiekform.bildablage().dateiwahl = [&](QWidget*) { return pfad; };
        const bool war_da = QFileInfo::exists(pfad);
        waehrend_start(p, [&] {
            TKwiekform& k = p.kwiekform;
            QTRY_VERIFY(k.kern().ticks() > 0);
            taste(k, Qt::Key_S, Qt::ControlModifier);
            QMessageBox* m = k.bildablage().meldung();
            QVERIFY(m);
            QVERIFY(m->isVisible());
            QVERIFY2(m->text().contains(QDir::toNativeSeparators(pfad)), qPrintable(m->text()));
            QVERIFY2(m->text().startsWith(QStringLiteral("Das Bild konnte nicht nach")), qPrintable(m->text()));
            QCOMPARE(QFileInfo::exists(pfad), war_da);
            // The program goes on: the swarm moves behind the message, and the message closes.
            const std::uint64_t vorher = k.kern().ticks();
            QTRY_VERIFY(k.kern().ticks() > vorher);
            QVERIFY(k.isVisible());
            QTest::keyClick(m, Qt::Key_Escape);
            QTRY_VERIFY(!k.bildablage().meldung());
            QVERIFY(k.isVisible());
        });
    }

    void kontextmenue() {
        Programm p;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("menue.png"));
        p.kwiekform.bildablage().dateiwahl = [&](QWidget*) { return pfad; };
        waehrend_start(p, [&] {
            TKwiekform& k = p.kwiekform;
            QMenu& menue = k.bildablage().menue();
            QStringList texte;
            for (QAction* a : menue.actions()) texte << a->text();
            QCOMPARE(texte, (QStringList{QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern…")}));
            // the right button over the plot
            QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(40, 50), k.PaintBox1->mapToGlobal(QPoint(40, 50)));
            QApplication::sendEvent(k.PaintBox1, &rechts);
            QTRY_VERIFY(menue.isVisible());
            QCOMPARE(menue.pos(), k.PaintBox1->mapToGlobal(QPoint(40, 50)));
            menue.close();
            // the Menu key and Shift+F10, from a check box: over the plot all the same
            for (const auto& [t, m] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
                k.CheckBox1->setFocus();
                QVERIFY(!menue.isVisible());
                taste(k, t, m);
                QTRY_VERIFY(menue.isVisible());
                QVERIFY(k.PaintBox1->geometry().contains(k.mapFromGlobal(menue.pos())));
                menue.close();
            }
            // F10 alone opens nothing
            k.CheckBox1->setFocus();
            taste(k, Qt::Key_F10);
            QVERIFY(!menue.isVisible());
            // its entries do what the keys do
            stehendes_bild(k);
            const QImage soll = gezeigt(k);
            menue.actions().at(0)->trigger();
            QVERIFY(rgb(QApplication::clipboard()->image()) == soll);
            menue.actions().at(1)->trigger();
            QVERIFY(rgb(QImage(pfad, "PNG")) == soll);
        });
    }

    void vollbildMitF11UndEscape() {
        Programm p;
        waehrend_start(p, [&] {
            TKwiekform& k = p.kwiekform;
            const QRect vorher = k.geometry();
            const QRect schirm = k.screen()->geometry();
            QVERIFY(!k.isFullScreen());
            // Escape outside fullscreen is swallowed as before: the window stays.
            taste(k, Qt::Key_Escape);
            QVERIFY(k.isVisible());
            QCOMPARE(k.geometry(), vorher);
            for (const Qt::Key aus : {Qt::Key_F11, Qt::Key_Escape}) {
                k.v_scroll->setFocus();
                taste(k, Qt::Key_F11);
                QTRY_VERIFY(k.isFullScreen());
                QTRY_COMPARE(k.geometry(), schirm);
                // the plot and the panel where the core puts them for the screen's size
                const kwiek::Lage l = kwiek::simulationslage(schirm.width(), schirm.height(), k.masse());
                QTRY_COMPARE(k.PaintBox1->geometry(), QRect(l.plot.x, l.plot.y, l.plot.breite, l.plot.hoehe));
                QCOMPARE(k.Panel1->geometry(), QRect(l.tafel.x, l.tafel.y, l.tafel.breite, l.tafel.hoehe));
                QCOMPARE(k.leinwand().breite(), l.plot.breite);
                QCOMPARE(k.leinwand().hoehe(), l.plot.hoehe);
                QVERIFY(k.rect().contains(k.Panel1->geometry()));
                // the panel stays usable: its keys and its panels
                QCOMPARE(QApplication::focusWidget(), k.v_scroll);
                const int v = k.v_scroll->value();
                taste(k, Qt::Key_Right);
                QCOMPARE(k.v_scroll->value(), v + 1);
                const bool lief = k.Timer1->laeuft();
                klick(k.Panel2);
                QCOMPARE(k.Timer1->laeuft(), !lief);
                klick(k.Panel2);
                taste(k, aus);
                QTRY_VERIFY(!k.isFullScreen());
                QTRY_COMPARE(k.geometry(), vorher);
                QVERIFY(k.isVisible());
                const kwiek::Lage zurueck = kwiek::simulationslage(k.width(), k.height(), k.masse());
                QTRY_COMPARE(k.PaintBox1->width(), zurueck.plot.breite);
            }
        });
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestBild t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_bild.moc"
