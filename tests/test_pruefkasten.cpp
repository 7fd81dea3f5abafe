// The guide to a new control as a test: a build whose control table has one
// more check box, which no stored layout and no file of the desktop's face
// names. It must stand where its row says, be reached by Tab, be named for
// screen readers, and hand a click and its key to the core as its row's event.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdlib>
#include <functional>

#include "programm.h"
#include "schriften.h"

using namespace kwiek;

static_assert(pruefkasten, "this test is built against the core with the test-only check box");

namespace {

void aktiv(QWidget* fenster) {
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
}

int nummer() { return steuer_nummer(Fensterlage::simulation, "pruefkasten"); }

} // namespace

class TestPruefkasten : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // No file of the face and no stored layout knows it: the row alone brings it.
    void keineDateiDerOberflaecheNenntIhn() {
        const QDir ui(QStringLiteral(KWIEK_UI_DIR));
        const QStringList dateien = ui.entryList({"*.cpp", "*.h", "*.ui"}, QDir::Files);
        QVERIFY(dateien.contains(QStringLiteral("Kwiek1.ui")));
        QVERIFY(dateien.contains(QStringLiteral("bindung.cpp")));
        for (const QString& d : dateien) {
            QFile f(ui.filePath(d));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("pruefkasten"), qPrintable(d));
        }
    }

    void stehtWoEntworfenUndWoDieLageEsSagt() {
        const int i = nummer();
        QVERIFY(i >= 0);
        const Steuerelement& e = steuerelemente[static_cast<std::size_t>(i)];
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        auto* box = qobject_cast<QCheckBox*>(widget_von(&k, i));
        QVERIFY(box);
        QCOMPARE(steuer_von(box), i);
        // among the panel's other controls, in the window's font and scheme
        QCOMPARE(box->parentWidget(), widget_von(&k, steuer_nummer(Fensterlage::simulation, "CheckBox1"))->parentWidget());
        QCOMPARE(box->text(), QString::fromStdString(beschriftung(i, Sprache::de)));
        QCOMPARE(box->isChecked(), e.wert != 0);
        QCOMPARE(box->font(), k.CheckBox1->font());
        QCOMPARE(box->palette().color(QPalette::Window), k.palette().color(QPalette::Window));
        aktiv(&k);
        QVERIFY(box->isVisible());
        // at the designed size, where designed; at another, where the core's geometry puts it
        QCOMPARE(k.size(), QSize(entwurf_breite, simulation_hoehe));
        QCOMPARE(box->geometry(), QRect(e.entwurf.x, e.entwurf.y, e.entwurf.breite, e.entwurf.hoehe));
        k.resize(500, 700);
        const Lage hoch = simulationslage(k.width(), k.height(), k.masse());
        const Feld g = hoch.felder[static_cast<std::size_t>(i)];
        QCOMPARE(box->mapTo(&k, QPoint(0, 0)), QPoint(g.x, g.y));
        k.hide();
    }

    // Tab reaches it in its row's place; Shift+Tab goes back.
    void tabErreichtIhn() {
        const int i = nummer();
        const int vorher = naechster_fokus(Fensterlage::simulation, i, true);
        const int danach = naechster_fokus(Fensterlage::simulation, i, false);
        QVERIFY(vorher != i && danach != i);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        aktiv(&k);
        widget_von(&k, vorher)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget_von(&k, i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget_von(&k, danach));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), widget_von(&k, i));
        k.hide();
    }

    // A screen reader finds it in the window's tree, a check box named by its caption.
    void fuerBildschirmleserBenannt() {
        const int i = nummer();
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        aktiv(&k);
        QWidget* box = widget_von(&k, i);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->isValid());
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QCOMPARE(a->text(QAccessible::Name), QString::fromStdString(beschriftung(i, Sprache::de)));
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);
        QVERIFY(a->state().focusable);
        // reached from the window down, as a screen reader walks it
        bool gefunden = false;
        std::function<void(QAccessibleInterface*)> gehe = [&](QAccessibleInterface* knoten) {
            for (int c = 0; c < knoten->childCount() && !gefunden; ++c)
                if (QAccessibleInterface* kind = knoten->child(c)) {
                    gefunden = kind->object() == box;
                    gehe(kind);
                }
        };
        gehe(QAccessible::queryAccessibleInterface(&k));
        QVERIFY(gefunden);
        k.hide();
    }

    // A click and its key (Space, the toolkit's) send its row's event: the core
    // holds its new value; a value the core sets shows without coming back.
    void klickUndTasteErreichenDenKern() {
        const int i = nummer();
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        aktiv(&k);
        auto* box = qobject_cast<QCheckBox*>(widget_von(&k, i));
        QCOMPARE(p.kern.wert(i), 0);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(p.kern.wert(i), 1);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QCOMPARE(p.kern.wert(i), 0);
        // the core's own change: the box follows, and nothing more reaches the core
        const Antwort a = p.kern.stellen(i, 1);
        QVERIFY(a.hat_geaendert(i));
        k.uebernehmen(a);
        QVERIFY(box->isChecked());
        QCOMPARE(p.kern.wert(i), 1);
        QCOMPARE(p.grenze.fehler(), 0);
        k.hide();
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestPruefkasten t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_pruefkasten.moc"
