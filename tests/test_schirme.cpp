// Languages and odd screens: the window placement, the pictures at other scale
// factors, the English captions in their boxes, Qt's own texts in German, and
// the program's start without a usable display.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anzeige.h"
#include "geraet.h"
#include "massstab.h"
#include "platzierung.h"
#include "programm.h"
#include "qtbild.h"
#include "schriften.h"
#include "lage.h"
#include "tafel.h"
#include "tafelknopf.h"
#include "uebersetzung.h"

using namespace kwiek;

namespace {

// QT_SCALE_FACTOR as the test was started with, before the program's own limit.
double verlangter_faktor = 1.0;

void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The pixels of w as the screen shows them, at its resolution. Up to a ratio of 1
// they are taken from the window's backing store, as the offscreen screen hands it
// out: a widget's grab() paints anew, and below 1 it would not show what the screen
// got. Above 1 that screen hands out only the window's size in logical pixels of its
// store, so there grab() stands in: at such ratios it paints exactly as the window does.
QImage gezeigt(QWidget* w) {
    QWidget* fenster = w->window();
    const double dpr = fenster->devicePixelRatioF();
    const QRect flaeche(w->mapTo(fenster, QPoint(0, 0)), w->size());
    if (dpr > 1.0) return fenster->grab(flaeche).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage ganz = fenster->screen()->grabWindow(fenster->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const auto unten = [dpr](int v) { return static_cast<int>(std::floor(v * dpr)); };
    const auto oben = [dpr](int v) { return static_cast<int>(std::ceil(v * dpr)); };
    return ganz.copy(QRect(QPoint(unten(flaeche.left()), unten(flaeche.top())),
                           QPoint(oben(flaeche.right() + 1) - 1, oben(flaeche.bottom() + 1) - 1)));
}

int zaehle(const QImage& b, bool (*passt)(QRgb)) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += passt(b.pixel(x, y));
    return n;
}

bool dunkel(QRgb p) { return qGray(p) < 96; }
bool flaeche(QRgb p) { return p == qRgb(0xef, 0xef, 0xef); }
bool reinblau(QRgb p) { return p == qRgb(0, 0, 255); }
bool punktgrau(QRgb p) { return p == qRgb(0x80, 0x80, 0x80); }

// The first column of each run of columns that hold a grey dot of the grid.
std::vector<int> punktspalten(const QImage& b) {
    std::vector<int> anfaenge;
    bool vorige = false;
    for (int x = 0; x < b.width(); ++x) {
        bool hier = false;
        for (int y = 0; y < b.height() && !hier; ++y) hier = punktgrau(b.pixel(x, y));
        if (hier && !vorige) anfaenge.push_back(x);
        vorige = hier;
    }
    return anfaenge;
}

QString programm_pfad() { return QStringLiteral(KWIEK_PROGRAMM); }

QString q(const std::string& s) { return QString::fromStdString(s); }

// A language installed for one test, and German again after it, as the other tests expect it.
struct Sprachwahl {
    Uebersetzung uebersetzung;
    explicit Sprachwahl(Sprache s) : uebersetzung(s) { uebersetzung.installieren(); }
    ~Sprachwahl() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

const QStringList englisches_menue{"Scroll here", "Left edge", "Right edge", "Page left", "Page right", "Scroll left", "Scroll right"};

} // namespace

class TestSchirme : public QObject {
    Q_OBJECT
private slots:
    void platzierung_data() {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QRect>("ziel");
        const QRect simulation(66, 37, 808, 612), titel(9, 35, 808, 611);
        // fits: exactly as designed
        QTest::newRow("simulation 1024x768") << simulation << QRect(0, 0, 1024, 768) << simulation;
        QTest::newRow("simulation on its own size") << simulation << QRect(0, 0, 874, 649) << simulation;
        QTest::newRow("titel 1024x768") << titel << QRect(0, 0, 1024, 768) << titel;
        // one pixel short: moved by that pixel, not more
        QTest::newRow("simulation 873x649") << simulation << QRect(0, 0, 873, 649) << QRect(65, 37, 808, 612);
        QTest::newRow("simulation 874x648") << simulation << QRect(0, 0, 874, 648) << QRect(66, 36, 808, 612);
        // too small: moved and made as small as the screen
        QTest::newRow("simulation 800x600") << simulation << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("simulation 640x480") << simulation << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("simulation 1024x600") << simulation << QRect(0, 0, 1024, 600) << QRect(66, 0, 808, 600);
        QTest::newRow("titel 800x600") << titel << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("titel 640x480") << titel << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
        QTest::newRow("titel 1024x600") << titel << QRect(0, 0, 1024, 600) << QRect(9, 0, 808, 600);
        // a desktop panel at the top, and a second screen to the right of the first
        QTest::newRow("simulation below a panel") << simulation << QRect(0, 24, 1024, 576) << QRect(66, 24, 808, 576);
        QTest::newRow("simulation on a right screen") << simulation << QRect(1024, 0, 800, 600) << QRect(1024, 0, 800, 600);
        QTest::newRow("titel left of a right screen") << titel << QRect(1024, 0, 1280, 1024) << QRect(1024, 35, 808, 611);
    }
    void platzierung() {
        QFETCH(QRect, rahmen);
        QFETCH(QRect, verfuegbar);
        QFETCH(QRect, ziel);
        const QRect ist = platzieren(rahmen, verfuegbar);
        QCOMPARE(ist, ziel);
        QVERIFY(verfuegbar.contains(ist));
    }

