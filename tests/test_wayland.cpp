// The real windows on a Wayland compositor, on whatever platform the caller
// sets (tests/wayland.sh starts a headless compositor and sets it to wayland).
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "programm.h"
#include "pruefzugang.h"
#include "schriften.h"

namespace {

void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void aufWayland() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void startTicksZurueckEnde() {
        Programm p;
        p.kwiektitelform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiektitelform));
        bool drin = false;
        QTimer::singleShot(0, [&] {
            // "Start": the simulation window, modal, with the ticks and pictures running
            QVERIFY(p.kwiekform.isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(&p.kwiekform));
            QCOMPARE(QApplication::activeModalWidget(), &p.kwiekform);
            const auto ticks = p.kern.ticks();
            const auto bilder = kwiek::Pruefzugang::bilder(*p.kwiekform.PaintBox1);
            QTRY_VERIFY(p.kern.ticks() > ticks + 100);
            QTRY_VERIFY(kwiek::Pruefzugang::bilder(*p.kwiekform.PaintBox1) > bilder + 3);
            drin = true;
            klick(p.kwiekform.Beenden); // "Zurück"
        });
        klick(p.kwiektitelform.Panel2);
        QVERIFY(drin);
        QVERIFY(!p.kwiekform.isVisible());
        QVERIFY(p.kwiektitelform.isVisible());
        // "Ende" ends the real message loop
        QTimer::singleShot(50, [&] { klick(p.kwiektitelform.Panel1); });
        bool zu_spaet = false;
        QTimer::singleShot(10000, [&] {
            zu_spaet = true;
            qApp->exit(1);
        });
        qApp->setQuitOnLastWindowClosed(true);
        const int rc = QApplication::exec();
        QVERIFY(!zu_spaet);
        QCOMPARE(rc, 0);
        QVERIFY(!p.kwiektitelform.isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestWayland t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_wayland.moc"
