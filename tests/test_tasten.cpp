// The windows by keyboard: the panels' keys, the Alt underline, the focus
// mark, the scroll bars' keys, and what screen readers are told of them.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "daumen.h"
#include "fokusmarke.h"
#include "programm.h"
#include "pruefzugang.h"
#include "uebersetzung.h"
#include "schriften.h"

using namespace kwiek;

namespace {

void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void aktiv(QWidget* fenster) {
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
}

QImage bild(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double leuchtdichte(QRgb c) {
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}
double kontrast(QRgb a, QRgb b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The panel that a window's keys should press, by caption.
Tafelknopf* knopf(QWidget* fenster, const QString& caption) {
    for (auto* k : fenster->findChildren<Tafelknopf*>())
        if (k->caption() == caption) return k;
    return nullptr;
}

// A panel's access letter, as the core gives it for the panel's row and language.
QString kuerzel_von(const Tafelknopf* k) { return QString(QChar(kwiek::kuerzel(k->steuer(), k->sprache()))); }

// The English captions for one test, German again after it, as main() sets it.
struct Englisch {
    Uebersetzung sprache{kwiek::Sprache::en};
    Englisch() { sprache.installieren(); }
    ~Englisch() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

} // namespace

class TestTasten : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Every panel's keys press it as a click does: once, with the click's effect;
    // not at all while its window is disabled.
    void tastenDrueckenWieKlick_data() {
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<bool>("fokussiert"); // the panel has the focus (Tab brought it there)
        QTest::newRow("Start Return") << true << "Start" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("Start Enter") << true << "Start" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Start Alt+S") << true << "Start" << int(Qt::Key_S) << int(Qt::AltModifier) << false;
        QTest::newRow("Ende Alt+E") << true << "Ende" << int(Qt::Key_E) << int(Qt::AltModifier) << false;
        QTest::newRow("System Schwarmmitte Alt+M") << false << "System Schwarmmitte" << int(Qt::Key_M) << int(Qt::AltModifier) << false;
        QTest::newRow("Schwarm generieren Alt+G") << false << "Schwarm generieren" << int(Qt::Key_G) << int(Qt::AltModifier) << false;
        QTest::newRow("Schwarm zeichnen Alt+E") << false << "Schwarm zeichnen" << int(Qt::Key_E) << int(Qt::AltModifier) << false;
        QTest::newRow("Stop Alt+S") << false << "Stop" << int(Qt::Key_S) << int(Qt::AltModifier) << false;
        QTest::newRow(QString::fromUtf8("Zurück Alt+Z").toUtf8()) << false << QString::fromUtf8("Zurück") << int(Qt::Key_Z) << int(Qt::AltModifier) << false;
        // a panel that has the focus: Return, Enter and Space, as a button
        QTest::newRow("Start Space, focused") << true << "Start" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ende Return, focused") << true << "Ende" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Ende Space, focused") << true << "Ende" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("System Schwarmmitte Space, focused") << false << "System Schwarmmitte" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Schwarm generieren Return, focused") << false << "Schwarm generieren" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Schwarm zeichnen Enter, focused") << false << "Schwarm zeichnen" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Stop Space, focused") << false << "Stop" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Stop Return, focused") << false << "Stop" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow(QString::fromUtf8("Zurück Space, focused").toUtf8()) << false << QString::fromUtf8("Zurück") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    }
    void tastenDrueckenWieKlick() {
        QFETCH(bool, titel);
        QFETCH(QString, caption);
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        QFETCH(bool, fokussiert);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        QWidget* fenster = titel ? static_cast<QWidget*>(&p.kwiektitelform) : static_cast<QWidget*>(&k);
        Tafelknopf* ziel = knopf(fenster, caption);
        QVERIFY(ziel);
        QCOMPARE(ziel->focusPolicy(), Qt::TabFocus); // Tab reaches it; the mouse presses it and gives it no focus
        QCOMPARE(ziel->caption(), caption);
        const auto druecke = [&] {
            if (fokussiert) {
                ziel->setFocus(Qt::TabFocusReason);
                if (fenster->isEnabled()) QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ziel));
                QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
            } else {
                QTest::keyClick(fenster, Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
            }
        };
        // What the click does, seen from the state it changes.
        std::function<QString()> wirkung;
        if (caption == QLatin1String("Start") || caption == QLatin1String("Ende"))
            wirkung = [&] { return QStringLiteral("%1 %2").arg(p.kwiektitelform.isVisible()).arg(k.isVisible()); };
        else if (caption == QLatin1String("System Schwarmmitte"))
            wirkung = [&] { return QString::number(p.kern.zustand().xmin); };
        else if (caption == QLatin1String("Schwarm generieren"))
            wirkung = [&] { return QStringLiteral("%1 %2").arg(p.kern.zustand().x[1]).arg(k.leinwand().fassung()); };
        else if (caption == QLatin1String("Schwarm zeichnen"))
            wirkung = [&] { return QStringLiteral("%1 %2").arg(p.kern.zustand().xmin).arg(k.leinwand().fassung()); };
        else if (caption == QLatin1String("Stop"))
            wirkung = [&] { return QStringLiteral("%1 %2").arg(k.Timer1->laeuft()).arg(ziel->eingerastet()); };
        else
            wirkung = [&] { return QString::number(k.isVisible()); };
        QSignalSpy spy(ziel, &Tafelknopf::clicked);
        aktiv(fenster);
        // The effects of a click and of the keys, each from the same start.
        const auto vorbereiten = [&] {
            for (int i = 1; i <= 50; ++i) kwiek::Pruefzugang::zustand(p.kern).x[i] += 25; // off the centre, so centring and the resets show
        };
        QString nach_klick, nach_taste, im_fenster_klick, im_fenster_taste;
        const auto einmal = [&](const std::function<void()>& druck, QString& nach, QString& drinnen) {
            if (caption == QLatin1String("Start")) {
                QTimer::singleShot(0, [&] {
                    drinnen = wirkung() + (QApplication::activeModalWidget() == &k ? " modal" : "");
                    k.close();
                });
            }
            vorbereiten();
            druck();
            nach = wirkung();
        };
        const QString vorher = wirkung();
        einmal([&] { klick(ziel); }, nach_klick, im_fenster_klick);
        QCOMPARE(spy.count(), 1);
        // back to the start
        if (caption == QLatin1String("Stop")) klick(ziel);
        aktiv(fenster);
        const QString wieder = wirkung();
        einmal(druecke, nach_taste, im_fenster_taste);
        QCOMPARE(spy.count(), caption == QLatin1String("Stop") ? 3 : 2);
        if (caption == QLatin1String("Schwarm generieren") || caption == QLatin1String("Schwarm zeichnen") ||
            caption == QLatin1String("System Schwarmmitte")) {
            QVERIFY2(nach_taste != wieder, qPrintable(nach_taste)); // it did something
        } else {
            QCOMPARE(nach_taste, nach_klick);
            QCOMPARE(im_fenster_taste, im_fenster_klick);
            QVERIFY(nach_taste != vorher || caption == QLatin1String("Start"));
        }
        if (caption == QLatin1String("Start")) QCOMPARE(im_fenster_taste, QStringLiteral("1 1 modal"));
        // Disabled, the window's keys press nothing.
        aktiv(fenster);
        fenster->setEnabled(false);
        const int zuvor = int(spy.count());
        druecke();
        QCoreApplication::processEvents();
        QCOMPARE(int(spy.count()), zuvor);
        fenster->setEnabled(true);
        p.kwiektitelform.hide();
        k.hide();
    }

    // No single key without a modifier ends the program or leaves a window, but
    // Return and Space on the panel that has the focus; in the title window Return
    // and Enter open the simulation window and nothing else.
    void keineEinzelneTasteSchliesst() {
        const QList<Qt::Key> tasten = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
                                       Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_S, Qt::Key_E, Qt::Key_Z, Qt::Key_G,
                                       Qt::Key_M, Qt::Key_Q, Qt::Key_X, Qt::Key_F1, Qt::Key_F4, Qt::Key_F6,
                                       Qt::Key_F10, Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_Alt};
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        for (Qt::Key t : tasten) {
            aktiv(&p.kwiektitelform);
            // with no panel focused (Return and Space on a focused panel press it, as a button)
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            bool geoeffnet = false;
            if (t == Qt::Key_Return || t == Qt::Key_Enter)
                QTimer::singleShot(0, [&] {
                    geoeffnet = k.isVisible();
                    k.close();
                });
            QTest::keyClick(&p.kwiektitelform, t);
            QCoreApplication::processEvents();
            QVERIFY2(p.kwiektitelform.isVisible(), qPrintable(QKeySequence(t).toString()));
            QCOMPARE(geoeffnet, t == Qt::Key_Return || t == Qt::Key_Enter);
            QVERIFY(!k.isVisible());
        }
        p.kwiektitelform.hide();
        aktiv(&k);
        for (QWidget* fokus : {static_cast<QWidget*>(k.CheckBox1), static_cast<QWidget*>(k.v_scroll)})
            for (Qt::Key t : tasten) {
                fokus->setFocus();
                QTest::keyClick(QApplication::focusWidget(), t);
                QCoreApplication::processEvents();
                QVERIFY2(k.isVisible(), qPrintable(QKeySequence(t).toString()));
            }
        k.hide();
    }

    // The keys are the panels' shortcuts for screen readers; the captions keep their text.
    void tastenImZugangsbaum() {
        Programm p;
        const std::map<QString, QStringList> soll = {
            {"Start", {"Alt+S", "Return", "Enter"}}, {"Ende", {"Alt+E"}},
            {"System Schwarmmitte", {"Alt+M"}},     {"Schwarm generieren", {"Alt+G"}},
            {"Schwarm zeichnen", {"Alt+E"}},        {"Stop", {"Alt+S"}},
            {QString::fromUtf8("Zurück"), {"Alt+Z"}}};
        int gesehen = 0;
        for (QWidget* fenster : {static_cast<QWidget*>(&p.kwiektitelform), static_cast<QWidget*>(&p.kwiekform)}) {
            QSet<QString> buchstaben;
            for (auto* k : fenster->findChildren<Tafelknopf*>()) {
                auto* a = QAccessible::queryAccessibleInterface(k);
                const auto* aktion = a->actionInterface();
                QVERIFY(aktion);
                QCOMPARE(aktion->keyBindingsForAction(QAccessibleActionInterface::pressAction()), soll.at(k->caption()));
                QCOMPARE(a->text(QAccessible::Accelerator), soll.at(k->caption()).first());
                QCOMPARE(a->text(QAccessible::Name), k->caption());
                QVERIFY2(!k->caption().contains('&'), qPrintable(k->caption()));
                QVERIFY2(!buchstaben.contains(kuerzel_von(k)), qPrintable(k->caption())); // no clash within a window
                buchstaben.insert(kuerzel_von(k));
                // the underlined letter is the access letter
                QCOMPARE(k->caption().at(k->unterstrichen()).toUpper(), kuerzel_von(k).at(0));
                ++gesehen;
            }
        }
        QCOMPARE(gesehen, 7);
        QCOMPARE(p.kwiekform.mittepanel->caption().mid(p.kwiekform.mittepanel->unterstrichen()), QStringLiteral("mitte"));
    }

    // The English captions have English letters: each one of its caption, underlined
    // there, no two alike in a window, and Alt with it presses that panel and no other.
    void englischeKuerzel_data() {
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<int>("stelle"); // of the underlined letter
        QTest::newRow("Start") << true << "Start" << "Alt+S" << 0;
        QTest::newRow("End") << true << "End" << "Alt+E" << 0;
        QTest::newRow("Centre on swarm") << false << "Centre on swarm" << "Alt+C" << 0;
        QTest::newRow("Generate swarm") << false << "Generate swarm" << "Alt+G" << 0;
        QTest::newRow("Draw swarm") << false << "Draw swarm" << "Alt+D" << 0;
        QTest::newRow("Stop") << false << "Stop" << "Alt+S" << 0;
        QTest::newRow("Back") << false << "Back" << "Alt+B" << 0;
    }
    void englischeKuerzel() {
        QFETCH(bool, titel);
        QFETCH(QString, caption);
        QFETCH(QString, taste);
        QFETCH(int, stelle);
        Englisch sprache;
        Programm p(Sprache::en);
        p.kwiekform.Timer1->setLaeuft(false);
        QWidget* fenster = titel ? static_cast<QWidget*>(&p.kwiektitelform) : static_cast<QWidget*>(&p.kwiekform);
        Tafelknopf* ziel = knopf(fenster, caption);
        QVERIFY(ziel);
        QCOMPARE(ziel->tasten().first(), QKeySequence::fromString(taste, QKeySequence::PortableText));
        QCOMPARE(ziel->unterstrichen(), stelle);
        QCOMPARE(QString(ziel->caption().at(stelle)), kuerzel_von(ziel).toUpper());
        auto* a = QAccessible::queryAccessibleInterface(ziel);
        QCOMPARE(a->text(QAccessible::Accelerator), taste);
        // every panel of the window, each pressed only by its own letter
        std::map<Tafelknopf*, std::unique_ptr<QSignalSpy>> gedrueckt;
        QSet<QString> buchstaben;
        for (auto* k : fenster->findChildren<Tafelknopf*>()) {
            QVERIFY2(kuerzel_von(k).size() == 1 && kuerzel_von(k).at(0).isLetter(), qPrintable(k->caption()));
            QVERIFY2(!buchstaben.contains(kuerzel_von(k).toUpper()), qPrintable(k->caption()));
            buchstaben.insert(kuerzel_von(k).toUpper());
            QVERIFY2(k->unterstrichen() >= 0 && k->caption().at(k->unterstrichen()).toUpper() == kuerzel_von(k).at(0).toUpper(),
                     qPrintable(k->caption()));
            QObject::disconnect(k, &Tafelknopf::clicked, nullptr, nullptr); // "Start" would wait, "End" would end
            gedrueckt[k] = std::make_unique<QSignalSpy>(k, &Tafelknopf::clicked);
        }
        QCOMPARE(int(gedrueckt.size()), titel ? 2 : 5);
        aktiv(fenster);
        const QKeySequence folge = QKeySequence::fromString(taste, QKeySequence::PortableText);
        QTest::keyClick(fenster, Qt::Key(folge[0].key()), folge[0].keyboardModifiers());
        for (const auto& [k, spy] : gedrueckt) QCOMPARE(spy->count(), k == ziel ? 1 : 0);
        // the German letter of a caption that has none in English presses nothing
        if (caption == QLatin1String("Back") || caption == QLatin1String("Draw swarm")) {
            QTest::keyClick(fenster, caption == QLatin1String("Back") ? Qt::Key_Z : Qt::Key_E, Qt::AltModifier);
            for (const auto& [k, spy] : gedrueckt) QCOMPARE(spy->count(), k == ziel ? 1 : 0);
        }
        fenster->hide();
    }

    // The access letter is underlined while Alt is held, and only then; in English too.
    void altUnterstreicht_data() {
        QTest::addColumn<bool>("englisch");
        QTest::newRow("de") << false;
        QTest::newRow("en") << true;
    }
    void altUnterstreicht() {
        QFETCH(bool, englisch);
        std::optional<Englisch> sprache;
        if (englisch) sprache.emplace();
        Programm p(englisch ? Sprache::en : Sprache::de);
        QCOMPARE(p.kwiekform.Beenden->caption(), englisch ? QStringLiteral("Back") : QString::fromUtf8("Zurück"));
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        int geprueft = 0;
        for (QWidget* fenster : {static_cast<QWidget*>(&p.kwiektitelform), static_cast<QWidget*>(&k)}) {
            aktiv(fenster);
            QTest::keyRelease(fenster, Qt::Key_Alt, Qt::NoModifier); // from the window before
            // No panel with the focus: the mark that a key shows on it is not the underline.
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            const auto knoepfe = fenster->findChildren<Tafelknopf*>();
            std::map<Tafelknopf*, QImage> ohne;
            for (auto* b : knoepfe) ohne[b] = bild(b);
            QTest::keyPress(fenster, Qt::Key_Alt, Qt::AltModifier);
            for (auto* b : knoepfe) {
                QVERIFY(b->zeigtKuerzel());
                QVERIFY2(b->unterstrichen() >= 0, qPrintable(b->caption()));
                const QImage mit = bild(b);
                // The pixels that changed: one short line just under the letter, in the text colour.
                QRect anders;
                for (int y = 0; y < mit.height(); ++y)
                    for (int x = 0; x < mit.width(); ++x)
                        if (mit.pixel(x, y) != ohne[b].pixel(x, y)) anders |= QRect(x, y, 1, 1);
                QVERIFY2(!anders.isEmpty(), qPrintable(b->caption()));
                const QFontMetrics fm(b->font());
                const int links = (b->width() - fm.horizontalAdvance(b->caption())) / 2;
                const int x0 = links + fm.horizontalAdvance(b->caption().left(b->unterstrichen()));
                const int x1 = links + fm.horizontalAdvance(b->caption().left(b->unterstrichen() + 1));
                QVERIFY2(anders.height() <= 2 && anders.left() >= x0 - 2 && anders.right() <= x1 + 1,
                         qPrintable(QStringLiteral("%1: %2,%3 %4x%5 for %6..%7").arg(b->caption()).arg(anders.x()).arg(anders.y())
                                        .arg(anders.width()).arg(anders.height()).arg(x0).arg(x1)));
                QVERIFY(anders.width() >= (x1 - x0) / 2);
                QVERIFY(anders.top() > b->height() / 2); // under the text
                QVERIFY(kontrast(mit.pixel(anders.center()), b->palette().color(QPalette::Window).rgb()) > 10);
                ++geprueft;
            }
            QTest::keyRelease(fenster, Qt::Key_Alt, Qt::NoModifier);
            for (auto* b : knoepfe) {
                QVERIFY(!b->zeigtKuerzel());
                QCOMPARE(bild(b), ohne[b]);
            }
            // Alt held when the window loses the keyboard: the underline goes with it.
            QTest::keyPress(fenster, Qt::Key_Alt, Qt::AltModifier);
            QVERIFY(knoepfe.first()->zeigtKuerzel());
            fenster->hide();
            QVERIFY(!knoepfe.first()->zeigtKuerzel());
        }
        QTest::keyRelease(&k, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(geprueft, 7);
    }

    // The focus mark: seen once the keyboard is used, at 3 : 1 or more against
    // what surrounds it; with the mouse alone the panel stays as designed.
    void fokusmarke() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        aktiv(&k);
        QTest::mouseMove(k.PaintBox1, QPoint(5, 5));
        const QImage entworfen = bild(k.Panel1);
        // The mouse alone: a click on v_scroll's thumb gives it the focus and no mark.
        const QRect griff = daumen(k.v_scroll);
        QTest::mouseClick(k.v_scroll, Qt::LeftButton, {}, griff.center());
        QTest::mouseMove(k.PaintBox1, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.v_scroll));
        QCOMPARE(k.v_scroll->value(), 10);
        QVERIFY(!k.Panel1->markiert());
        QCOMPARE(bild(k.Panel1), entworfen); // pixel for pixel
        // The keyboard: Tab walks the controls in the table's order, the panels too, each with its mark.
        k.CheckBox1->setFocus(Qt::MouseFocusReason);
        const QList<QWidget*> reihe = {k.schwarmbox, k.v_scroll,    k.s_scroll,       k.interaktion,  k.dt_scroll, k.reflexionsbox,
                                       k.mittepanel, k.generatorpanel, k.zeichenpanel, k.Panel2,      k.Beenden,   k.CheckBox1};
        const QRgb grund = entworfen.pixel(5, 300);
        QCOMPARE(QColor(grund), QColor(0xef, 0xef, 0xef));
        // A panel's ring lies inside it, on its inner bevel: it stands out from the bevel
        // beside it on either side and from the face, and the designed panel shows
        // everywhere else.
        const auto ring_von = [](QWidget* w) {
            const kwiek::Art art = qobject_cast<Tafelknopf*>(w) ? kwiek::Art::knopf : kwiek::Art::kasten;
            const kwiek::Feld f = kwiek::fokusring(art, {w->x(), w->y(), w->width(), w->height()});
            return QRect(f.x, f.y, f.breite, f.hoehe);
        };
        for (QWidget* w : reihe) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
            if (auto* knopf = qobject_cast<Tafelknopf*>(w)) {
                QVERIFY(!k.Panel1->markiert()); // it marks itself
                QVERIFY(knopf->zeigtMarke());
                const QImage b = bild(k.Panel1);
                const QRect aussen = ring_von(w);
                QVERIFY(w->geometry().contains(aussen));
                const QRect innen = aussen.adjusted(fokusmarke::breite, fokusmarke::breite, -fokusmarke::breite, -fokusmarke::breite);
                int ring = 0;
                for (int y = aussen.top(); y <= aussen.bottom(); ++y)
                    for (int x = aussen.left(); x <= aussen.right(); ++x) {
                        if (innen.contains(x, y)) continue;
                        ++ring;
                        const QRgb m = b.pixel(x, y);
                        const QString wo = QStringLiteral("%1 at %2,%3").arg(w->objectName()).arg(x).arg(y);
                        QVERIFY2(kontrast(m, grund) >= 3.0, qPrintable(wo));
                        QVERIFY2(kontrast(m, entworfen.pixel(x, y)) >= 3.0, qPrintable(wo)); // the bevel it lies on
                    }
                QCOMPARE(ring, 2 * fokusmarke::breite * (aussen.width() + aussen.height() - 2 * fokusmarke::breite));
                // beside it, outwards and inwards, the panel as designed
                for (const QPoint q : {QPoint(aussen.left() - 1, aussen.center().y()), QPoint(innen.left(), innen.center().y()),
                                       QPoint(aussen.center().x(), aussen.top() - 1), QPoint(aussen.center().x(), innen.bottom())})
                    QCOMPARE(b.pixel(q), entworfen.pixel(q));
                for (QWidget* anderer : reihe)
                    if (anderer != w) QCOMPARE(b.pixel(ring_von(anderer).topLeft()), entworfen.pixel(ring_von(anderer).topLeft()));
                continue;
            }
            QCOMPARE(k.Panel1->markiert(), w);
            const QImage b = bild(k.Panel1);
            const QRect aussen = fokusmarke::ring(w->geometry());
            const QRect innen = aussen.adjusted(fokusmarke::breite, fokusmarke::breite, -fokusmarke::breite, -fokusmarke::breite);
            // Every pixel of the ring stands out from the face around it and from the face inside it.
            int ring = 0;
            for (int y = aussen.top(); y <= aussen.bottom(); ++y)
                for (int x = aussen.left(); x <= aussen.right(); ++x) {
                    if (innen.contains(x, y)) continue;
                    ++ring;
                    const QRgb m = b.pixel(x, y);
                    QVERIFY2(kontrast(m, b.pixel(aussen.left() - 1, y)) >= 3.0, qPrintable(w->objectName()));
                    QVERIFY2(kontrast(m, grund) >= 3.0, qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(w->objectName()).arg(x).arg(y).arg(kontrast(m, grund))));
                    QCOMPARE(entworfen.pixel(x, y), grund); // the ring lies on the face alone
                }
            QCOMPARE(ring, 2 * fokusmarke::breite * (aussen.width() + aussen.height() - 2 * fokusmarke::breite));
            QVERIFY(kontrast(b.pixel(innen.left(), innen.center().y()), grund) < 1.1); // the gap of face inside
            // Only the ring of the focused control is drawn: the rest as without the keyboard.
            for (QWidget* anderer : reihe)
                if (anderer != w) {
                    const QRect r = ring_von(anderer);
                    QCOMPARE(b.pixel(r.topLeft()), entworfen.pixel(r.topLeft()));
                    QCOMPARE(b.pixel(r.bottomRight()), entworfen.pixel(r.bottomRight()));
                }
        }
        // A press of the mouse hides the mark again, the style's own frame on the check box
        // with it, and the panel is as designed.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.CheckBox1));
        QTest::mouseClick(k.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.CheckBox1));
        QVERIFY(!k.Panel1->markiert());
        QCOMPARE(bild(k.Panel1), entworfen);
        // A panel's mark goes with a press of the mouse as well; the press leaves the focus on it.
        k.Panel2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k.Panel2, Qt::Key_Shift);
        QVERIFY(k.Panel2->zeigtMarke());
        QVERIFY(bild(k.Panel1) != entworfen);
        QTest::mouseClick(k.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k.Panel2));
        QVERIFY(!k.Panel2->zeigtMarke());
        QCOMPARE(bild(k.Panel1), entworfen);
        k.CheckBox1->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(k.v_scroll, Qt::LeftButton, {}, griff.center());
        QTest::mouseMove(k.PaintBox1, QPoint(5, 5));
        QVERIFY(!k.Panel1->markiert());
        QCOMPARE(bild(k.Panel1), entworfen);
        k.hide();
    }

    // Left lowers, Right raises, the thumb following the arrow; Up and Page Up lower,
    // Down and Page Down raise; Home and End go to the ends.
    void schieberTasten_data() {
        QTest::addColumn<QString>("schieber");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mal");
        QTest::addColumn<int>("soll"); // from position 10
        for (const char* s : {"v_scroll", "s_scroll", "dt_scroll"}) {
            const int min = QByteArray(s) == "v_scroll" ? 0 : 1;
            QTest::addRow("%s Left", s) << s << int(Qt::Key_Left) << 5 << 5;
            QTest::addRow("%s Right", s) << s << int(Qt::Key_Right) << 5 << 15;
            QTest::addRow("%s Up", s) << s << int(Qt::Key_Up) << 5 << 5;
            QTest::addRow("%s Down", s) << s << int(Qt::Key_Down) << 5 << 15;
            QTest::addRow("%s PgUp", s) << s << int(Qt::Key_PageUp) << 5 << 5;
            QTest::addRow("%s PgDn", s) << s << int(Qt::Key_PageDown) << 5 << 15;
            QTest::addRow("%s Home", s) << s << int(Qt::Key_Home) << 1 << min;
            QTest::addRow("%s End", s) << s << int(Qt::Key_End) << 1 << 100;
            QTest::addRow("%s Left at the end", s) << s << int(Qt::Key_Left) << 15 << min;
        }
    }
    void schieberTasten() {
        QFETCH(QString, schieber);
        QFETCH(int, taste);
        QFETCH(int, mal);
        QFETCH(int, soll);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        auto* s = k.Panel1->findChild<QScrollBar*>(schieber);
        QVERIFY(s);
        aktiv(&k);
        s->setFocus();
        QCOMPARE(s->value(), 10);
        const auto daumen_x = [s] { return daumen(s).center().x(); };
        const int x = daumen_x();
        QSignalSpy spy(s, &QScrollBar::valueChanged);
        // The core sets the value a key means; the scroll bar shows it and does not send it back.
        const int steuer = steuer_von(s);
        const std::string handler = kwiek::handler(*steuerelemente[static_cast<std::size_t>(steuer)].ereignis).name;
        int laeufe = 0;
        p.grenze.probe = [&](const char* ort) { laeufe += handler == ort; };
        for (int i = 0; i < mal; ++i) QTest::keyClick(s, Qt::Key(taste));
        p.grenze.probe = nullptr;
        QCOMPARE(s->value(), soll);
        QCOMPARE(p.kern.wert(steuer), soll);
        const int schritte = std::abs(soll - 10) < mal ? std::abs(soll - 10) : mal;
        QCOMPARE(int(spy.count()), schritte); // one change per step
        QCOMPARE(laeufe, schritte);           // and one event of the core each
        // the thumb follows the arrow: to the right as the value grows
        QVERIFY2(soll > 10 ? daumen_x() > x : daumen_x() < x, qPrintable(QStringLiteral("%1 -> %2").arg(x).arg(daumen_x())));
        if (schieber == QLatin1String("s_scroll")) QCOMPARE(p.kern.zustand().xmax, double(soll)); // its handler ran
        if (schieber == QLatin1String("dt_scroll")) QCOMPARE(p.kern.zustand().dt, dt_aus(soll));
        k.hide();
    }

    // "Stop" is a toggle for screen readers: pressed in while the swarm stands, by
    // key or by mouse; its caption stays. The other panels are plain buttons.
    void stopAlsUmschalter() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        auto* stop = QAccessible::queryAccessibleInterface(k.Panel2);
        QVERIFY(stop->state().checkable);
        QVERIFY(!stop->state().checked);
        for (auto* b : {k.mittepanel, k.generatorpanel, k.zeichenpanel, k.Beenden})
            QVERIFY(!QAccessible::queryAccessibleInterface(b)->state().checkable);
        aktiv(&k);
        QTest::keyClick(&k, Qt::Key_S, Qt::AltModifier);
        QVERIFY(!k.Timer1->laeuft());
        QVERIFY(stop->state().checked);
        QVERIFY(stop->state().pressed);
        klick(k.Panel2);
        QVERIFY(k.Timer1->laeuft());
        QVERIFY(!stop->state().checked);
        klick(k.Panel2);
        QVERIFY(stop->state().checked);
        QTest::keyClick(&k, Qt::Key_S, Qt::AltModifier);
        QVERIFY(k.Timer1->laeuft());
        QVERIFY(!stop->state().checked);
        QCOMPARE(k.Panel2->caption(), QStringLiteral("Stop"));
        QCOMPARE(stop->text(QAccessible::Name), QStringLiteral("Stop"));
        k.hide();
    }

    // The simulation window is modal while "Start" shows it; the title is read once;
    // the program speaks German.
    void modalEinTitelDeutsch() {
        Programm p;
        TKwiekform& k = p.kwiekform;
        auto* dialog = QAccessible::queryAccessibleInterface(&k);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QVERIFY(!dialog->state().modal);
        aktiv(&p.kwiektitelform);
        bool modal = false;
        bool titel_blieb = false;
        QTimer::singleShot(0, [&] {
            modal = dialog->state().modal;
            // The title window's keys are blocked with it: "Ende" stays unpressed.
            QTest::keyClick(&p.kwiektitelform, Qt::Key_E, Qt::AltModifier);
            QTest::keyClick(&p.kwiektitelform, Qt::Key_Return);
            QCoreApplication::processEvents();
            titel_blieb = p.kwiektitelform.isVisible() && k.isVisible();
            k.close();
        });
        QTest::keyClick(&p.kwiektitelform, Qt::Key_Return);
        QVERIFY(modal);
        QVERIFY(titel_blieb);
        QVERIFY(!dialog->state().modal);
        // The title once: the shadow beneath it is there for the eye alone.
        auto* bild = QAccessible::queryAccessibleInterface(p.kwiektitelform.Image1);
        QStringList namen;
        for (int i = 0; i < bild->childCount(); ++i) {
            namen << bild->child(i)->text(QAccessible::Name);
            QCOMPARE(bild->indexOfChild(bild->child(i)), i);
        }
        QCOMPARE(namen, (QStringList{"Dirizodivi Kwiekreigen", "Start", "Ende"}));
        QCOMPARE(bild->child(0)->object(), p.kwiektitelform.Label1); // the blue one, painted over the shadow
        QCOMPARE(bild->indexOfChild(QAccessible::queryAccessibleInterface(p.kwiektitelform.Label2)), -1);
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
        p.kwiektitelform.hide();
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    Uebersetzung sprache(kwiek::Sprache::de); // German, as the program chooses it where the desktop asks for none it speaks
    sprache.installieren();
    TestTasten t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_tasten.moc"
