// The windows under a high-contrast scheme of the desktop, light on dark and
// dark on light, as a platform theme hands it to every program before its
// windows exist: every control stands out from what it lies on, as drawn; the
// focus mark is told from every other frame; the default panel from the other
// panels; and the plot, a picture, keeps its pixels.
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "fokusmarke.h"
#include "programm.h"
#include "schriften.h"
#include "tabelle.h"
#include "tafelknopf.h"

using namespace kwiek;

namespace {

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

// A scheme in two colours and a highlight, every role of every group.
QPalette kontrastschema(QColor grund, QColor text, QColor hervor, QColor hervortext) {
    QPalette s;
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto r : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase})
            s.setColor(g, r, grund);
        for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText,
                       QPalette::PlaceholderText, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                       QPalette::Shadow})
            s.setColor(g, r, text);
        s.setColor(g, QPalette::Highlight, hervor);
        s.setColor(g, QPalette::HighlightedText, hervortext);
        s.setColor(g, QPalette::Link, hervor);
        s.setColor(g, QPalette::LinkVisited, hervor);
    }
    return s;
}

struct Schema {
    const char* name;
    QPalette palette;
};
std::vector<Schema> schemata() {
    return {{"hell auf dunkel", kontrastschema(Qt::black, Qt::white, QColor(255, 255, 0), Qt::black)},
            {"dunkel auf hell", kontrastschema(Qt::white, Qt::black, QColor(0, 0, 160), Qt::white)}};
}

// The application's scheme for one test, the one before after it.
struct MitSchema {
    QPalette vorher = QApplication::palette();
    explicit MitSchema(const QPalette& s) { QApplication::setPalette(s); }
    ~MitSchema() { QApplication::setPalette(vorher); }
};

QImage bild(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The colour most pixels of r have: what the control's parts lie on.
QRgb haeufigste(const QImage& b, const QRect& r) {
    std::map<QRgb, int> zahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++zahl[b.pixel(x, y)];
    return std::max_element(zahl.begin(), zahl.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// How many pixels of r stand out from grund by at least that ratio.
int abstechend(const QImage& b, const QRect& r, QRgb grund, double verhaeltnis) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += kontrast(b.pixel(x, y), grund) >= verhaeltnis;
    return n;
}

// Both windows as shown, the timer off, the axes drawn; the title window's and the simulation window's grab.
struct Ansicht {
    QImage titel, simulation, plot;
};
Ansicht ansehen() {
    Programm p;
    TKwiekform& k = p.kwiekform;
    k.Timer1->setLaeuft(false);
    Ansicht a;
    p.kwiektitelform.show();
    if (!QTest::qWaitForWindowExposed(&p.kwiektitelform)) return a;
    a.titel = bild(&p.kwiektitelform);
    p.kwiektitelform.hide();
    k.show();
    if (!QTest::qWaitForWindowExposed(&k)) return a;
    k.CheckBox1->setChecked(true); // a redraw with the axes and their labels
    a.plot = k.PaintBox1->jetzt_rastern();
    a.simulation = bild(&k);
    k.hide();
    return a;
}

void ablegen(const QImage& b, const QString& name) {
    if (const char* ordner = std::getenv("KWIEK_SCHNAPPSCHUSS")) // to look at
        b.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(ordner), name));
}

} // namespace