    // The real windows on small screens, with the frame of the layouts around them.
    void fensterAufKleinemSchirm_data() {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QRect>("simulation"); // client area
        QTest::addColumn<QRect>("titel");
        QTest::addColumn<int>("knopfhoehe"); // of each button of the simulation window's panel
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QRect(4, 23, 632, 453) << QRect(4, 23, 632, 453) << 30;
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(4, 23, 792, 573) << QRect(4, 23, 792, 573) << 41;
        QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << QRect(70, 23, 800, 573) << QRect(13, 23, 800, 573) << 41;
        QTest::newRow("designed") << QRect(0, 0, 874, 649) << QRect(70, 60, 800, 585) << QRect(13, 58, 800, 584) << 41;
    }
    void fensterAufKleinemSchirm() {
        QFETCH(QRect, verfuegbar);
        QFETCH(QRect, simulation);
        QFETCH(QRect, titel);
        QFETCH(int, knopfhoehe);
        Programm p;
        TKwiekform& k = p.kwiekform;
        Tkwiektitelform& t = p.kwiektitelform;
        k.Timer1->setLaeuft(false);
        platzieren(k, k.property("fensterlage").toPoint(), verfuegbar, entwurfsrahmen);
        platzieren(t, t.property("fensterlage").toPoint(), verfuegbar, entwurfsrahmen);
        QCOMPARE(k.pos() + QPoint(4, 23), simulation.topLeft());
        QCOMPARE(k.size(), simulation.size());
        QCOMPARE(t.pos() + QPoint(4, 23), titel.topLeft());
        QCOMPARE(t.size(), titel.size());
        QVERIFY(verfuegbar.contains(simulation.marginsAdded(entwurfsrahmen)));
        k.show();
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QTRY_COMPARE(k.PaintBox1->width(), simulation.width() - 185);
        // every button of the panel inside the window, stacked from its bottom edge
        for (QWidget* w : {static_cast<QWidget*>(k.Beenden), static_cast<QWidget*>(k.Panel2),
                           static_cast<QWidget*>(k.zeichenpanel), k.Panel1->findChild<QWidget*>("mittepanel")}) {
            const QRect r(w->mapTo(&k, QPoint(0, 0)), w->size());
            QVERIFY2(k.rect().contains(r), qPrintable(w->objectName()));
        }
        QCOMPARE(k.Beenden->mapTo(&k, QPoint(0, k.Beenden->height())).y(), simulation.height() - 1);
        // where the panel is short, the buttons are lower, but still show their captions, and
        // none covers another control of the panel
        QStringList lagen;
        for (Tafelknopf* b : k.Panel1->findChildren<Tafelknopf*>()) {
            lagen << QStringLiteral("%1 %2,%3 %4x%5").arg(b->objectName()).arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
            QVERIFY2(b->height() == knopfhoehe, qPrintable(lagen.back()));
            QVERIFY(b->height() >= b->fontMetrics().height() + 14);
        }
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(lagen.join(", ")));
        // and the window cannot be made lower than its buttons' least, which a 640 x 480 screen holds
        const int mindesthoehe = kwiek::mindestgroesse(kwiek::Fensterlage::simulation, k.masse()).hoehe;
        QCOMPARE(k.minimumHeight(), mindesthoehe);
        QVERIFY(mindesthoehe <= 453);
        // "Reflexion" ends at 289, its focus mark 3 pixels lower, 8 free below; the panel's edge is 1 pixel
        QCOMPARE(mindesthoehe, 289 + 3 + 8 + 1 + 5 * (k.Beenden->fontMetrics().height() + 14));
        const QList<QWidget*> kinder = k.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : kinder)
            for (QWidget* b : kinder)
                if (a != b && !a->isHidden() && !b->isHidden())
                    QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " over " + b->objectName()));
        for (QWidget* w : {t.Panel1, t.Panel2}) {
            const QRect r(w->mapTo(&t, QPoint(0, 0)), w->size());
            QVERIFY2(t.rect().contains(r), qPrintable(w->objectName()));
            // where they fit they stand as designed, else they keep a margin from the edges
            const QPoint entwurf = w == t.Panel2 ? QPoint(40, 487) : QPoint(504, 487);
            if (t.width() >= 800 && t.height() >= 584) QCOMPARE(w->pos(), entwurf);
            else QVERIFY(t.rect().marginsRemoved(QMargins(8, 8, 8, 8)).contains(r));
        }
        QVERIFY(!t.Panel1->geometry().intersects(t.Panel2->geometry()));
        // the title's letters inside too, its shadow still 4 pixels to the left and 2 below
        QVERIFY(t.Label1->x() + t.Label1->fontMetrics().horizontalAdvance(t.Label1->text()) <= t.width());
        QCOMPARE(t.Label1->pos() - t.Label2->pos(), QPoint(4, -2));
        if (t.width() >= 800) QCOMPARE(t.Label1->pos(), QPoint(44, 14));
        k.hide();
        t.hide();
    }

    // The windows as the screen puts them: run with an offscreen screen of the size in
    // KWIEK_SCHIRM (its configuration file names that screen); the offscreen platform
    // has no frame before a window is shown.
    void echterSchirm() {
        const QByteArray schirm = qgetenv("KWIEK_SCHIRM");
        if (schirm.isEmpty()) QSKIP("run with an offscreen screen configuration and KWIEK_SCHIRM");
        const QList<QByteArray> wh = schirm.split('x');
        const QRect flaeche(0, 0, wh.value(0).toInt(), wh.value(1).toInt());
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), flaeche);
        struct Fall {
            QRect flaeche, simulation, titel;
        };
        const Fall faelle[] = {
            {{0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
            {{0, 0, 800, 600}, {0, 15, 800, 585}, {0, 16, 800, 584}},
            {{0, 0, 1024, 600}, {66, 15, 800, 585}, {9, 16, 800, 584}},
        };
        const Fall* fall = nullptr;
        for (const Fall& f : faelle)
            if (f.flaeche == flaeche) fall = &f;
        QVERIFY2(fall, schirm.constData());
        Programm p;
        QCOMPARE(QRect(p.kwiekform.pos(), p.kwiekform.size()), fall->simulation);
        QCOMPARE(QRect(p.kwiektitelform.pos(), p.kwiektitelform.size()), fall->titel);
        // the first swarm takes the plot's size on that screen
        QCOMPARE(p.kern.zustand().xfaktor, (fall->simulation.width() - 185) / 20.0);
    }

    // Every panel, check box and scroll bar of both windows on the screen, uncovered, and
    // taking the mouse: on an offscreen screen of the size in KWIEK_SCHIRM, each window
    // shown alone, placed as under X11 (in the frame of the layouts) and in the frame
    // that platform gives a window once it exists (2 pixels on every side).
    void steuerelementeErreichbar_data() {
        QTest::addColumn<bool>("x11");
        QTest::newRow("in the frame of the layouts") << true;
        QTest::newRow("in the platform's frame") << false;
    }
    void steuerelementeErreichbar() {
        if (qgetenv("KWIEK_SCHIRM").isEmpty()) QSKIP("run with an offscreen screen configuration and KWIEK_SCHIRM");
        QFETCH(bool, x11);
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        Programm p;
        p.kwiekform.Timer1->setLaeuft(false);
        QStringList gesehen;
        for (QWidget* fenster : {static_cast<QWidget*>(&p.kwiektitelform), static_cast<QWidget*>(&p.kwiekform)}) {
            if (x11) {
                platzieren(*fenster, fenster->property("fensterlage").toPoint(), flaeche, entwurfsrahmen);
            } else {
                fenster->winId();
                platzieren(*fenster, fenster->property("fensterlage").toPoint());
            }
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            QVERIFY(flaeche.contains(fenster->frameGeometry()));
            // the window as small as the frame of the layouts would make it
            if (x11) QVERIFY(fenster->width() + 8 <= flaeche.width() && fenster->height() + 27 <= flaeche.height());
            QList<QWidget*> steuer;
            for (QWidget* w : fenster->findChildren<Tafelknopf*>()) steuer << w;
            for (QWidget* w : fenster->findChildren<QCheckBox*>()) steuer << w;
            for (QWidget* w : fenster->findChildren<QScrollBar*>()) steuer << w;
            QCOMPARE(steuer.size(), fenster == &p.kwiektitelform ? 2 : 12);
            for (QWidget* w : steuer) {
                const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
                gesehen << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(global.x()).arg(global.y())
                               .arg(global.width()).arg(global.height());
                QVERIFY2(w->isVisible(), qPrintable(gesehen.back()));
                QVERIFY2(flaeche.contains(global), qPrintable(gesehen.back()));
                QVERIFY2(fenster->geometry().contains(global), qPrintable(gesehen.back()));
                // nothing over it: its centre and its corners find it
                for (const QPoint& punkt : {global.center(), global.topLeft() + QPoint(1, 1), global.topRight() + QPoint(-1, 1),
                                            global.bottomLeft() + QPoint(1, -1), global.bottomRight() + QPoint(-1, -1)}) {
                    QWidget* da = QApplication::widgetAt(punkt);
                    QVERIFY2(da == w || w->isAncestorOf(da),
                             qPrintable(QStringLiteral("%1: at %2,%3 lies %4").arg(gesehen.back()).arg(punkt.x()).arg(punkt.y())
                                            .arg(da ? da->objectName() : QStringLiteral("nothing"))));
                }
                // and a click there reaches it
                QWidget* da = QApplication::widgetAt(global.center());
                const auto klicke = [&] { QTest::mouseClick(da, Qt::LeftButton, {}, da->mapFromGlobal(global.center())); };
                if (auto* b = qobject_cast<Tafelknopf*>(w)) {
                    QObject::disconnect(b, &Tafelknopf::clicked, nullptr, nullptr); // "Start" would wait, "Ende" would end
                    QSignalSpy geklickt(b, &Tafelknopf::clicked);
                    klicke();
                    QVERIFY2(geklickt.count() == 1, qPrintable(gesehen.back()));
                } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                    const bool vorher = c->isChecked();
                    klicke();
                    QVERIFY2(c->isChecked() != vorher, qPrintable(gesehen.back()));
                } else if (auto* r = qobject_cast<QScrollBar*>(w)) {
                    const int vorher = r->value();
                    klicke();
                    QVERIFY2(r->value() != vorher, qPrintable(gesehen.back()));
                }
            }
            fenster->hide();
        }
        qInfo("on %s, %s:\n%s", qgetenv("KWIEK_SCHIRM").constData(), QTest::currentDataTag(), qPrintable(gesehen.join('\n')));
    }

    // Run at QT_SCALE_FACTOR 0.5, 0.75, 1.5 (and 1 when none is set), on a screen large
    // enough for the designed sizes: every caption shows and the grid's dots keep
    // their even spacing. Below 1 the program takes the factor as 1.
    void bilderImMassstab() {
        const double dpr = std::max(1.0, verlangter_faktor);
        Programm p;
        QCOMPARE(p.kwiekform.size(), QSize(800, 585));
        QCOMPARE(p.kwiektitelform.size(), QSize(800, 584));
        TKwiekform& k = p.kwiekform;
        Tkwiektitelform& t = p.kwiektitelform;
        k.Timer1->setLaeuft(false);
        t.show();
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QCOMPARE(k.devicePixelRatioF(), dpr);
        QCOMPARE(t.devicePixelRatioF(), dpr);

        // the panel has its face, and every control in it its caption
        const QImage tafel = gezeigt(k.Panel1);
        QVERIFY(std::abs(tafel.width() - 185 * dpr) <= 1);
        QVERIFY2(zaehle(tafel, flaeche) > tafel.width() * tafel.height() / 2, "the panel lost its face");
        const QList<QWidget*> mit_text = {k.CheckBox1, k.schwarmbox, k.interaktion, k.reflexionsbox, k.Label1, k.Label2,
                                          k.Label3, k.Beenden, k.Panel2, k.zeichenpanel,
                                          k.Panel1->findChild<QWidget*>("generatorpanel"),
                                          k.Panel1->findChild<QWidget*>("mittepanel"), t.Panel1, t.Panel2};
        for (QWidget* w : mit_text) {
            const int n = zaehle(gezeigt(w), dunkel);
            QVERIFY2(n >= 10 * dpr * dpr, qPrintable(QStringLiteral("%1: %2 dark pixels").arg(w->objectName()).arg(n)));
        }
        // the blue title whole: its letters end above the label's last row
        const QImage titel = gezeigt(t.Label1);
        QVERIFY(zaehle(titel, reinblau) > 2000 * dpr * dpr);
        QCOMPARE(zaehle(titel.copy(0, titel.height() - 1, titel.width(), 1), reinblau), 0);

        // the dots: each where its designed pixel lies on the device, evenly spaced
        klick(k.zeichenpanel);
        const QImage bild = k.PaintBox1->jetzt_rastern();
        QCOMPARE(bild.devicePixelRatio(), dpr);
        const QImage entwurf = ganzes_bild(k.leinwand().aufzeichnung());
        const std::vector<int> soll = punktspalten(entwurf), ist = punktspalten(bild);
        QVERIFY(soll.size() >= 15);
        QCOMPARE(ist.size(), soll.size());
        // Evenly: apart from where it started, the n-th dot lies n world units on. The
        // designed pixels are whole, so the design's own unevenness of less than one
        // designed pixel stays; the device adds less than one of its own pixels to it.
        const double abstand = p.kern.zustand().xfaktor * dpr; // device pixels per world unit
        double tiefster = 1e9, hoechster = -1e9;
        QStringList spalten;
        for (std::size_t i = 0; i < ist.size(); ++i) {
            QCOMPARE(ist[i], static_cast<int>(geraet(soll[i], dpr)));
            const double rest = ist[i] - static_cast<double>(i) * abstand;
            tiefster = std::min(tiefster, rest);
            hoechster = std::max(hoechster, rest);
            spalten << QString::number(ist[i]);
        }
        qInfo("at %g: dots at device columns %s; spread %g", dpr, qPrintable(spalten.join(' ')), hoechster - tiefster);
        QVERIFY(hoechster - tiefster < dpr + 1.0);
        if (dpr == 1.0) QVERIFY(hoechster - tiefster <= 1.0);
        k.hide();
        t.hide();
    }

    void sprache_data() {
        QTest::addColumn<QString>("gebietsschema");
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QString>("soll");
        // as QLocale::system() gives them for these settings
        QTest::newRow("LANG=C") << "C" << QStringList{"C"} << "de";
        QTest::newRow("LANG=POSIX") << "POSIX" << QStringList{"POSIX"} << "de";
        QTest::newRow("LC_ALL=C LANGUAGE=en") << "C" << QStringList{"en", "en-Latn-US", "en-US"} << "de";
        QTest::newRow("LC_ALL=C LANGUAGE=fr") << "C" << QStringList{"fr", "fr-Latn-FR", "fr-FR"} << "de";
        QTest::newRow("LANG=en_US") << "en_US" << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("LANG=en_GB") << "en_GB" << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("LANG=de_DE") << "de_DE" << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("LANG=fr_FR") << "fr_FR" << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "fr";
        QTest::newRow("LANG=fr_CA") << "fr_CA" << QStringList{"fr-CA", "fr-Latn-CA"} << "fr";
        QTest::newRow("LANG=es_MX") << "es_MX" << QStringList{"es-MX", "es-Latn-MX"} << "es";
        QTest::newRow("LANG=it_IT") << "it_IT" << QStringList{"it-IT", "it-Latn-IT", "it"} << "it";
        QTest::newRow("LANG=nl_BE") << "nl_BE" << QStringList{"nl-BE", "nl-Latn-BE"} << "nl";
        QTest::newRow("LANG=pl_PL") << "pl_PL" << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << "pl";
        QTest::newRow("LANG=pt_BR") << "pt_BR" << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt";
        QTest::newRow("LANG=pt_PT") << "pt_PT" << QStringList{"pt-PT", "pt-Latn-PT"} << "pt";
        QTest::newRow("LANGUAGE=en:de") << "en_US" << QStringList{"en", "en-Latn-US", "en-US", "de"} << "en";
        QTest::newRow("LANGUAGE=de:en") << "de_DE" << QStringList{"de", "de-Latn-DE", "de-DE", "en"} << "de";
        QTest::newRow("LANGUAGE=fr:en") << "fr_FR" << QStringList{"fr", "fr-Latn-FR", "fr-FR", "en"} << "fr";
        // the first the program speaks: Norwegian it does not
        QTest::newRow("LANGUAGE=nb:it") << "nb_NO" << QStringList{"nb", "nb-Latn-NO", "nb-NO", "it", "it-Latn-IT", "it-IT"} << "it";
        QTest::newRow("LANG=nb_NO") << "nb_NO" << QStringList{"nb-NO", "nb-Latn-NO", "nb"} << "de";
        QTest::newRow("nothing") << "" << QStringList{} << "de";
    }
    void sprache() {
        QFETCH(QString, gebietsschema);
        QFETCH(QStringList, sprachen);
        QFETCH(QString, soll);
        QCOMPARE(QString::fromLatin1(sprachkuerzel(desktop_sprache(gebietsschema, sprachen))), soll);
    }

    // The same choice from the environment, as a fresh program sees it.
    void spracheAusDerUmgebung_data() {
        QTest::addColumn<QStringList>("umgebung");
        QTest::addColumn<QString>("soll");
        QTest::newRow("C") << QStringList{"LANG=C"} << "de";
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "de";
        QTest::newRow("C with LANGUAGE=fr") << QStringList{"LC_ALL=C", "LANGUAGE=fr"} << "de";
        QTest::newRow("none") << QStringList{} << "de";
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LC_MESSAGES en over LANG de") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << "en";
        QTest::newRow("LC_ALL de over LANG en") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"} << "de";
        QTest::newRow("LANGUAGE en:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "en";
        QTest::newRow("fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("es_ES") << QStringList{"LANG=es_ES.UTF-8"} << "es";
        QTest::newRow("LC_MESSAGES it over LANG de") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=it_IT.UTF-8"} << "it";
        QTest::newRow("nl_NL") << QStringList{"LANG=nl_NL.UTF-8"} << "nl";
        QTest::newRow("pl_PL") << QStringList{"LANG=pl_PL.UTF-8"} << "pl";
        QTest::newRow("pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "pt";
        QTest::newRow("LANGUAGE nb:pl:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=nb:pl:de"} << "pl";
    }
    void spracheAusDerUmgebung() {
        QFETCH(QStringList, umgebung);
        QFETCH(QString, soll);
        QProcess prozess;
        prozess.setEnvironment(umgebung + QStringList{QStringLiteral("KWIEK_SPRACHE_ZEIGEN=1")});
        prozess.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(prozess.waitForFinished(20000));
        QCOMPARE(prozess.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(prozess.readAllStandardOutput()).trimmed(), soll);
    }

    // English captions, and each fits the box of its layout in its own font.
    void englischeBeschriftung() {
        Uebersetzung sprache(Sprache::en);
        QVERIFY(sprache.geladen());
        sprache.installieren();
        Programm p(sprache.sprache());
        TKwiekform& k = p.kwiekform;
        Tkwiektitelform& t = p.kwiektitelform;
        QCOMPARE(k.Beenden->caption(), QStringLiteral("Back"));
        QCOMPARE(k.CheckBox1->text(), QStringLiteral("Draw net"));
        QCOMPARE(k.Label1->text(), QStringLiteral("v- scale"));
        QCOMPARE(t.Panel1->caption(), QStringLiteral("End"));
        QCOMPARE(k.v_scroll->accessibleName(), QStringLiteral("v- scale"));
        QCOMPARE(k.PaintBox1->accessibleName(), QStringLiteral("Swarm"));
        QCOMPARE(t.Image1->accessibleName(), QStringLiteral("Title picture"));
        QVERIFY(t.Image1->accessibleDescription().startsWith(QLatin1String("A flock")));
        // the titles and the program's name stay
        QCOMPARE(k.windowTitle(), QStringLiteral("Der durudozuv Kwiekreigen v6.0"));
        QCOMPARE(t.windowTitle(), QStringLiteral(" Der durudozuv Kwiekreigen v6.0"));
        QCOMPARE(t.Label1->text(), QStringLiteral("Dirizodivi Kwiekreigen"));
        k.Timer1->setLaeuft(false);
        k.show();
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(k.Beenden->geometry(), QRect(1, 543, 183, 41));

        QStringList gemessen;
        // a check box: its box, the gap and the caption
        for (QCheckBox* b : {k.CheckBox1, k.schwarmbox, k.interaktion, k.reflexionsbox}) {
            gemessen << QStringLiteral("%1 \"%2\" %3 of %4").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width());
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(gemessen.back()));
            QVERIFY(b->fontMetrics().height() <= b->height());
        }
        for (QLabel* l : {k.Label1, k.Label2, k.Label3}) {
            const int breite = l->fontMetrics().horizontalAdvance(l->text());
            gemessen << QStringLiteral("%1 \"%2\" %3 of %4").arg(l->objectName(), l->text()).arg(breite).arg(l->width());
            QVERIFY2(breite <= l->width(), qPrintable(gemessen.back()));
        }
        // a panel button: inside the border and the two bevels of 3 pixels
        for (Tafelknopf* b : k.Panel1->findChildren<Tafelknopf*>() + t.findChildren<Tafelknopf*>()) {
            const int breite = b->fontMetrics().horizontalAdvance(b->caption());
            gemessen << QStringLiteral("%1 \"%2\" %3 of %4").arg(b->objectName(), b->caption()).arg(breite).arg(b->width() - 14);
            QVERIFY2(breite <= b->width() - 14, qPrintable(gemessen.back()));
            QVERIFY(b->fontMetrics().height() <= b->height() - 14);
        }
        qInfo("%s", qPrintable(QStringLiteral("English captions, width of box:\n") + gemessen.join('\n')));
        // and they show: dark pixels in each
        for (QWidget* w : {static_cast<QWidget*>(k.Beenden), static_cast<QWidget*>(k.CheckBox1), static_cast<QWidget*>(t.Panel1)})
            QVERIFY(zaehle(gezeigt(w), dunkel) > 10);
        k.hide();
        t.hide();
    }

    // Every language: each control of both windows shows the core's words for it
    // (captions, names, access letters and where they are underlined, from the
    // same catalogue), fits its box as designed in its window's font, and shows;
    // the locale is the language's; Alt with a panel's letter presses that panel
    // and no other.
    void jedeSprache_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("gebietsschema");
        QTest::addColumn<QString>("zurueck"); // "Zurück" in it
        QTest::newRow("de") << int(Sprache::de) << "de_DE" << QString::fromUtf8("Zurück");
        QTest::newRow("en") << int(Sprache::en) << "en_GB" << "Back";
        QTest::newRow("fr") << int(Sprache::fr) << "fr_FR" << "Retour";
        QTest::newRow("es") << int(Sprache::es) << "es_ES" << "Volver";
        QTest::newRow("it") << int(Sprache::it) << "it_IT" << "Indietro";
        QTest::newRow("nl") << int(Sprache::nl) << "nl_NL" << "Terug";
        QTest::newRow("pl") << int(Sprache::pl) << "pl_PL" << "Wstecz";
        QTest::newRow("pt") << int(Sprache::pt) << "pt_BR" << "Voltar";
    }
    void jedeSprache() {
        QFETCH(int, sprache);
        QFETCH(QString, gebietsschema);
        QFETCH(QString, zurueck);
        const auto s = static_cast<Sprache>(sprache);
        Sprachwahl wahl(s);
        QVERIFY(wahl.uebersetzung.geladen());
        QCOMPARE(wahl.uebersetzung.sprache(), s);
        QCOMPARE(QLocale().name(), gebietsschema);
        Programm p(wahl.uebersetzung.sprache());
        TKwiekform& k = p.kwiekform;
        Tkwiektitelform& t = p.kwiektitelform;
        k.Timer1->setLaeuft(false);
        QCOMPARE(k.Beenden->caption(), zurueck);
        QCOMPARE(k.PaintBox1->accessibleName(), q(wort(s, "TKwiekform", "Schwarm")));
        QCOMPARE(t.Image1->accessibleName(), q(wort(s, "Tkwiektitelform", "Titelbild")));
        // Alt with each panel's letter presses it and no other of its window: the title's
        // first, before the simulation window shows over it.
        const auto tasten = [&](QWidget* fenster) {
            fenster->show();
            fenster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fenster));
            std::map<Tafelknopf*, std::unique_ptr<QSignalSpy>> gedrueckt;
            for (auto* b : fenster->findChildren<Tafelknopf*>()) {
                QObject::disconnect(b, &Tafelknopf::clicked, nullptr, nullptr); // "Start" would wait, "Ende" would end
                gedrueckt[b] = std::make_unique<QSignalSpy>(b, &Tafelknopf::clicked);
            }
            for (const auto& [ziel, _] : gedrueckt) {
                for (const auto& [b, spy] : gedrueckt) spy->clear();
                const char buchstabe = kuerzel(ziel->steuer(), s);
                QVERIFY2(buchstabe >= 'A' && buchstabe <= 'Z', qPrintable(ziel->caption()));
                QTest::keyClick(fenster, Qt::Key(Qt::Key_A + (buchstabe - 'A')), Qt::AltModifier);
                for (const auto& [b, spy] : gedrueckt)
                    QVERIFY2(spy->count() == (b == ziel ? 1 : 0),
                             qPrintable(QStringLiteral("Alt+%1: %2 pressed %3 times").arg(QChar(buchstabe), b->caption()).arg(spy->count())));
            }
        };
        tasten(&t);
        if (QTest::currentTestFailed()) return;
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QStringList gemessen;
        const auto passt = [&](QWidget* w, const QString& text, int breite, int platz) {
            gemessen << QStringLiteral("%1 \"%2\" %3 of %4").arg(w->objectName(), text).arg(breite).arg(platz);
            QVERIFY2(breite <= platz, qPrintable(gemessen.back()));
        };
        for (int i = 0; i < steuer_zahl; ++i) {
            const Steuerelement& e = steuerelemente[static_cast<std::size_t>(i)];
            QWidget* fenster = e.fenster == Fensterlage::simulation ? static_cast<QWidget*>(&k) : static_cast<QWidget*>(&t);
            auto* w = fenster->findChild<QWidget*>(QString::fromUtf8(e.name));
            QVERIFY2(w, e.name);
            const QString text = q(beschriftung(i, s));
            QCOMPARE(w->geometry(), QRect(e.entwurf.x, e.entwurf.y, e.entwurf.breite, e.entwurf.hoehe)); // as designed
            if (auto* b = qobject_cast<QCheckBox*>(w)) {
                QCOMPARE(b->text(), text);
                passt(b, text, b->sizeHint().width(), b->width()); // its box, the gap and the caption
                QVERIFY(b->fontMetrics().height() <= b->height());
                QVERIFY2(zaehle(gezeigt(b), dunkel) > 10, e.name);
            } else if (auto* b = qobject_cast<QScrollBar*>(w)) {
                QCOMPARE(b->accessibleName(), text);
            } else if (auto* b = qobject_cast<Tafelknopf*>(w)) {
                QCOMPARE(b->caption(), text);
                QCOMPARE(b->steuer(), i);
                QCOMPARE(b->unterstrichen(), unterstrichen(i, s));
                // inside the border and the two bevels of 3 pixels
                passt(b, text, b->fontMetrics().horizontalAdvance(text), b->width() - 14);
                QVERIFY(b->fontMetrics().height() <= b->height() - 14);
                QVERIFY2(zaehle(gezeigt(b), dunkel) > 10, e.name);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                QCOMPARE(l->text(), text);
                passt(l, text, l->fontMetrics().horizontalAdvance(text), l->width());
            } else {
                QFAIL(e.name);
            }
        }
        qInfo("%s", qPrintable(QStringLiteral("%1 captions, width of box:\n").arg(QLatin1String(sprachkuerzel(s))) +
                               gemessen.join('\n')));
        tasten(&k);
        k.hide();
        t.hide();
    }

    // Qt's own texts in the program's language: the scroll bar's menu and a message
    // box's button, from Qt's catalogue the program carries; English leaves them English.
    void qtTexteInDerSprache_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QStringList>("menue");
        QTest::addColumn<QString>("abbrechen");
        QTest::newRow("de") << int(Sprache::de)
                            << QStringList{"Hierher scrollen", "Linker Rand", "Rechter Rand", "Eine Seite nach links",
                                           "Eine Seite nach rechts", "Nach links scrollen", "Nach rechts scrollen"}
                            << "Abbrechen";
        QTest::newRow("en") << int(Sprache::en) << englisches_menue << "Cancel";
        // the others as Debian's Qt translates them, which differ between its releases
        for (const auto& [s, name] : {std::pair{Sprache::fr, "fr"}, {Sprache::es, "es"}, {Sprache::it, "it"}, {Sprache::nl, "nl"},
                                      {Sprache::pl, "pl"}, {Sprache::pt, "pt_BR"}}) {
            QTranslator qt;
            QVERIFY2(qt.load(QStringLiteral("qtbase_") + QLatin1String(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)), name);
            QStringList menue;
            for (const QString& e : englisches_menue) menue << qt.translate("QScrollBar", e.toUtf8().constData());
            QTest::newRow(sprachkuerzel(s)) << int(s) << menue << qt.translate("QPlatformTheme", "Cancel");
        }
    }
    void qtTexteInDerSprache() {
        QFETCH(int, sprache);
        QFETCH(QStringList, menue);
        QFETCH(QString, abbrechen);
        const auto s = static_cast<Sprache>(sprache);
        for (int i = 0; s != Sprache::en && i < menue.size(); ++i) QVERIFY2(menue[i] != englisches_menue[i], qPrintable(menue[i]));
        Sprachwahl wahl(s);
        QVERIFY(wahl.uebersetzung.geladen());
        Programm p(wahl.uebersetzung.sprache());
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QStringList texte;
        QTimer::singleShot(0, [&] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : m->actions())
                    if (!a->isSeparator()) texte << a->text();
                m->close();
            }
        });
        const QPoint mitte = k.v_scroll->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, mitte, k.v_scroll->mapToGlobal(mitte));
        QApplication::sendEvent(k.v_scroll, &e);
        QCOMPARE(texte, menue);
        // a message box's button as the error box shows it
        QCOMPARE(QMessageBox(QMessageBox::Critical, {}, {}, QMessageBox::Cancel).button(QMessageBox::Cancel)->text(), abbrechen);
        k.hide();
    }

    // An error that brings no text of its own is named in the program's language, by the
    // front end; an error's own text stays as it came.
    void fehlerOhneText_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << int(Sprache::de) << "schwarmmitte: unbekannter Fehler";
        QTest::newRow("en") << int(Sprache::en) << "schwarmmitte: unknown error";
        QTest::newRow("fr") << int(Sprache::fr) << "schwarmmitte: erreur inconnue";
        QTest::newRow("es") << int(Sprache::es) << "schwarmmitte: error desconocido";
        QTest::newRow("it") << int(Sprache::it) << "schwarmmitte: errore sconosciuto";
        QTest::newRow("nl") << int(Sprache::nl) << "schwarmmitte: onbekende fout";
        QTest::newRow("pl") << int(Sprache::pl) << QString::fromUtf8("schwarmmitte: nieznany błąd");
        QTest::newRow("pt") << int(Sprache::pt) << "schwarmmitte: erro desconhecido";
    }
    void fehlerOhneText() {
        QFETCH(int, sprache);
        QFETCH(QString, text);
        Sprachwahl wahl(static_cast<Sprache>(sprache));
        Programm p(wahl.uebersetzung.sprache());
        TKwiekform& k = p.kwiekform;
        k.Timer1->setLaeuft(false);
        k.fehlergrenze().probe = [](const char* ort) {
            if (std::strcmp(ort, "schwarmmitte") == 0) throw 42;
        };
        klick(k.mittepanel);
        k.fehlergrenze().probe = nullptr;
        QCOMPARE(k.fehlergrenze().fehler(), 1);
        QVERIFY(k.fehlergrenze().box());
        QCOMPARE(k.fehlergrenze().box()->text(), text);
        delete k.fehlergrenze().box();
        QCOMPARE(fehlertext("Timer1Timer: Probe"), QStringLiteral("Timer1Timer: Probe"));
        QCOMPARE(fehlertext(std::string("Timer1Timer: ") + fehler_ohne_text), text.replace("schwarmmitte", "Timer1Timer"));
    }

    // Which displays a platform would use, and what follows when one does not answer;
    // stumm lists the names that take no connection.
    void anzeigeFehlt_data() {
        QTest::addColumn<QByteArray>("plattform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArrayList>("stumm");
        QTest::addColumn<bool>("fehlt");
        QTest::addColumn<QByteArrayList>("gemeldet");
        const QByteArrayList alle;
        QTest::newRow("nothing at all") << QByteArray() << QByteArray() << QByteArray() << alle << true << alle;
        QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << alle << false << alle;
        QTest::newRow("Wayland session") << QByteArray() << QByteArray() << QByteArray("wayland-0") << alle << false << alle;
        QTest::newRow("xcb without DISPLAY") << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << alle << true << alle;
        QTest::newRow("xcb") << QByteArray("xcb") << QByteArray(":1") << QByteArray() << alle << false << alle;
        QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << alle << false << alle;
        QTest::newRow("offscreen with options") << QByteArray("offscreen:configfile=/x.json") << QByteArray() << QByteArray() << alle << false << alle;
        QTest::newRow("wayland") << QByteArray("wayland") << QByteArray() << QByteArray() << alle << false << alle;
        QTest::newRow("wayland;xcb") << QByteArray("wayland;xcb") << QByteArray() << QByteArray() << alle << false << alle;
        QTest::newRow("xcb;xcb") << QByteArray("xcb;xcb") << QByteArray() << QByteArray() << alle << true << alle;
        QTest::newRow("stale DISPLAY") << QByteArray() << QByteArray(":99") << QByteArray() << QByteArrayList{":99"} << true
                                       << QByteArrayList{"DISPLAY=:99"};
        QTest::newRow("stale WAYLAND_DISPLAY") << QByteArray() << QByteArray() << QByteArray("wayland-9")
                                               << QByteArrayList{"wayland-9"} << true << QByteArrayList{"WAYLAND_DISPLAY=wayland-9"};
        QTest::newRow("both stale") << QByteArray() << QByteArray(":99") << QByteArray("wayland-9")
                                    << QByteArrayList{":99", "wayland-9"} << true
                                    << QByteArrayList{"WAYLAND_DISPLAY=wayland-9", "DISPLAY=:99"};
        QTest::newRow("stale X11 beside a live Wayland") << QByteArray() << QByteArray(":99") << QByteArray("wayland-0")
                                                         << QByteArrayList{":99"} << false << QByteArrayList{"DISPLAY=:99"};
        QTest::newRow("xcb stale") << QByteArray("xcb") << QByteArray(":99") << QByteArray("wayland-0") << QByteArrayList{":99"}
                                   << true << QByteArrayList{"DISPLAY=:99"};
        QTest::newRow("xcb;xcb stale, asked once") << QByteArray("xcb;xcb") << QByteArray(":99") << QByteArray()
                                                   << QByteArrayList{":99"} << true << QByteArrayList{"DISPLAY=:99"};
        QTest::newRow("wayland stale, then a live xcb") << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-9")
                                                        << QByteArrayList{"wayland-9"} << false
                                                        << QByteArrayList{"WAYLAND_DISPLAY=wayland-9"};
        QTest::newRow("wayland by its default name, stale") << QByteArray("wayland") << QByteArray() << QByteArray()
                                                            << QByteArrayList{"wayland-0"} << true
                                                            << QByteArrayList{"WAYLAND_DISPLAY=wayland-0"};
        QTest::newRow("offscreen asks no display") << QByteArray("offscreen") << QByteArray(":99") << QByteArray("wayland-9")
                                                   << QByteArrayList{":99", "wayland-9"} << false << alle;
    }
    void anzeigeFehlt() {
        QFETCH(QByteArray, plattform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArrayList, stumm);
        QFETCH(bool, fehlt);
        QFETCH(QByteArrayList, gemeldet);
        if (stumm.isEmpty()) QCOMPARE(anzeige_fehlt(plattform, display, wayland), fehlt);
        QByteArrayList gefragt;
        const Anzeigebefund b = anzeige_pruefen(plattform, display, wayland, [&](Anzeigeart art, const QByteArray& name) {
            gefragt.append((art == Anzeigeart::x11 ? "x11 " : "wayland ") + name);
            return !stumm.contains(name);
        });
        QCOMPARE(b.fehlt, fehlt);
        QCOMPARE(b.stumm, gemeldet);
        QCOMPARE(QSet<QByteArray>(gefragt.begin(), gefragt.end()).size(), gefragt.size()); // no display asked twice
    }

    // The real question to a display: a socket that listens answers; one left behind
    // by a server that is gone, or none at all, does not.
    void anzeigeAntwortet() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QByteArray pfad = QFile::encodeName(ordner.filePath(QStringLiteral("wayland-test")));
        const auto horcher = [](int familie, const sockaddr* a, socklen_t l) {
            const int s = ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int ja = 1;
            ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
            if (s >= 0 && ::bind(s, a, l) == 0 && ::listen(s, 4) == 0) return s;
            if (s >= 0) ::close(s);
            return -1;
        };
        sockaddr_un u{};
        u.sun_family = AF_UNIX;
        std::memcpy(u.sun_path, pfad.constData(), static_cast<std::size_t>(pfad.size()));
        const int w = horcher(AF_UNIX, reinterpret_cast<const sockaddr*>(&u), sizeof u);
        QVERIFY(w >= 0);
        QVERIFY(wayland_antwortet("wayland-test", QFile::encodeName(ordner.path())));
        QVERIFY(wayland_antwortet(pfad, {}));
        QVERIFY(x11_antwortet(pfad)); // DISPLAY as a socket's path
        QVERIFY(!wayland_antwortet("wayland-anders", QFile::encodeName(ordner.path())));
        QVERIFY(!wayland_antwortet("wayland-test", {})); // no XDG_RUNTIME_DIR
        ::close(w);
        QVERIFY(QFileInfo::exists(QFile::decodeName(pfad))); // the socket file stays behind
        QVERIFY(!wayland_antwortet("wayland-test", QFile::encodeName(ordner.path())));
        QVERIFY(!x11_antwortet(pfad));
        // An X server over TCP, at 6000 + its display number, on this host.
        int nummer = -1, x = -1;
        for (int n = 60; n < 100 && x < 0; ++n) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            x = horcher(AF_INET, reinterpret_cast<const sockaddr*>(&a), sizeof a);
            nummer = n;
        }
        QVERIFY(x >= 0);
        const QByteArray entfernt = "127.0.0.1:" + QByteArray::number(nummer) + ".0";
        QVERIFY(x11_antwortet(entfernt));
        QVERIFY(x11_antwortet("tcp/" + entfernt));
        ::close(x);
        QVERIFY(!x11_antwortet(entfernt));
        for (const char* unsinn : {"", ":", "kein-doppelpunkt", ":x", ":-1"}) QVERIFY2(!x11_antwortet(unsinn), unsinn);
    }

    void massstabAbEins_data() {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<QByteArray>("soll");
        QTest::newRow("0.5") << QByteArray("0.5") << QByteArray("1");
        QTest::newRow("0.75") << QByteArray("0.75") << QByteArray("1");
        QTest::newRow("1") << QByteArray("1") << QByteArray("1");
        QTest::newRow("1.5") << QByteArray("1.5") << QByteArray("1.5");
        QTest::newRow("4") << QByteArray("4") << QByteArray("4");
        QTest::newRow("list") << QByteArray("0.5;2;0.9") << QByteArray("1;2;1");
        QTest::newRow("named") << QByteArray("HDMI-1=0.5;DP-1=2") << QByteArray("HDMI-1=1;DP-1=2");
        QTest::newRow("not a number") << QByteArray("gross") << QByteArray("gross");
    }
    void massstabAbEins() {
        QFETCH(QByteArray, wert);
        QFETCH(QByteArray, soll);
        QCOMPARE(faktoren_ab_eins(wert), soll);
    }

    // The built program without any display, or with one named that is not there (no
    // server behind it, or only the socket file a server left behind): one line, exit
    // status 1, no abort. "@" in a name stands for a fresh runtime directory.
    void ohneAnzeige_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("plattform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("verwaist"); // the Wayland socket file exists, nothing listens
        QTest::addColumn<QString>("anfang");
        QTest::newRow("de") << "de_DE.UTF-8" << "" << "" << "" << false << "kwiekreigen: keine Anzeige";
        QTest::newRow("C") << "C" << "" << "" << "" << false << "kwiekreigen: keine Anzeige";
        QTest::newRow("en") << "en_US.UTF-8" << "" << "" << "" << false << "kwiekreigen: no display";
        QTest::newRow("stale DISPLAY") << "de_DE.UTF-8" << "" << ":93" << "" << false
                                       << "kwiekreigen: keine Anzeige: keine Antwort von DISPLAY=:93.";
        QTest::newRow("stale DISPLAY, en") << "en_US.UTF-8" << "" << ":93.0" << "" << false
                                           << "kwiekreigen: no display: no answer from DISPLAY=:93.0.";
        QTest::newRow("stale DISPLAY, xcb") << "C" << "xcb" << ":93" << "" << false
                                            << "kwiekreigen: keine Anzeige: keine Antwort von DISPLAY=:93.";
        QTest::newRow("stale WAYLAND_DISPLAY") << "de_DE.UTF-8" << "" << "" << "wayland-93" << false
                                               << "kwiekreigen: keine Anzeige: keine Antwort von WAYLAND_DISPLAY=wayland-93.";
        QTest::newRow("stale Wayland socket file, wayland") << "en_US.UTF-8" << "wayland" << "" << "wayland-93" << true
                                                            << "kwiekreigen: no display: no answer from WAYLAND_DISPLAY=wayland-93.";
        QTest::newRow("both stale") << "C" << "" << ":93" << "wayland-93" << true
                                    << "kwiekreigen: keine Anzeige: keine Antwort von WAYLAND_DISPLAY=wayland-93, DISPLAY=:93.";
    }
    void ohneAnzeige() {
        QFETCH(QString, lang);
        QFETCH(QString, plattform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, verwaist);
        QFETCH(QString, anfang);
        if (!display.isEmpty()) QVERIFY2(!x11_antwortet(display.toLocal8Bit()), "a server answers on that display here");
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        if (verwaist) { // a compositor that is gone left its socket behind
            sockaddr_un u{};
            u.sun_family = AF_UNIX;
            const QByteArray pfad = QFile::encodeName(laufzeit.filePath(wayland));
            std::memcpy(u.sun_path, pfad.constData(), static_cast<std::size_t>(pfad.size()));
            const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&u), sizeof u) == 0);
            ::close(s);
            QVERIFY(QFileInfo::exists(QFile::decodeName(pfad)));
        }
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                                 "LC_MESSAGES", "XDG_SESSION_TYPE"})
            umgebung.remove(QString::fromLatin1(name));
        umgebung.insert(QStringLiteral("LANG"), lang);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        if (!plattform.isEmpty()) umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
        if (!display.isEmpty()) umgebung.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty()) umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.start(programm_pfad(), {});
        QVERIFY(prozess.waitForFinished(20000));
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), 1);
        const QStringList zeilen = QString::fromLocal8Bit(prozess.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.front().startsWith(anfang), qPrintable(zeilen.front()));
        QVERIFY(prozess.readAllStandardOutput().isEmpty());
    }

    // No DISPLAY does not stop a platform that needs none.
    void offscreenOhneDisplay() {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.start(programm_pfad(), {});
        QVERIFY(prozess.waitForStarted());
        QVERIFY(!prozess.waitForFinished(1500)); // runs
        prozess.terminate();                     // ends as the desktop asks it to
        QVERIFY(prozess.waitForFinished(10000));
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("KWIEK_SPRACHE_ZEIGEN")) { // for spracheAusDerUmgebung
        std::puts(sprachkuerzel(desktop_sprache()));
        return 0;
    }
    bool zahl = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&zahl);
    if (zahl) verlangter_faktor = f;
    massstab_begrenzen(); // as the program does before its QApplication
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestSchirme t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_schirme.moc"
