// The real windows, driven under the offscreen platform.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <stdexcept>
#include <vector>

#include "modal.h"
#include "programm.h"
#include "pruefzugang.h"
#include "qtbild.h"
#include "schriften.h"

using namespace kwiek;

namespace {

// Gathers connection complaints from the message handler. init() empties it before each test and
// cleanup() fails the test if anything was added meanwhile.
QStringList verbindungsfehler;
// The handler that was installed before melder, kept so that every message still reaches it. It is
// null if there was none.
QtMessageHandler voriger = nullptr;

// Collects every complaint about a connection, then passes the message on to QtTest.
void melder(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    // This matches on the message text alone. Any warning that mentions QObject::connect counts,
    // not only a missing slot or signal.
    if (text.contains(QLatin1String("No such slot")) || text.contains(QLatin1String("No such signal")) ||
        text.contains(QLatin1String("QObject::connect")))
        verbindungsfehler.append(text);
    // Passing the message on keeps QtTest's own handling and output of messages working as before.
    if (voriger) voriger(typ, ort, text);
}


// Returns true only if every pixel of the image from PaintBox1->jetzt_rastern() equals the window
// colour of k's palette. It stops at the first pixel that differs. An image with no pixels also
// yields true.
bool nur_hintergrund(TKwiekform& k) {
    const QImage b = k.PaintBox1->jetzt_rastern();
    // rgb() carries an opaque alpha, so the comparison is between full QRgb values and not between
    // colour channels alone.
    const QRgb h = k.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != h) return false;
    return true;
}

// A monotonic clock that only the test moves, in nanoseconds, for a program
// made to be timed by it.
struct Testuhr {
    // The clock starts at 1'000'000'000 ns and moves only through vor().
    std::int64_t ns = 1'000'000'000;
    // Milliseconds are scaled to nanoseconds and truncated toward zero. For example, vor(2) adds
    // 2'000'000 and vor(10'000) adds 10'000'000'000.
    void vor(double ms) { ns += static_cast<std::int64_t>(ms * 1e6); }
    TKwiekform::Uhr uhr() {
        // The lambda captures this. The Testuhr must therefore outlive the Programm it is handed
        // to; every test declares it before the Programm, so it is destroyed after it.
        return [this] { return ns; };
    }
};

// A dark scheme, as a desktop's platform theme hands it to every program.
QPalette dunkle_palette() {
    // Starts from a default palette and overwrites the roles listed below.
    QPalette d;
    const QColor fenster(53, 53, 53), grund(35, 35, 35), text(230, 230, 230);
    // The same colours go into all three groups, so the look does not change when a window gains
    // or loses activity or a control is disabled.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        d.setColor(g, QPalette::Window, fenster);
        d.setColor(g, QPalette::WindowText, text);
        d.setColor(g, QPalette::Base, grund);
        d.setColor(g, QPalette::AlternateBase, fenster);
        d.setColor(g, QPalette::Text, text);
        d.setColor(g, QPalette::Button, fenster);
        d.setColor(g, QPalette::ButtonText, text);
        d.setColor(g, QPalette::Light, QColor(80, 80, 80));
        d.setColor(g, QPalette::Midlight, QColor(66, 66, 66));
        d.setColor(g, QPalette::Mid, QColor(45, 45, 45));
        d.setColor(g, QPalette::Dark, QColor(25, 25, 25));
        d.setColor(g, QPalette::Shadow, QColor(10, 10, 10));
    }
    return d;
}

// How many pixels of w, as shown, are of about colour c, and how many of the light face.
std::pair<int, int> dunkle_und_helle(QWidget* w, QRgb c = qRgb(0, 0, 0)) {
    // Taken from the whole window, so that a transparent control shows what lies beneath it.
    const QImage b = w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage().convertToFormat(QImage::Format_RGB32);
    // dunkel counts pixels near c, and hell counts pixels that are exactly 0xefefef.
    int dunkel = 0, hell = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            // "Near" means the summed absolute channel difference is below 200. With c black,
            // (60,60,60) sums to 180 and counts, while (70,70,70) sums to 210 and does not. The
            // bool adds as 0 or 1.
            dunkel += std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) + std::abs(qBlue(p) - qBlue(c)) < 200;
            // Only an exact match counts as light face, so blended edge pixels can count as
            // neither.
            hell += p == qRgb(0xef, 0xef, 0xef);
        }
    return {dunkel, hell};
}

// The roles a screen reader names, for the ones our windows have.
QString rollenname(QAccessible::Role r) {
    // Pane and Grouping both print as "panel". Any role not listed prints as "role N" with its
    // numeric value, so an unexpected role cannot match any of the expected lines.
    switch (r) {
    case QAccessible::Button: return QStringLiteral("push button");
    case QAccessible::CheckBox: return QStringLiteral("check box");
    case QAccessible::ScrollBar: return QStringLiteral("scroll bar");
    case QAccessible::Graphic: return QStringLiteral("image");
    case QAccessible::StaticText: return QStringLiteral("label");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::Window: return QStringLiteral("frame");
    case QAccessible::Client: return QStringLiteral("filler");
    case QAccessible::Pane: return QStringLiteral("panel");
    case QAccessible::Grouping: return QStringLiteral("panel");
    default: return QStringLiteral("role %1").arg(int(r));
    }
}

// The accessibility tree below w, one line per visible element: role, name, and
// the value or the description where there is one.
void zugangsbaum(QAccessibleInterface* a, int tiefe, QStringList& zeilen) {
    // A null interface, or one whose state is invisible, is skipped along with its whole subtree.
    if (!a || a->state().invisible) return;
    // Indentation is two spaces per level. The name is always quoted, so an element with no name
    // prints as "" and the nameless check further down can find it.
    QString z = QString(tiefe * 2, QLatin1Char(' ')) + rollenname(a->role()) + QStringLiteral(" \"") +
                a->text(QAccessible::Name) + QStringLiteral("\"");
    // Only the integer part of the current value is printed.
    if (auto* v = a->valueInterface()) z += QStringLiteral(" value %1").arg(v->currentValue().toInt());
    if (!a->text(QAccessible::Description).isEmpty()) z += QStringLiteral(" (%1)").arg(a->text(QAccessible::Description));
    // "[press]" is appended only when the element offers the standard press action, not for every
    // element that has actions.
    if (a->actionInterface() && a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        z += QStringLiteral(" [press]");
    zeilen.append(z);
    // Recursion follows child order, so the lines come out in pre-order, each parent before its
    // children.
    for (int i = 0; i < a->childCount(); ++i) zugangsbaum(a->child(i), tiefe + 1, zeilen);
}

// Stands in as the seed clock handed to Programm. It counts how often the clock is read and always
// returns zeit, so a test can check both when reseeding happens and which seed was used.
struct Uhrzaehler {
    int aufrufe = 0;
    std::uint32_t zeit = 12'345'678;
};

} // namespace