class TestKontrast : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The windows keep the colours their layouts give them, whatever the
    // desktop's scheme: the same pixels as under the ordinary one, the plot's
    // arrows and dots among them.
    void wieEntworfen() {
        const Ansicht normal = ansehen();
        QVERIFY(!normal.titel.isNull() && !normal.simulation.isNull() && !normal.plot.isNull());
        ablegen(normal.titel, QStringLiteral("kontrast-titel-normal"));
        ablegen(normal.simulation, QStringLiteral("kontrast-simulation-normal"));
        for (const Schema& s : schemata()) {
            MitSchema mit(s.palette);
            const Ansicht a = ansehen();
            ablegen(a.titel, QStringLiteral("kontrast-titel-%1").arg(QString::fromUtf8(s.name).replace(' ', '-')));
            ablegen(a.simulation, QStringLiteral("kontrast-simulation-%1").arg(QString::fromUtf8(s.name).replace(' ', '-')));
            QVERIFY2(a.plot == normal.plot, s.name);
            QVERIFY2(a.simulation == normal.simulation, s.name);
            QVERIFY2(a.titel == normal.titel, s.name);
        }
    }

    // Every control of the table, as drawn: its caption stands out from its
    // face by 4.5 : 1 or more, its frame (a panel's edge, a check box's box, a
    // scroll bar's arrows and slider) from what lies round it by 3 : 1 or more.
    void jedesSteuerelementSichtbar_data() {
        QTest::addColumn<int>("schema");
        for (int i = 0; i < int(schemata().size()); ++i) QTest::newRow(schemata()[std::size_t(i)].name) << i;
    }
    void jedesSteuerelementSichtbar() {
        QFETCH(int, schema);
        MitSchema mit(schemata()[std::size_t(schema)].palette);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        int geprueft = 0;
        for (QWidget* fenster : {static_cast<QWidget*>(&p.kwiektitelform), static_cast<QWidget*>(&k)}) {
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            const QImage b = bild(fenster);
            ablegen(b, QStringLiteral("kontrast-%1-%2").arg(fenster->objectName()).arg(schema));
            for (int n = 0; n < steuer_zahl; ++n) {
                const Steuerelement& s = steuerelemente[std::size_t(n)];
                if (s.fenster != fensterlage_von(fenster) || s.art == Art::titel) continue; // the title's letters lie on a photograph
                QWidget* w = widget_von(fenster, n);
                QVERIFY2(w && w->isVisible(), s.name);
                const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
                const QRgb face = haeufigste(b, r);
                const QString wo = QStringLiteral("%1 (%2 x %3)").arg(QString::fromUtf8(s.name)).arg(r.width()).arg(r.height());
                // The caption: as many standing-out pixels as a few letters' strokes.
                if (s.art != Art::schieber)
                    QVERIFY2(abstechend(b, r, face, 4.5) >= 20, qPrintable(wo + QStringLiteral(": caption")));
                if (s.art == Art::knopf) {
                    // All round, the panel stands out from what lies just outside it (the
                    // window's face, or the title picture): by its edge line or by its face.
                    int rand = 0;
                    const auto trennt = [&](QPoint innen, QPoint draussen) {
                        if (!b.rect().contains(draussen)) return;
                        ++rand;
                        const QRgb d = b.pixel(draussen);
                        QVERIFY2(std::max(kontrast(b.pixel(innen), d), kontrast(face, d)) >= 3.0,
                                 qPrintable(wo + QStringLiteral(" edge at %1,%2").arg(innen.x()).arg(innen.y())));
                    };
                    for (int x = r.left(); x <= r.right(); ++x) {
                        trennt({x, r.top()}, {x, r.top() - 1});
                        trennt({x, r.bottom()}, {x, r.bottom() + 1});
                    }
                    for (int y = r.top(); y <= r.bottom(); ++y) {
                        trennt({r.left(), y}, {r.left() - 1, y});
                        trennt({r.right(), y}, {r.right() + 1, y});
                    }
                    QVERIFY2(rand >= r.width() + r.height(), qPrintable(wo)); // at least half of it inside the window
                } else if (s.art == Art::kasten) {
                    // The box's edge, all round but its corners, against the face it lies on.
                    QStyleOptionButton o;
                    o.initFrom(w);
                    const QRect kasten = w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, w).translated(r.topLeft());
                    QVERIFY2(kasten.width() >= 9 && r.contains(kasten), qPrintable(wo));
                    const QRgb neben = b.pixel(kasten.left() - 1 >= r.left() ? kasten.left() - 1 : kasten.right() + 2, kasten.center().y());
                    for (int i = 1; i < kasten.width() - 1; ++i)
                        for (const QPoint q : {QPoint(kasten.left() + i, kasten.top()), QPoint(kasten.left() + i, kasten.bottom()),
                                               QPoint(kasten.left(), kasten.top() + i), QPoint(kasten.right(), kasten.top() + i)})
                            QVERIFY2(kontrast(b.pixel(q), neben) >= 3.0,
                                     qPrintable(wo + QStringLiteral(": box edge at %1,%2, %3 : 1").arg(q.x()).arg(q.y()).arg(kontrast(b.pixel(q), neben))));
                } else if (s.art == Art::schieber) {
                    // Its arrows, glyphs standing out from the face; its outline all round
                    // against the window's face outside; its slider's ends against the groove.
                    const int h = r.height();
                    for (const QRect& teil : {QRect(r.left(), r.top(), h, h), QRect(r.right() - h + 1, r.top(), h, h)})
                        QVERIFY2(abstechend(b, teil, face, 4.5) >= 8, qPrintable(wo + QStringLiteral(": arrow")));
                    const QRgb aussen = b.pixel(r.left() - 1, r.center().y());
                    for (int x = r.left() + 1; x < r.right(); ++x)
                        for (int y : {r.top(), r.bottom()})
                            QVERIFY2(kontrast(b.pixel(x, y), aussen) >= 3.0, qPrintable(wo + QStringLiteral(" outline at %1,%2").arg(x).arg(y)));
                    for (int y = r.top() + 1; y < r.bottom(); ++y)
                        for (int x : {r.left(), r.right()})
                            QVERIFY2(kontrast(b.pixel(x, y), aussen) >= 3.0, qPrintable(wo + QStringLiteral(" outline at %1,%2").arg(x).arg(y)));
                    auto* bar = qobject_cast<QScrollBar*>(w);
                    QVERIFY(bar);
                    QStyleOptionSlider o;
                    o.initFrom(bar);
                    o.orientation = bar->orientation();
                    o.minimum = bar->minimum();
                    o.maximum = bar->maximum();
                    o.sliderPosition = o.sliderValue = bar->value();
                    o.pageStep = bar->pageStep();
                    o.singleStep = bar->singleStep();
                    const QRect griff = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar).translated(r.topLeft());
                    const QRect rinne = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, bar).translated(r.topLeft());
                    QVERIFY2(griff.width() >= 4 && rinne.contains(griff), qPrintable(wo));
                    // Beside the slider, the groove; the slider's ends stand out from it.
                    const int mitte = griff.center().y();
                    const QRgb neben = b.pixel(griff.right() + 3 <= rinne.right() ? griff.right() + 3 : griff.left() - 3, mitte);
                    for (int x : {griff.left(), griff.right()})
                        for (int y = griff.top() + 1; y < griff.bottom(); ++y)
                            QVERIFY2(kontrast(b.pixel(x, y), neben) >= 3.0, qPrintable(wo + QStringLiteral(" slider at %1,%2").arg(x).arg(y)));
                }
                ++geprueft;
            }
            fenster->hide();
        }
        QVERIFY(geprueft >= 15);
    }

    // The focus mark, on each control that takes the focus in turn: a colour
    // that no other frame of the window has, standing out by 3 : 1 or more
    // from the face it lies on.
    void fokusmarkeVonJedemRahmenVerschieden_data() { jedesSteuerelementSichtbar_data(); }
    void fokusmarkeVonJedemRahmenVerschieden() {
        QFETCH(int, schema);
        MitSchema mit(schemata()[std::size_t(schema)].palette);
        Programm p;
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.show();
        k.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k));
        k.CheckBox1->setFocus(Qt::MouseFocusReason);
        const QImage ohne = bild(&k); // no mark: the mouse was the last used
        int gesehen = 0;
        for (int schritt = 0; schritt < 12; ++schritt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w && w->window() == &k);
            const QImage b = bild(&k);
            // A panel's mark lies within it, on its inner bevel (the panels stand edge to edge).
            const QPoint o = w->mapTo(&k, QPoint(0, 0));
            const kwiek::Art art = qobject_cast<Tafelknopf*>(w) ? kwiek::Art::knopf : kwiek::Art::kasten;
            const kwiek::Feld f = kwiek::fokusring(art, {o.x(), o.y(), w->width(), w->height()});
            const QRect aussen(f.x, f.y, f.breite, f.hoehe);
            const QRgb ring = b.pixel(aussen.left(), aussen.center().y());
            const QRgb grund = b.pixel(aussen.left() - 1, aussen.center().y());
            const QString wo = w->objectName();
            QVERIFY2(kontrast(ring, grund) >= 3.0, qPrintable(wo));
            // Drawn in that colour all round, and that colour nowhere in the window without the mark.
            QCOMPARE(b.pixel(aussen.right(), aussen.center().y()), ring);
            QCOMPARE(b.pixel(aussen.center().x(), aussen.top()), ring);
            QCOMPARE(b.pixel(aussen.center().x(), aussen.bottom()), ring);
            for (int y = 0; y < ohne.height(); ++y)
                for (int x = 0; x < ohne.width(); ++x)
                    if (ohne.pixel(x, y) == ring)
                        QFAIL(qPrintable(QStringLiteral("%1: the mark's colour at %2,%3 without it").arg(wo).arg(x).arg(y)));
            ++gesehen;
            if (w == k.CheckBox1) break; // round once
        }
        QVERIFY(gesehen >= 7);
    }

    // The window's default panel ("Start", which Return presses) is drawn
    // unlike the other: its edge stronger, the rest alike.
    void standardknopfErkennbar_data() {
        QTest::addColumn<int>("schema");
        QTest::newRow("gewoehnlich") << -1;
        for (int i = 0; i < int(schemata().size()); ++i) QTest::newRow(schemata()[std::size_t(i)].name) << i;
    }
    void standardknopfErkennbar() {
        QFETCH(int, schema);
        MitSchema mit(schema < 0 ? QApplication::palette() : schemata()[std::size_t(schema)].palette);
        Programm p;
        Tkwiektitelform& t = p.kwiektitelform;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        Tafelknopf *standard = nullptr, *anderer = nullptr;
        for (Tafelknopf* knopf : t.findChildren<Tafelknopf*>())
            (steuerelemente[std::size_t(knopf->steuer())].standard ? standard : anderer) = knopf;
        QVERIFY(standard && anderer);
        const QImage s = bild(standard), a = bild(anderer);
        // The edge: the outermost two lines all round, by how many pixels stand out from the window's face.
        const QRgb face = t.palette().color(QPalette::Window).rgb();
        const auto rand = [&](const QImage& b) {
            const QRect r = b.rect();
            return abstechend(b, r, face, 3.0) - abstechend(b, r.adjusted(2, 2, -2, -2), face, 3.0);
        };
        const int rs = rand(s), ra = rand(a);
        QVERIFY2(rs >= ra + (s.width() + s.height()), qPrintable(QStringLiteral("default %1, other %2").arg(rs).arg(ra)));
        t.hide();
    }
};

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    schriften_einrichten();
    TestKontrast t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_kontrast.moc"
