// Each stored layout against the core's control table: the captions, ranges,
// initial states, Tab order, access letters, default panel and designed
// places the windows load are the table's, in German and in English.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <optional>

#include "lage.h"
#include "programm.h"
#include "schriften.h"
#include "steuerung.h"
#include "tafelknopf.h"
#include "uebersetzung.h"

using namespace kwiek;

namespace {

QWidget* fenster_von(Programm& p, Fensterlage f) {
    return f == Fensterlage::simulation ? static_cast<QWidget*>(&p.kwiekform) : static_cast<QWidget*>(&p.kwiektitelform);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The pixels of a label's picture that differ from the ground it was drawn on. Drawn
// over a ground of its text's colour, a label whose text shows in that colour leaves no
// trace, its edges' blends included; over the opposite ground its text shows. Which
// palette role or style rule carries the colour is Qt's affair and differs between its
// versions; what shows does not.
int spuren(QLabel* l, QRgb grund) {
    QImage bild(l->size(), QImage::Format_RGB32);
    bild.fill(grund);
    l->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren); // the ground is ours, not its window background
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) != (grund | 0xff000000u);
    return n;
}

} // namespace

class TestEntwurf : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void layoutWieDieTabelle_data() {
        QTest::addColumn<bool>("englisch");
        QTest::newRow("de") << false;
        QTest::newRow("en") << true;
    }
    void layoutWieDieTabelle() {
        QFETCH(bool, englisch);
        std::optional<Uebersetzung> sprache;
        if (englisch) {
            sprache.emplace(Sprache::en);
            sprache->installieren();
        }
        const Sprache s = englisch ? Sprache::en : Sprache::de;
        Programm p(s);
        p.kwiekform.Timer1->setLaeuft(false);
        int gesehen = 0;
        for (int i = 0; i < steuer_zahl; ++i) {
            const Steuerelement& e = steuerelemente[i];
            QWidget* fenster = fenster_von(p, e.fenster);
            auto* w = fenster->findChild<QWidget*>(QString::fromUtf8(e.name));
            QVERIFY2(w, e.name);
            const QString text = q(beschriftung(i, s));
            // in its panel (simulation) or picture (title), as designed
            QCOMPARE(w->geometry(), QRect(e.entwurf.x, e.entwurf.y, e.entwurf.breite, e.entwurf.hoehe));
            switch (e.art) {
            case Art::kasten: {
                auto* b = qobject_cast<QCheckBox*>(w);
                QVERIFY2(b, e.name);
                QCOMPARE(b->text(), text);
                QCOMPARE(int(b->isChecked()), e.wert);
                QVERIFY(b->focusPolicy() & Qt::TabFocus);
                break;
            }
            case Art::schieber: {
                auto* b = qobject_cast<QScrollBar*>(w);
                QVERIFY2(b, e.name);
                QCOMPARE(b->accessibleName(), text);
                QCOMPARE(b->minimum(), e.min);
                QCOMPARE(b->maximum(), e.max);
                QCOMPARE(b->value(), e.wert);
                QCOMPARE(b->orientation(), Qt::Horizontal);
                QVERIFY(b->focusPolicy() & Qt::TabFocus);
                break;
            }
            case Art::knopf: {
                auto* k = qobject_cast<Tafelknopf*>(w);
                QVERIFY2(k, e.name);
                QCOMPARE(k->caption(), text);
                // bound to its row in the window's language: its letter and keys are the core's
                QCOMPARE(k->steuer(), i);
                QCOMPARE(k->sprache(), s);
                QCOMPARE(k->umschalter(), e.umschalter);
                QCOMPARE(k->focusPolicy(), e.tab >= 0 ? Qt::TabFocus : Qt::NoFocus); // Tab only: the mouse presses it
                QCOMPARE(k->unterstrichen(), unterstrichen(i, s));
                break;
            }
            case Art::beschriftung:
            case Art::titel: {
                auto* l = qobject_cast<QLabel*>(w);
                QVERIFY2(l, e.name);
                QCOMPARE(l->text(), text);
                l->ensurePolished();
                const QRgb farbe = argb_aus(e.farbe) | 0xff000000u;
                QCOMPARE(spuren(l, farbe), 0);
                // and over the opposite ground its caption shows: some ten pixels a character, at least
                QVERIFY2(spuren(l, ~farbe | 0xff000000u) >= 10 * text.size(), e.name);
                break;
            }
            }
            ++gesehen;
        }
        QCOMPARE(gesehen, steuer_zahl);
        // Tab order: the layout's focus chain is the table's
        QStringList ist, soll;
        QWidget* w = p.kwiekform.CheckBox1;
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->window() == &p.kwiekform && w->isEnabled()) ist << w->objectName();
            w = w->nextInFocusChain();
        } while (w != p.kwiekform.CheckBox1);
        int tabplaetze = 0;
        for (const Steuerelement& e : steuerelemente) tabplaetze += e.fenster == Fensterlage::simulation && e.tab >= 0;
        for (int i = erster_fokus(Fensterlage::simulation), n = 0; n < tabplaetze; i = naechster_fokus(Fensterlage::simulation, i, false), ++n)
            soll << QString::fromUtf8(steuerelemente[i].name);
        QCOMPARE(ist, soll);
        // and nothing a person can use that the table does not know
        for (Fensterlage f : {Fensterlage::simulation, Fensterlage::titel})
            for (QWidget* c : fenster_von(p, f)->findChildren<QWidget*>()) {
                const bool bedienbar = qobject_cast<QCheckBox*>(c) || qobject_cast<QScrollBar*>(c) || qobject_cast<Tafelknopf*>(c) ||
                                       (qobject_cast<QLabel*>(c) && c->parentWidget() != fenster_von(p, f) &&
                                        !c->inherits("Titelbild"));
                if (bedienbar) QVERIFY2(steuer_nummer(f, c->objectName().toStdString()) >= 0, qPrintable(c->objectName()));
            }
        // the windows' designed client areas
        QCOMPARE(p.kwiekform.size(), QSize(entwurf_breite, simulation_hoehe));
        QCOMPARE(p.kwiektitelform.size(), QSize(entwurf_breite, titel_hoehe));
        QCOMPARE(p.kwiekform.PaintBox1->geometry(), QRect(0, 0, entwurf_breite - tafel_breite, simulation_hoehe));
        QCOMPARE(p.kwiekform.Panel1->geometry(), QRect(entwurf_breite - tafel_breite, 0, tafel_breite, simulation_hoehe));
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    Uebersetzung sprache(Sprache::de);
    sprache.installieren();
    TestEntwurf t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_entwurf.moc"