// QTest::qExec runs these private slots in declaration order. It calls initTestCase once, then
// init before and cleanup after every test function.
class TestFenster : public QObject {
    Q_OBJECT

private slots:
    // Installed once for the whole run; the handler that was in place before is kept in voriger.
    void initTestCase() { voriger = qInstallMessageHandler(melder); }
    // Emptied so that complaints left over from an earlier test cannot fail this one.
    void init() { verbindungsfehler.clear(); }
    // Checks two conditions after every test function: no connection complaint was logged, and no
    // top-level window is left over.
    void cleanup() {
        QVERIFY2(verbindungsfehler.isEmpty(), qPrintable(verbindungsfehler.join('\n')));
        // No window may outlive its test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // topLevelWidgets includes hidden widgets, so a window that was only hidden, not
        // destroyed, still counts. Each test's Programm is destroyed at the end of its function,
        // before cleanup runs.
        const auto uebrig = QApplication::topLevelWidgets();
        QVERIFY2(uebrig.isEmpty(), qPrintable(QStringLiteral("%1 window(s) leaked").arg(uebrig.size())));
    }

    // Constructing Programm alone must log no connection complaint. After that, each simulation
    // control that has an event in the table is actuated, and the test checks that it reaches the
    // handler named for that event.
    void verbindungenAufgeloest() {
        Programm p;
        QVERIFY2(verbindungsfehler.isEmpty(), qPrintable(verbindungsfehler.join('\n')));
        // Every control of the simulation window reaches the core as its row's event,
        // bound from the table alone: a check box's and a scroll bar's new value, a
        // panel's handler.
        TKwiekform& k = p.kwiekform;
        std::vector<std::string> handler;
        // Every handler passes its location name to probe. Recording these names lets the test see
        // which handler a control's action reached first.
        p.grenze.probe = [&](const char* ort) { handler.emplace_back(ort); };
        // The same index i selects the table row, the widget through widget_von, and the core
        // value through kern.wert.
        for (int i = 0; i < kwiek::steuer_zahl; ++i) {
            const kwiek::Steuerelement& e = kwiek::steuerelemente[static_cast<std::size_t>(i)];
            // Rows of other windows, and rows without an event, have nothing to reach, so they are
            // skipped.
            if (e.fenster != kwiek::Fensterlage::simulation || !e.ereignis) continue;
            QWidget* w = widget_von(&k, i);
            QVERIFY2(w, e.name);
            handler.clear();
            // Setting the opposite state guarantees a real change, so the check box always emits
            // its change signal.
            if (auto* b = qobject_cast<QCheckBox*>(w)) {
                b->setChecked(!b->isChecked());
                QCOMPARE(p.kern.wert(i), int(b->isChecked()));
            } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
                // Moves to whichever end the bar is not at: to min if it sits at max, otherwise to
                // max. The value therefore always changes as long as min and max differ.
                s->setValue(s->value() == e.max ? e.min : e.max);
                QCOMPARE(p.kern.wert(i), s->value());
            } else if (auto* t = qobject_cast<Tafelknopf*>(w)) {
                // A panel has no value to compare, so only the handler name is checked for it.
                t->klicken();
            } else {
                // Any other widget type fails the test and names the row.
                QFAIL(e.name);
            }
            const char* soll = kwiek::handler(*e.ereignis).name;
            // Compares the first handler reached. An empty string stands for "none reached", so a
            // control wired to nothing fails with a readable comparison instead of a crash.
            QCOMPARE(handler.empty() ? std::string() : handler.front(), std::string(soll));
        }
        // handler is declared after p and is destroyed first. Clearing probe keeps p from calling
        // a lambda that still refers to it.
        p.grenze.probe = nullptr;
        // None of the actions above may have counted a fault.
        QCOMPARE(p.grenze.fehler(), 0);
    }

    void startZustand() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        QCOMPARE(p.kern.zustand().anzahl, 50);
        QCOMPARE(p.kern.zustand().dt, 0.0);
        QVERIFY(!k.isVisible());
        // The timer runs from construction on, even though the window is not yet shown.
        QVERIFY(k.Timer1->laeuft());
        QCOMPARE(k.Timer1->interval(), 2);
        QCOMPARE(k.PaintBox1->width(), 615);
        QCOMPARE(k.PaintBox1->height(), 585);
        // 30.75 is the paint box width 615 divided by 20, the same rule that
        // groesseBehaeltMassstab checks with 815 / 20.0.
        QCOMPARE(p.kern.zustand().xfaktor, 30.75);
        // the window font, inherited by the check boxes and panels: "System" 13 px, a bold sans here
        QCOMPARE(k.font().family(), QStringLiteral("System"));
        QCOMPARE(k.font().pixelSize(), 13);
        // QFontInfo reports the family actually matched, while font().family() reports only the
        // name that was requested.
        QCOMPARE(QFontInfo(k.Panel2->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(k.Panel2->font().bold());
        k.leinwand().refresh();
        QCOMPARE(k.leinwand().schrift().name, std::string("System"));
        QCOMPARE(k.leinwand().schrift().pixel, 13);
        // the first swarm is the one from the start state of the random source
        QVERIFY(std::fabs(p.kern.zustand().x[1] - -2.12521) < 5e-6);
        // 26 draws per bird times 50 birds gives 1300 draws for the first swarm.
        QCOMPARE(p.kern.zufall().zuege, 26u * 50);
        // the first tick moves nothing; its redraw sets dt
        k.Timer1->setLaeuft(false);
        const Zustand vorher = p.kern.zustand();
        // Feeds the core's result for a tick event back into the window through uebernehmen, as
        // the timer would.
        k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        for (int i = 1; i <= 50; ++i) QCOMPARE(p.kern.zustand().x[i], vorher.x[i]);
        QCOMPARE(p.kern.zustand().dt, 0.5);
        k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        QVERIFY(p.kern.zustand().x[1] != vorher.x[1]);
    }

    // Each row holds an object name, the expected geometry relative to Panel1, and the expected
    // text. Scroll bars get an empty text because no branch compares text for them.
    void fensterLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<QString>("text");
        QTest::newRow("CheckBox1") << "CheckBox1" << QRect(16, 8, 121, 17) << "Netz zeichnen";
        QTest::newRow("schwarmbox") << "schwarmbox" << QRect(16, 32, 97, 17) << "Schwarm";
        QTest::newRow("v_scroll") << "v_scroll" << QRect(16, 72, 121, 17) << "";
        QTest::newRow("Label1") << "Label1" << QRect(48, 96, 61, 15) << "v- Masstab";
        QTest::newRow("s_scroll") << "s_scroll" << QRect(16, 120, 121, 17) << "";
        QTest::newRow("Label2") << "Label2" << QRect(48, 144, 60, 15) << "s- Masstab";
        QTest::newRow("dt_scroll") << "dt_scroll" << QRect(24, 200, 113, 17) << "";
        QTest::newRow("Label3") << "Label3" << QRect(152, 200, 11, 15) << "dt";
        QTest::newRow("interaktion") << "interaktion" << QRect(24, 240, 97, 17) << "Interaktion";
        QTest::newRow("reflexionsbox") << "reflexionsbox" << QRect(24, 272, 97, 17) << "Reflexion";
        QTest::newRow("mittepanel") << "mittepanel" << QRect(1, 379, 183, 41) << "System Schwarmmitte";
        QTest::newRow("generatorpanel") << "generatorpanel" << QRect(1, 420, 183, 41) << "Schwarm generieren";
        QTest::newRow("zeichenpanel") << "zeichenpanel" << QRect(1, 461, 183, 41) << "Schwarm zeichnen";
        QTest::newRow("Panel2") << "Panel2" << QRect(1, 502, 183, 41) << "Stop";
        // fromUtf8 keeps the non-ASCII character intact.
        QTest::newRow("Beenden") << "Beenden" << QRect(1, 543, 183, 41) << QString::fromUtf8("Zurück");
    }
    // Every row builds and shows its own Programm, so rows cannot affect each other.
    void fensterLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometrie);
        QFETCH(QString, text);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QCOMPARE(k.windowTitle(), QStringLiteral("Der durudozuv Kwiekreigen v6.0"));
        QCOMPARE(k.size(), QSize(800, 585));
        QVERIFY(k.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(k.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!k.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        // Panel1 starts at x 615, right of the 615-pixel paint box, and 615 + 185 gives the window
        // width of 800.
        QCOMPARE(k.Panel1->geometry(), QRect(615, 0, 185, 585));
        // findChild searches the whole subtree. The parentWidget check below then demands that the
        // control be a direct child of Panel1.
        auto* w = k.Panel1->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), k.Panel1);
        QCOMPARE(w->geometry(), geometrie);
        // The branch is chosen by widget type. A scroll bar matches none of the branches, so only
        // its geometry is checked.
        if (auto* knopf = qobject_cast<Tafelknopf*>(w)) {
            QCOMPARE(knopf->caption(), text);
            QCOMPARE(knopf->focusPolicy(), Qt::TabFocus); // Tab reaches it; the mouse presses it and leaves the focus
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QCOMPARE(box->text(), text);
            QCOMPARE(QFontInfo(box->font()).pixelSize(), 13);
            QVERIFY(box->font().bold());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        }
        // Hidden before p is destroyed at the end of the function.
        k.hide();
    }

    void reglerBereiche() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        // One scroll bar with its expected minimum, maximum and starting value.
        struct Fall {
            QScrollBar* s;
            int lo, hi, pos;
        };
        // v_scroll goes down to 0, while s_scroll and dt_scroll start at 1. All three start at 10.
        for (const Fall f : {Fall{k.v_scroll, 0, 100, 10}, Fall{k.s_scroll, 1, 100, 10}, Fall{k.dt_scroll, 1, 100, 10}}) {
            QCOMPARE(f.s->minimum(), f.lo);
            QCOMPARE(f.s->maximum(), f.hi);
            QCOMPARE(f.s->value(), f.pos);
            QCOMPARE(f.s->singleStep(), 1);
            // A page step of 1 makes a click in the trough move the bar by one, just as the arrows
            // do.
            QCOMPARE(f.s->pageStep(), 1);
            QVERIFY(f.s->hasTracking());
        }
        QVERIFY(!k.CheckBox1->isChecked());
        QVERIFY(k.schwarmbox->isChecked());
        QVERIFY(!k.interaktion->isChecked());
        QVERIFY(k.reflexionsbox->isChecked());
    }

    // Checks the Tab order of both windows against the lists below.
    void tabReihenfolge() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        Tkwiektitelform& t = p.kwiektitelform;
        // as each window reads from the top down, the panels last; the title's left to right
        const QList<QList<QWidget*>> reihen = {
            {k.CheckBox1, k.schwarmbox, k.v_scroll, k.s_scroll, k.interaktion, k.dt_scroll, k.reflexionsbox, k.mittepanel,
             k.generatorpanel, k.zeichenpanel, k.Panel2, k.Beenden},
            {t.Panel2, t.Panel1}};
        // For each window, the test walks nextInFocusChain from the first expected widget and
        // collects only the widgets that accept Tab focus, until the walk returns to its start.
        for (const QList<QWidget*>& soll : reihen) {
            QList<QWidget*> ist;
            QWidget* w = soll.first();
            do {
                if (w->focusPolicy() & Qt::TabFocus) ist.append(w);
                w = w->nextInFocusChain();
            } while (w != soll.first() && ist.size() < 20);
            // Compared as whole lists, so both the order and the absence of any extra Tab stop are
            // checked.
            QCOMPARE(ist, soll);
        }
    }

    // Checks the title window's title, size, picture, labels and buttons, and how they behave when
    // the window is resized.
    void titelfenster() {
        Programm p;
        Tkwiektitelform& t = p.kwiektitelform;
        QCOMPARE(t.windowTitle(), QStringLiteral(" Der durudozuv Kwiekreigen v6.0"));
        QCOMPARE(t.size(), QSize(800, 584));
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(t.Image1->geometry(), QRect(0, 0, 800, 584));
        QVERIFY(!t.Image1->pixmap().isNull());
        // The pixmap keeps its own size, 640 × 480, while the label holding it fills the 800 × 584
        // window.
        QCOMPARE(t.Image1->pixmap().size(), QSize(640, 480));
        QCOMPARE(t.Label2->geometry(), QRect(40, 16, 646, 73));
        QCOMPARE(t.Label1->geometry(), QRect(44, 14, 646, 73));
        QCOMPARE(t.Panel2->geometry(), QRect(40, 487, 193, 41));
        QCOMPARE(t.Panel1->geometry(), QRect(504, 487, 193, 41));
        QCOMPARE(t.Label1->text(), QStringLiteral("Dirizodivi Kwiekreigen"));
        QCOMPARE(QFontInfo(t.Label1->font()).pixelSize(), 64);
        QVERIFY(!t.windowIcon().isNull());
        QVERIFY(!p.kwiekform.windowIcon().isNull());
        // the picture follows the window, the title and the buttons stay
        t.resize(1000, 700);
        // QTRY_COMPARE keeps processing events until the resize reaches the picture or the timeout
        // passes.
        QTRY_COMPARE(t.Image1->size(), QSize(1000, 700));
        // The buttons keep their geometry from before the resize.
        QCOMPARE(t.Panel1->geometry(), QRect(504, 487, 193, 41));
        QCOMPARE(t.Label2->pos(), QPoint(40, 16));
        // the blue title over the yellow one: painted later
        QVERIFY(t.Image1->children().indexOf(t.Label1) > t.Image1->children().indexOf(t.Label2));
    }

    // Runs the simulation window twice with a counting seed clock. It checks that each showing
    // reads the clock once, reseeds and recenters, and reuses the same window.
    void startZurueckStart() {
        Uhrzaehler uhr;
        // The value returned by this clock becomes the random source's stand, as the second
        // showing checks.
        Programm p([&uhr] {
            ++uhr.aufrufe;
            return uhr.zeit;
        });
        TKwiekform* erstes = nullptr;
        double x_vorher = 0;
        waehrend_start(p, [&] {
            erstes = &p.kwiekform;
            QCOMPARE(uhr.aufrufe, 1); // one activation per showing
            p.kwiekform.mittepanel->klicken();
            x_vorher = p.kern.zustand().x[1];
        });
        // Ending the showing reads the clock no further time.
        QCOMPARE(uhr.aufrufe, 1);
        const auto ticks_hinter = p.kern.ticks();
        // The timer keeps ticking after the window is hidden. QTRY_VERIFY runs the event loop so
        // the ticks can happen.
        QTRY_VERIFY(p.kern.ticks() > ticks_hinter); // hidden, the ticks go on
        waehrend_start(p, [&] {
            // The second showing uses the very same window object, not a new one.
            QCOMPARE(&p.kwiekform, erstes);
            QCOMPARE(uhr.aufrufe, 2);
            QCOMPARE(p.kern.zufall().stand, uhr.zeit); // reseeded from the clock
            QVERIFY(p.kern.zustand().x[1] != x_vorher);
            QCOMPARE(p.kern.zustand().xmin, -10.0); // back on the origin
            QCOMPARE(p.kern.zustand().ymax, 10.0);
            // focus changes on the desktop are no new showing
            p.kwiektitelform.activateWindow();
            p.kwiekform.activateWindow();
            QCoreApplication::processEvents();
            QCOMPARE(uhr.aufrufe, 2);
        });
        QVERIFY(p.kwiekform.Timer1->laeuft());
    }

    // Shows the title window, then checks that a mouse click on "Ende" is blocked while the
    // simulation window is shown modally, and that the same click ends the title window once no
    // modal showing is up.
    void titelGesperrtWaehrendStart() {
        Programm p;
        p.kwiektitelform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiektitelform));
        waehrend_start(p, [&] {
            // Inside waehrend_start the simulation window is the active modal widget, which is
            // what blocks the title window.
            QVERIFY(QApplication::activeModalWidget() == &p.kwiekform);
            // "Ende" cannot be clicked meanwhile: a click through the window system, as the
            // mouse makes it, is blocked by the modal showing.
            QWidget* ende = p.kwiektitelform.Panel1;
            const QPoint ort = ende->mapTo(&p.kwiektitelform, ende->rect().center());
            // This overload clicks through the QWindow, so the event goes through the window
            // system's input path, where modal blocking applies. Clicking the widget directly
            // would skip that path.
            QTest::mouseClick(p.kwiektitelform.windowHandle(), Qt::LeftButton, {}, ort);
            QCoreApplication::processEvents();
            QVERIFY(p.kwiektitelform.isVisible());
            QVERIFY(p.kwiekform.isVisible());
        });
        QVERIFY(p.kwiektitelform.isVisible());
        // the same click with no modal showing up does reach "Ende"
        QWidget* ende = p.kwiektitelform.Panel1;
        QTest::mouseClick(p.kwiektitelform.windowHandle(), Qt::LeftButton, {},
                          ende->mapTo(&p.kwiektitelform, ende->rect().center()));
        // Closing the window may happen through queued events, so the test waits for it.
        QTRY_VERIFY(!p.kwiektitelform.isVisible());
    }

    // Escape must not end the showing; only closing the window does.
    void escSchliesstNicht() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            QTest::keyClick(&k, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY(k.isVisible());
            k.close(); // the window's close command ends the showing
            QVERIFY(!k.isVisible());
        });
        // Ending the showing by closing leaves the timer running.
        QVERIFY(k.Timer1->laeuft());
    }

    // Stop pauses the motion, and a second click resumes it with the caption back at "Stop".
    void stopZweimal() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            klick(k.Panel2);
            QVERIFY(!k.Timer1->laeuft());
            const double x = p.kern.zustand().x[1];
            // 30 ms of real time with the timer off must leave the first bird where it was.
            QTest::qWait(30);
            QCOMPARE(p.kern.zustand().x[1], x);
            klick(k.Panel2);
            QVERIFY(k.Timer1->laeuft());
            QCOMPARE(k.Panel2->caption(), QStringLiteral("Stop"));
            // Waits until ticks move the bird again.
            QTRY_VERIFY(p.kern.zustand().x[1] != x);
        });
    }

    // After Stop, the next showing shows an empty plot, and the plot only fills again once a click
    // on the panel resumes the simulation.
    void stopZurueckStartZeigtLeer() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            // Waits until at least one drawing command has been recorded, so the plot had content
            // before Stop.
            QTRY_VERIFY(k.leinwand().befehle() > 0);
            klick(k.Panel2);
        });
        // The pause outlasts the end of the showing.
        QVERIFY(!k.Timer1->laeuft());
        waehrend_start(p, [&] {
            QTest::qWait(20);
            QVERIFY(nur_hintergrund(k)); // empty until a redraw
            klick(k.Panel2);            // resumes
            QTRY_VERIFY(!nur_hintergrund(k));
        });
    }

    // With the timer stopped, generating a swarm changes the state but not the picture, and only
    // "Schwarm zeichnen" redraws it.
    void generierenOhneTimerZeichnetNicht() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            klick(k.Panel2);
            // A forced redraw gives a reference picture of the current state.
            k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::neuzeichnen));
            const QImage vorher = k.PaintBox1->jetzt_rastern();
            const double x = p.kern.zustand().x[1];
            klick(k.generatorpanel);
            QVERIFY(p.kern.zustand().x[1] != x);
            QCOMPARE(k.PaintBox1->jetzt_rastern(), vorher);
            klick(k.zeichenpanel);
            QVERIFY(k.PaintBox1->jetzt_rastern() != vorher);
        });
    }

    // Moving the view with mittepanel, then stepping either scale bar, resets the view from the
    // bar values. For example, with s_scroll at 10, the first round steps v_scroll to 11 and gets
    // xmin -10. The second round steps s_scroll to 11 and gets xmin -11.
    void reglerNachSchwarmmitte() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        for (QScrollBar* s : {k.v_scroll, k.s_scroll}) {
            // Pruefzugang gives write access to the core state. Moving every bird by 40 puts the
            // swarm centre at positive x, so after mittepanel xmin is above 0. The shifts add up
            // over both rounds.
            for (int i = 1; i <= 50; ++i) kwiek::Pruefzugang::zustand(p.kern).x[i] += 40;
            klick(k.mittepanel);
            QVERIFY(p.kern.zustand().xmin > 0);
            s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(p.kern.zustand().xmin, -double(k.s_scroll->value()));
            QCOMPARE(p.kern.zustand().vmasstab, double(k.v_scroll->value()));
        }
        // dt at once, through its redraw
        k.dt_scroll->setValue(3);
        // dt follows the bar at once, since its handler redraws.
        QCOMPARE(p.kern.zustand().dt, dt_aus(3));
        // a drag sends every step
        QSignalSpy spy(k.s_scroll, &QScrollBar::valueChanged);
        k.s_scroll->setSliderDown(true);
        for (int v = 12; v <= 16; ++v) k.s_scroll->setSliderPosition(v);
        k.s_scroll->setSliderDown(false);
        QCOMPARE(spy.count(), 5);
        QCOMPARE(p.kern.zustand().xmax, 16.0);
    }

    void schwarmboxMachtNeuenSchwarm() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        // With the timer stopped, only the box's handler changes the canvas, so a new fassung is
        // caused by that handler.
        k.Timer1->setLaeuft(false);
        // unticked by keyboard: scattered, at once drawn
        k.schwarmbox->setFocus();
        const auto fassung = k.leinwand().fassung();
        QTest::keyClick(k.schwarmbox, Qt::Key_Space);
        QVERIFY(!k.schwarmbox->isChecked());
        QVERIFY(k.leinwand().fassung() != fassung);
        bool links = false;
        // One bird with negative vx is enough to show the swarm was scattered.
        for (int i = 1; i <= 50; ++i) links |= p.kern.zustand().vx[i] < 0; // scattered birds fly every way
        QVERIFY(links);
        // ticked again: clustered, no bird to the left
        klick(k.schwarmbox);
        QVERIFY(k.schwarmbox->isChecked());
        // After ticking the box again, every one of the 50 birds must have vx of at least 0.
        for (int i = 1; i <= 50; ++i) QVERIFY(p.kern.zustand().vx[i] >= 0);
    }

    // Ticking "Netz zeichnen" by keyboard redraws at once, and the redraw records 2 + 19 + 18 = 39
    // text entries ('t') in the canvas protocol.
    void netzZeichnenPerTastatur() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.CheckBox1->setFocus();
        QTest::keyClick(k.CheckBox1, Qt::Key_Space);
        QVERIFY(k.CheckBox1->isChecked());
        int texte = 0;
        for (auto& e : k.leinwand().protokoll()) texte += e.art == 't';
        QCOMPARE(texte, 2 + 19 + 18);
    }

    void groesseBehaeltMassstab() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        // The timer is stopped so the scale factor changes only through the click below.
        k.Timer1->setLaeuft(false);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        k.resize(1000, 700);
        // The side panel keeps its 185 pixels, so the paint box takes the rest: 1000 - 185 = 815.
        QTRY_COMPARE(k.PaintBox1->width(), 815);
        QCOMPARE(k.PaintBox1->height(), 700);
        QCOMPARE(k.Panel1->width(), 185);
        // 700 - 42 = 658, and 658 + 41 = 699, so the bottom button ends one pixel above the
        // window's lower edge.
        QCOMPARE(k.Beenden->geometry(), QRect(1, 700 - 42, 183, 41)); // the buttons stay at the bottom
        // A resize alone leaves the scale factor at its old value.
        QCOMPARE(p.kern.zustand().xfaktor, 30.75);
        klick(k.zeichenpanel);
        // The next redraw recomputes it from the new width: 815 / 20 = 40.75.
        QCOMPARE(p.kern.zustand().xfaktor, 815 / 20.0);
        QCOMPARE(k.PaintBox1->jetzt_rastern().size(), QSize(815, 700));
        k.hide();
    }

    // When the system repaints the plot, it shows the stored picture again rather than making a
    // new one.
    void aufgedecktZeigtDasLetzteBild() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        k.CheckBox1->click(); // a redraw with the axes
        const QImage bild = k.PaintBox1->jetzt_rastern();
        // The picture count that Pruefzugang reports. It must not grow when the system repaints.
        const auto bilder = kwiek::Pruefzugang::bilder(*k.PaintBox1);
        // the system repaints the plot (uncovered, restored): the same picture, made no second time
        const QImage gezeigt = k.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt, bild);
        QCOMPARE(kwiek::Pruefzugang::bilder(*k.PaintBox1), bilder);
        k.hide();
    }

    // While the window is hidden, ticks and redraws go on but no picture is made.
    void ausgeblendetEntstehenKeineBilder() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        const auto bilder = kwiek::Pruefzugang::bilder(*k.PaintBox1);
        // At least five ticks are expected during 100 ms of real time.
        QTest::qWait(100);
        QVERIFY(k.kern().ticks() > 5);
        QCOMPARE(kwiek::Pruefzugang::bilder(*k.PaintBox1), bilder); // nobody sees the hidden plot
        QVERIFY(k.leinwand().befehle() > 0);     // but every redraw happened
    }

    // A fault thrown in every tick is counted each time but reported once in a single message box,
    // and the ticks resume once the fault is gone.
    void fehlerWirdEinmalGemeldet() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        // The probe throws at the tick handler's entry, so every tick ends before it does
        // anything.
        k.fehlergrenze().probe = [](const char* h) {
            if (std::strcmp(h, "Timer1Timer") == 0) throw std::runtime_error("Probe");
        };
        const auto ticks = k.kern().ticks();
        QTest::qWait(100);
        QVERIFY(k.fehlergrenze().fehler() > 5);
        QCOMPARE(k.fehlergrenze().gemeldet().size(), 1);
        QVERIFY(k.fehlergrenze().box());
        QVERIFY(k.fehlergrenze().box()->text().contains(QLatin1String("Probe")));
        // No tick completed while the fault was active, so the tick count is unchanged.
        QCOMPARE(k.kern().ticks(), ticks);
        QVERIFY(k.Timer1->laeuft());
        int boxen = 0;
        // Counts the visible message boxes among all top-level widgets. Exactly one is allowed.
        for (QWidget* w : QApplication::topLevelWidgets()) boxen += qobject_cast<QMessageBox*>(w) && w->isVisible();
        QCOMPARE(boxen, 1);
        // the fault gone, the ticks go on and the next action works
        k.fehlergrenze().probe = nullptr;
        QTRY_VERIFY(k.kern().ticks() > ticks + 5);
        klick(k.generatorpanel);
        QCOMPARE(p.kern.zustand().anzahl, 50);
        // The box is deleted here because cleanup would otherwise count it as a leaked window.
        delete k.fehlergrenze().box();
    }

    // A fault in one handler stops that handler each time and is reported once. Other handlers
    // keep working.
    void fehlerInEinemHandler() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.fehlergrenze().probe = [](const char* h) {
            if (std::strcmp(h, "schwarmmitte") == 0) throw std::runtime_error("Mitte");
        };
        const double xmin = p.kern.zustand().xmin;
        // Shifts the swarm so that a schwarmmitte that actually ran would change xmin.
        for (int i = 1; i <= 50; ++i) kwiek::Pruefzugang::zustand(p.kern).x[i] += 30;
        klick(k.mittepanel);
        klick(k.mittepanel);
        QCOMPARE(p.kern.zustand().xmin, xmin); // the handler ended before it did anything
        // Two clicks give two counted faults but only one report.
        QCOMPARE(k.fehlergrenze().fehler(), 2);
        QCOMPARE(k.fehlergrenze().gemeldet().size(), 1);
        klick(k.zeichenpanel); // other handlers still work
        QVERIFY(k.leinwand().befehle() > 0);
        delete k.fehlergrenze().box();
    }

    // Each row lists the gaps between wake-ups and the ticks each gap must run, with an interval
    // of 2 ms and leftover time carried over. For example, 16.7 + 16.7 + 16.6 runs 8, 8, 9 because
    // the fractions add up. The gaps 1, 1, 1, 1, 3 run 0, 1, 0, 1, 1.
    void tickeNachVergangenerZeit_data() {
        QTest::addColumn<QList<double>>("abstaende_ms"); // between wake-ups
        QTest::addColumn<QList<int>>("ticks");          // run at each
        QTest::newRow("kein Intervall voll") << QList<double>{1.9} << QList<int>{0};
        QTest::newRow("ein Frame") << QList<double>{16.7, 16.7, 16.6} << QList<int>{8, 8, 9};
        QTest::newRow("N ms, N/2 Ticks") << QList<double>{100} << QList<int>{50};
        // A 10-second stall runs only 50 ticks, not 5000. The following 16 ms runs exactly 8
        // ticks, so the rest of the stall is dropped, not owed.
        QTest::newRow("Stillstand von 10 s") << QList<double>{10'000, 16, 4} << QList<int>{50, 8, 2};
        QTest::newRow("halbe Intervalle") << QList<double>{1, 1, 1, 1, 3} << QList<int>{0, 1, 0, 1, 1};
    }
    void tickeNachVergangenerZeit() {
        QFETCH(QList<double>, abstaende_ms);
        QFETCH(QList<int>, ticks);
        Testuhr uhr;
        // The first clock gives the seed. The Testuhr is the monotonic clock the timer reads, so
        // only uhr.vor moves time for the ticks.
        Programm p([] { return kwiek::tageszeit_ms(); }, Sprache::de, uhr.uhr());
        TKwiekform& k = p.kwiekform;
        QCOMPARE(k.Timer1->interval(), 2);
        for (int i = 0; i < abstaende_ms.size(); ++i) {
            const auto vorher = k.kern().ticks();
            uhr.vor(abstaende_ms[i]);
            // Calls the wake-up directly, so the ticks it runs depend only on the test clock.
            k.Timer1->aufwachen();
            QCOMPARE(int(k.kern().ticks() - vorher), ticks[i]);
        }
        // the real wake-ups find nothing due while the clock stands
        const auto vorher = k.kern().ticks();
        // The real timer keeps waking during these 60 ms, but the test clock stands, so nothing is
        // due.
        QTest::qWait(60);
        QCOMPARE(k.kern().ticks(), vorher);
    }

    // Checks how often the timer wakes, hidden and shown, and that several ticks run per wake-up.
    void weckrufeEinmalJeFrame() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        // hidden: seldom, yet well within what one wake-up may run
        QCOMPARE(k.Timer1->weckabstand_ms(), Zeitgeber::verborgen_ms);
        // A hidden wake-up owes verborgen_ms / interval ticks. Keeping that at most half of
        // Takt::hoechstens ticks means hidden time is never cut by the cap on one wake-up.
        QVERIFY(Zeitgeber::verborgen_ms * 2 <= Takt::hoechstens * k.Timer1->interval());
        waehrend_start(p, [&] {
            // shown: about once per frame of the screen, never once per tick
            const int frame = k.Timer1->weckabstand_ms();
            // The lower bound of 7 ms rules out a wake-up for every 2-ms tick, and the upper bound
            // keeps it below the hidden interval.
            QVERIFY2(frame >= 7 && frame < Zeitgeber::verborgen_ms, qPrintable(QString::number(frame)));
            const auto weckrufe = k.Timer1->weckrufe();
            const auto ticks = k.kern().ticks();
            QElapsedTimer dauer;
            dauer.start();
            QTest::qWait(300);
            const int w = static_cast<int>(k.Timer1->weckrufe() - weckrufe);
            // Allows at most one wake-up per frame over the time that actually elapsed, plus 2 for
            // rounding at the edges.
            QVERIFY2(w >= 3 && w <= dauer.elapsed() / frame + 2, qPrintable(QString::number(w)));
            QVERIFY(k.kern().ticks() - ticks >= 4u * w); // several ticks per wake-up
        });
        QCOMPARE(k.Timer1->weckabstand_ms(), Zeitgeber::verborgen_ms);
        const auto ticks = k.kern().ticks();
        QTest::qWait(200);
        // After the showing, the hidden interval applies again. In 200 ms, 100 ticks are due at 2
        // ms, and at least 50 are required.
        QVERIFY2(k.kern().ticks() - ticks >= 50, qPrintable(QString::number(k.kern().ticks() - ticks))); // the count goes on
    }

    // Time spent stopped is not made up later, and a Stop clicked inside a tick keeps the
    // remaining due ticks from running.
    void stopOhneTickUndOhneRueckstand() {
        Testuhr uhr;
        Programm p([] { return kwiek::tageszeit_ms(); }, Sprache::de, uhr.uhr());
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            klick(k.Panel2); // off
            const auto ticks = k.kern().ticks();
            // 200 ms pass while the timer is off, and no tick runs.
            uhr.vor(200);
            k.Timer1->aufwachen();
            QCOMPARE(k.kern().ticks(), ticks);
            klick(k.Panel2); // on again: the pause owes nothing
            k.Timer1->aufwachen();
            QCOMPARE(k.kern().ticks(), ticks);
            // 10 ms at 2 ms per tick gives 5 ticks.
            uhr.vor(10);
            k.Timer1->aufwachen();
            QCOMPARE(k.kern().ticks(), ticks + 5);
            // "Stop" clicked inside the third of twenty due ticks: no tick after it
            int im_tick = 0;
            k.fehlergrenze().probe = [&](const char* ort) {
                if (std::strcmp(ort, "Timer1Timer") == 0 && ++im_tick == 3) k.Panel2->klicken();
            };
            // 40 ms makes 20 ticks due. Stop is clicked inside the third, which still counts, so
            // the total rises by 3.
            uhr.vor(40);
            k.Timer1->aufwachen();
            k.fehlergrenze().probe = nullptr;
            QCOMPARE(k.kern().ticks(), ticks + 5 + 3);
            QVERIFY(!k.Timer1->laeuft());
            // Turned on again before the showing ends.
            klick(k.Panel2);
        });
    }

    // When each due tick throws, every fault is counted but reported once, and the failed ticks
    // leave no backlog.
    void fehlerInJedemTickEinmalGemeldet() {
        Testuhr uhr;
        Programm p([] { return kwiek::tageszeit_ms(); }, Sprache::de, uhr.uhr());
        TKwiekform& k = p.kwiekform;
        k.fehlergrenze().probe = [](const char* ort) {
            if (std::strcmp(ort, "Timer1Timer") == 0) throw std::runtime_error("Probe");
        };
        uhr.vor(40);
        k.Timer1->aufwachen(); // twenty ticks, each ended by its fault
        // 40 ms at 2 ms makes 20 ticks due, and each one ends in a fault.
        QCOMPARE(k.fehlergrenze().fehler(), 20);
        QCOMPARE(k.fehlergrenze().gemeldet().size(), 1);
        k.fehlergrenze().probe = nullptr;
        const auto ticks = k.kern().ticks();
        uhr.vor(8);
        k.Timer1->aufwachen();
        // 8 ms gives exactly 4 ticks, so the 20 failed ticks left nothing owed.
        QCOMPARE(k.kern().ticks(), ticks + 4);
        delete k.fehlergrenze().box();
    }

    void rotePfeileNachAbgebrochenemTick() {
        // A tick that ends after the interaction: its picture shows the red
        // arrows over the last redraw, exactly as the interaction draws them.
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.interaktion->setChecked(true);
        k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        // The reference is built independently: a copy of the state, one time step, and the
        // interaction drawn onto a fresh canvas the size of the paint box at start.
        Zustand z = p.kern.zustand();
        zeitschritt(z, k.reflexionsbox->isChecked());
        // The canvas uses the paint box's starting size, 615 × 585, and the window colour as
        // background, so the drawing commands it records can be compared with the window's.
        Leinwand l(615, 585, farbe_aus_argb(k.palette().color(QPalette::Window).rgb()), k.leinwand().schrift(), schwarz);
        Plot plot(z, l);
        interaktionberechnen(z, plot);
        // The probe throws at the point just before the redraw, so the tick ends after the
        // interaction has drawn.
        k.fehlergrenze().probe = [](const char* ort) {
            if (std::strcmp(ort, "Timer1Timer: vor dem Neuzeichnen") == 0) throw std::runtime_error("danach");
        };
        k.uebernehmen(k.kern().ereignis(kwiek::Ereignis::tick));
        k.fehlergrenze().probe = nullptr;
        std::vector<std::array<Pixel, 4>> ist, soll;
        // Only lines with farbe 255 are compared, for both the window's canvas and the reference.
        for (const auto& e : k.leinwand().protokoll())
            if (e.art == 'l' && e.farbe == 255) ist.push_back({e.x0, e.y0, e.x1, e.y1});
        for (const auto& e : l.protokoll())
            if (e.art == 'l' && e.farbe == 255) soll.push_back({e.x0, e.y0, e.x1, e.y1});
        // More than 1000 such lines are required, so the comparison cannot pass on two empty
        // lists.
        QVERIFY(soll.size() > 1000);
        QVERIFY(ist == soll);
        // The state advanced exactly as far as the reference did.
        QCOMPARE(p.kern.zustand().vx[7], z.vx[7]);
        QCOMPARE(p.kern.zustand().paar2, z.paar2);
        delete k.fehlergrenze().box();
    }

    // Ending and restarting the showing neither resets the tick count nor drops elapsed time.
    void zurueckUndStartZaehlenWeiter() {
        Testuhr uhr;
        Programm p([] { return kwiek::tageszeit_ms(); }, Sprache::de, uhr.uhr());
        TKwiekform& k = p.kwiekform;
        waehrend_start(p, [&] {
            uhr.vor(20);
            k.Timer1->aufwachen();
            // 20 ms at 2 ms gives 10 ticks.
            QCOMPARE(k.kern().ticks(), 10u);
        });
        uhr.vor(30); // hidden behind the title window, the count goes on
        k.Timer1->aufwachen();
        // 30 more ms give 15 more ticks: 10 + 15 = 25.
        QCOMPARE(k.kern().ticks(), 25u);
        // This 1 ms before the showing and 1 ms inside it add up to one 2-ms interval, giving tick
        // 26. Restarting the clock at the showing would have lost the first millisecond.
        uhr.vor(1);
        waehrend_start(p, [&] {
            uhr.vor(1); // showing again starts no new count
            k.Timer1->aufwachen();
            QCOMPARE(k.kern().ticks(), 26u);
        });
    }

    // For five rounds, a wake-up makes no picture itself. Exactly one picture follows through the
    // event loop, and it matches the canvas recording after the last tick.
    void einBildJeWeckrufNachDemLetztenTick() {
        Testuhr uhr;
        Programm p([] { return kwiek::tageszeit_ms(); }, Sprache::de, uhr.uhr());
        TKwiekform& k = p.kwiekform;
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        // Lets the pictures from showing the window settle before counting.
        QTest::qWait(50);
        for (int runde = 0; runde < 5; ++runde) {
            const auto bilder = kwiek::Pruefzugang::bilder(*k.PaintBox1);
            uhr.vor(17);
            k.Timer1->aufwachen();
            QCOMPARE(kwiek::Pruefzugang::bilder(*k.PaintBox1), bilder); // no picture inside the wake-up
            // The picture is made afterwards, from the event loop.
            QTRY_COMPARE(kwiek::Pruefzugang::bilder(*k.PaintBox1), bilder + 1);
            QTest::qWait(40);
            QCOMPARE(kwiek::Pruefzugang::bilder(*k.PaintBox1), bilder + 1); // and one only
            // the picture shown is that of the last tick
            const QImage gezeigt = k.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The picture built from the canvas recording, which the shown pixels must equal.
            const QImage jetzt = ganzes_bild(k.leinwand().aufzeichnung());
            QCOMPARE(gezeigt, jetzt);
        }
        k.hide();
    }

    void dunklesSchemaAendertNichts() {
        // Under a dark scheme set before the windows exist, both look as designed.
        const QPalette vorher = QApplication::palette();
        // Each call builds a fresh Programm, so its windows are created under the application
        // palette in force at that moment.
        const auto bild_und_fenster = [](QImage& bild) {
            Programm p;
            TKwiekform& k = p.kwiekform;
            k.Timer1->setLaeuft(false);
            k.show();
            QVERIFY(QTest::qWaitForWindowExposed(&k));
            k.CheckBox1->setChecked(true); // a redraw with the axes and their labels
            bild = k.PaintBox1->jetzt_rastern();
            QCOMPARE(k.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), bild);
            // Saves a picture only when the variable is set; the file name says whether the
            // palette was dark or light.
            if (const char* ordner = std::getenv("KWIEK_SCHNAPPSCHUSS")) // to look at
                k.grab().save(QStringLiteral("%1/simulation-%2.png").arg(QString::fromLocal8Bit(ordner),
                    QApplication::palette().color(QPalette::Window).lightness() < 128 ? QStringLiteral("dunkel") : QStringLiteral("hell")));
            for (QWidget* w : std::initializer_list<QWidget*>{k.Label1, k.Label2, k.Label3, k.Panel2, k.Beenden,
                                                               k.mittepanel, k.CheckBox1, k.reflexionsbox}) {
                const auto [dunkel, hell] = dunkle_und_helle(w);
                QVERIFY2(dunkel >= 5 && hell > dunkel, qPrintable(QStringLiteral("%1: %2 dark, %3 light").arg(w->objectName()).arg(dunkel).arg(hell))); // black writing on the light face
            }
            k.hide();
            p.kwiektitelform.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p.kwiektitelform));
            // The title window's two buttons must likewise show dark writing on the light face.
            for (QWidget* w : {p.kwiektitelform.Panel2, p.kwiektitelform.Panel1}) {
                const auto [dunkel, hell] = dunkle_und_helle(w);
                QVERIFY2(dunkel >= 5 && hell > dunkel, qPrintable(w->objectName()));
            }
            p.kwiektitelform.hide();
        };
        QImage hell, dunkel;
        bild_und_fenster(hell);
        // Set between the two calls, so that only the second Programm is created under the dark
        // scheme.
        QApplication::setPalette(dunkle_palette());
        bild_und_fenster(dunkel);
        // Restored so that later tests run under the original palette.
        QApplication::setPalette(vorher);
        QCOMPARE(dunkel, hell); // pixel for pixel
        // The pixel at (300, 100) is the light face colour 0xefefef in both pictures.
        QCOMPARE(QColor(hell.pixel(300, 100)), QColor(0xef, 0xef, 0xef));
    }

    // Prints both accessibility trees and checks them for roles, names, press actions and values,
    // for focusable buttons, and that a value set by a screen reader moves a scroll bar.
    void zugangsbaumBeiderFenster() {
        Programm p;
        p.kwiektitelform.show();
        p.kwiekform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiekform));
        QStringList titel, simulation;
        zugangsbaum(QAccessible::queryAccessibleInterface(&p.kwiektitelform), 0, titel);
        zugangsbaum(QAccessible::queryAccessibleInterface(&p.kwiekform), 0, simulation);
        qInfo("%s", qPrintable(QStringLiteral("the title window as a screen reader sees it:\n") + titel.join('\n')));
        qInfo("%s", qPrintable(QStringLiteral("the simulation window as a screen reader sees it:\n") + simulation.join('\n')));
        // Matches by prefix after trimming the indentation, so the depth does not matter and a
        // line may carry more after the expected text.
        const auto hat = [](const QStringList& baum, const QString& zeile) {
            for (const QString& z : baum)
                if (z.trimmed().startsWith(zeile)) return true;
            return false;
        };
        // The first line is the window itself, the root of its tree.
        QVERIFY(titel.first().startsWith(QStringLiteral("frame \" Der durudozuv Kwiekreigen v6.0\"")));
        QVERIFY(hat(simulation, QStringLiteral("panel \"\"")));
        for (const char* z : {"push button \"Start\" [press]", "push button \"Ende\" [press]", "image \"Titelbild\" (",
                              "label \"Dirizodivi Kwiekreigen\""})
            QVERIFY2(hat(titel, QString::fromUtf8(z)), z);
        for (const char* z :
             {"push button \"System Schwarmmitte\" [press]", "push button \"Schwarm generieren\" [press]",
              "push button \"Schwarm zeichnen\" [press]", "push button \"Stop\" [press]", "push button \"Zurück\" [press]",
              "check box \"Netz zeichnen\"", "check box \"Schwarm\"", "check box \"Interaktion\"", "check box \"Reflexion\"",
              "scroll bar \"v- Masstab\" value 10", "scroll bar \"s- Masstab\" value 10", "scroll bar \"dt\" value 10",
              "label \"v- Masstab\"", "image \"Schwarm\" (Fünfzig Vögel"})
            QVERIFY2(hat(simulation, QString::fromUtf8(z)), z);
        // Nothing a person can use goes nameless, and the panels take the focus (by Tab).
        for (const QStringList* baum : {&titel, &simulation})
            for (const QString& z : *baum)
                if (z.contains(QLatin1String("button")) || z.contains(QLatin1String("box")) || z.contains(QLatin1String("bar")) ||
                    z.contains(QLatin1String("image")))
                    QVERIFY2(!z.contains(QLatin1String("\"\"")), qPrintable(z));
        // The panels must report themselves as focusable to a screen reader.
        QVERIFY(QAccessible::queryAccessibleInterface(p.kwiekform.Panel2)->state().focusable);
        QVERIFY(QAccessible::queryAccessibleInterface(p.kwiektitelform.Panel1)->state().focusable);
        // A value set by a screen reader moves the scroll bar as the mouse does.
        QAccessible::queryAccessibleInterface(p.kwiekform.s_scroll)->valueInterface()->setCurrentValue(20);
        // Setting 20 through the value interface gives xmax 20, the same result a drag gives.
        QCOMPARE(p.kern.zustand().xmax, 20.0);
        p.kwiekform.hide();
        p.kwiektitelform.hide();
    }

    // A screen reader's press on "Start" returns at once, the showing follows from the message
    // loop, and "Zurück" ends it.
    void startUndZurueckDurchDenBildschirmleser() {
        Programm p;
        p.kwiektitelform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiektitelform));
        // Sends the standard press action through the accessibility interface, as a screen reader
        // does.
        const auto druecke = [](QWidget* w) {
            QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        QElapsedTimer uhr;
        uhr.start();
        druecke(p.kwiektitelform.Panel2);
        QVERIFY(uhr.elapsed() < 500);        // the press returns at once,
        QVERIFY(!p.kwiekform.isVisible()); // and "Start" follows from the message loop
        bool drin = false;
        // The single-shot timer fires from the event loop only after the queued start has begun
        // its showing, so the checks inside find the window visible and modal.
        QTimer::singleShot(0, [&] {
            QVERIFY(p.kwiekform.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &p.kwiekform);
            const auto ticks = p.kern.ticks();
            // More than 10 ticks must pass while the window is shown.
            QTRY_VERIFY(p.kern.ticks() > ticks + 10);
            druecke(p.kwiektitelform.Panel1); // "Ende" behind the modal window takes no press
            QTest::qWait(20);
            QVERIFY(p.kwiektitelform.isVisible());
            drin = true;
            // Pressing "Zurück" ends the showing, which lets the outer QTRY_VERIFY calls finish.
            druecke(p.kwiekform.Beenden);
        });
        QTRY_VERIFY(drin);
        QTRY_VERIFY(!p.kwiekform.isVisible());
        QVERIFY(p.kwiektitelform.isVisible());
        p.kwiektitelform.hide();
    }

    // Runs the real message loop: a click on "Ende" after 50 ms, with the timer still running,
    // must end exec with exit code 0.
    void endeBeendetDasProgramm() {
        // The real message loop, as main runs it: "Ende" with the timer running ends it.
        Programm p;
        p.kwiektitelform.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kwiektitelform));
        QVERIFY(p.kwiekform.Timer1->laeuft());
        bool zu_spaet = false;
        QTimer::singleShot(50, [&] { klick(p.kwiektitelform.Panel1); });
        // If the loop has not ended after 5 s, this timer exits it with code 1 and marks the run
        // as too late, so a hang fails the test instead of blocking the run.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [&] {
            zu_spaet = true;
            qApp->exit(1);
        });
        notbremse.start(5000);
        // Closing the title window then ends exec. The setting is put back to false afterwards, as
        // main set it.
        qApp->setQuitOnLastWindowClosed(true);
        const int rc = QApplication::exec();
        qApp->setQuitOnLastWindowClosed(false);
        QVERIFY(!zu_spaet);
        QCOMPARE(rc, 0);
        QVERIFY(!p.kwiektitelform.isVisible());
        // The timer must have ticked while the loop ran.
        QVERIFY(p.kern.ticks() > 0);
    }
};

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, since the platform plugin is chosen at
    // construction.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the test goes on after "Ende"
    // Called after the application object exists.
    schriften_einrichten();
    TestFenster t;
    // Runs every private slot of TestFenster and returns QtTest's result as the exit code.
    return QTest::qExec(&t, argc, argv);
}

#include "test_fenster.moc"
