// Random use of the real windows, seeded: presses anywhere in either window,
// clicks on the controls, the keys the program knows and random ones, drags on
// the scroll bars, the wheel, resizes from 150 x 100 up to a 4K screen, the
// close command, "Zurück", "Start" again and "Ende" (the program then starts
// anew). All of it goes in through the window system's door (QTest's events on
// the windows, not on the widgets), so that modality, popups and shortcuts
// work as with a person. After every batch: only the program's windows show,
// ticks advance exactly while the timer runs, every control that shows lies on
// the screen and in its window under no other, no error report but where one
// was raised on purpose, and the memory stays within its bound. A failure names
// the seed and the last actions; KWIEK_ZUFALL_SAAT=<seed> replays them (at the
// same QT_SCALE_FACTOR), KWIEK_ZUFALL_LAUT=1 prints each action as it comes.
// KWIEK_ZUFALL_MINUTEN=<n> runs that long instead and
// reports once a minute (make soak).
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bildablage.h"
#include "daumen.h"
#include "massstab.h"
#include "programm.h"
#include "schriften.h"
#include "tafelknopf.h"

namespace {

using Uhr = std::chrono::steady_clock;

// Resident memory of this process, from the kernel's page count.
double rss_mb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long gesamt = 0, resident = 0;
    const bool ok = std::fscanf(f, "%ld %ld", &gesamt, &resident) == 2;
    std::fclose(f);
    return ok ? resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

// Hands the allocator's free memory back to the system; the resident memory after it.
double frei_zurueckgeben() {
#if !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
    return rss_mb();
}

// The bound on resident memory, measured: in the plain build a 15-minute run
// (138 000 actions, 2 200 programs, windows up to the whole 4K screen) held
// 48 MB after its first batch and at most 184 MB, rising and falling with the
// windows' sizes, with no trend; the test runs at every scale factor stayed
// below 125 MB. Under the sanitizers (shadow memory, quarantine) at most 388 MB.
#if defined(__SANITIZE_ADDRESS__)
constexpr double rss_grenze_mb = 800;
#else
constexpr double rss_grenze_mb = 300;
#endif

// What an injected fault says; the report must carry exactly that.
constexpr char probetext[] = "Probe des Affen";

QtMessageHandler voriger = nullptr;

// Qt's notes on what the offscreen platform lacks and on a mouse pushed past the
// window's edge say nothing about the program.
void melder(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    for (const char* leer : {"propagateSizeHints", "occurs outside target window", "does not support raise()",
                             "does not support grabbing the keyboard"})
        if (text.contains(QLatin1String(leer))) return;
    if (voriger) voriger(typ, ort, text);
}

QString name(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
};

// Every key the windows answer: the panels' access keys and the default panel's,
// the scroll bars', the check boxes', the focus's, Alt for the underline, Esc.
const std::vector<Taste> bekannte_tasten = {
    {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_E, Qt::AltModifier},      {Qt::Key_M, Qt::AltModifier},        {Qt::Key_G, Qt::AltModifier},
    {Qt::Key_Z, Qt::AltModifier},      {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::NoModifier},   {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},      {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_PageUp, Qt::NoModifier},
    {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},  {Qt::Key_Alt, Qt::NoModifier},
};

class Affe {
public:
    Affe(std::uint32_t saat, long aktionen, double minuten)
        : saat_(saat), aktionen_(aktionen), minuten_(minuten), zufall_(saat) {}

    // Runs to the end; the first violation ends a counted run, a timed one reports
    // each kind once and goes on.
    bool lauf() {
        beginn_ = Uhr::now();
        naechste_minute_ = beginn_ + std::chrono::minutes(1);
        neustart();
        weiter();
        if (ok_ && p_ && titel().isVisible()) pruefe_ende_moeglich();
        p_.reset();
        return ok_;
    }

    long aktionen = 0, pruefungen = 0, neustarts = 0, groessen = 0, schliessungen = 0, starts = 0, eingespeist = 0;
    double rss_max = 0, rss_erste = 0;
    std::map<std::string, long> verstoesse; // by kind, in a timed run

private:
    bool fertig() const {
        if (!ok_ && minuten_ <= 0) return true;
        if (minuten_ > 0) return Uhr::now() - beginn_ >= std::chrono::duration<double, std::ratio<60>>(minuten_);
        return aktionen >= aktionen_;
    }

    int wuerfel(int n) { return static_cast<int>(zufall_() % static_cast<std::uint32_t>(n)); }
    bool muenze(int von) { return wuerfel(von) == 0; }

    void notiere(const QString& was) {
        letzte_.push_back(QStringLiteral("#%1 %2").arg(aktionen).arg(was));
        if (laut_) std::fprintf(stderr, "%s\n", qPrintable(letzte_.back()));
        if (letzte_.size() > 30) letzte_.pop_front();
    }

    void scheitere(const QString& was) {
        // of a kind: the same words, whatever the figures
        std::string art = was.toStdString();
        art.erase(std::remove_if(art.begin(), art.end(), [](char c) { return c >= '0' && c <= '9'; }), art.end());
        if (minuten_ > 0 && verstoesse[art]++ > 0) return; // told once per kind
        QStringList zeilen;
        zeilen << QStringLiteral("seed %1 (QT_SCALE_FACTOR=%2), after action %3: %4")
                      .arg(saat_).arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))).arg(aktionen).arg(was);
        zeilen << QStringLiteral("the last actions:");
        for (const QString& z : letzte_) zeilen << QStringLiteral("  ") + z;
        zeilen << QStringLiteral("replay: KWIEK_ZUFALL_SAAT=%1 QT_SCALE_FACTOR=%2 <build>/tests/test_affe")
                      .arg(saat_).arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
        if (minuten_ > 0) {
            std::fprintf(stderr, "%s\n", qPrintable(zeilen.join('\n')));
            return;
        }
        if (!ok_) return;
        ok_ = false;
        QTest::qFail(qPrintable(zeilen.join('\n')), __FILE__, __LINE__);
    }

    // --- the program -------------------------------------------------------

    // As main() starts it: the title window shows.
    void neustart() {
        if (p_) ticks_frueher_ += p_->kern.ticks();
        p_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pruefe_nachlass();
        p_ = std::make_unique<Programm>();
        // Ctrl+S among the random keys: no file dialog that would wait for a person.
        p_->kwiekform.bildablage().dateiwahl = [](QWidget*) { return QString(); };
        ++neustarts;
        erwartet_.clear();
        ausgeloest_ = 0;
        scharf_ = false;
        p_->grenze.probe = [this](const char* ort) {
            // Only at the start of a control's handler, so that the report names it; not in a
            // tick, whose timing is the clock's, so that a replay meets the same faults.
            if (!scharf_ || std::strchr(ort, ':') || ort == tickname_) return;
            scharf_ = false;
            ++ausgeloest_;
            erwartet_.insert(QString::fromLatin1(ort) + QStringLiteral(": ") + QString::fromLatin1(probetext));
            throw std::runtime_error(probetext);
        };
        p_->kwiektitelform.show();
        QTest::qWait(1);
    }

    Tkwiektitelform& titel() { return p_->kwiektitelform; }
    TKwiekform& sim() { return p_->kwiekform; }

    // The windows a person sees now, each once.
    std::vector<QWidget*> fenster() {
        std::vector<QWidget*> f;
        if (titel().isVisible()) f.push_back(&titel());
        if (sim().isVisible()) f.push_back(&sim());
        if (QMessageBox* b = p_->grenze.box(); b && b->isVisible()) f.push_back(b);
        return f;
    }

    // Blocked by a modal window other than itself or one of its own.
    static bool gesperrt(QWidget* w) {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == w) return false;
        for (QWidget* v = w->parentWidget(); v; v = v->parentWidget())
            if (v == m) return false;
        return true;
    }

    std::vector<QWidget*> steuer(QWidget* fenster) {
        std::vector<QWidget*> s;
        for (QWidget* w : fenster->findChildren<Tafelknopf*>()) s.push_back(w);
        for (QWidget* w : fenster->findChildren<QCheckBox*>()) s.push_back(w);
        for (QWidget* w : fenster->findChildren<QScrollBar*>()) s.push_back(w);
        return s;
    }

    // --- the nested loops --------------------------------------------------

    // Runs one action. Where it opens a loop of its own ("Start" shows the simulation
    // window modally, a scroll bar's menu), the actions go on inside that loop until
    // it closes, as a person's would.
    template <class F>
    void handle(F&& aktion) {
        const int ebene = QThread::currentThread()->loopLevel();
        // A timer, not a posted call: whatever the action delivers on its way into the
        // loop (a flush of the window system's events) leaves the timer for the loop.
        QTimer wecker;
        wecker.setInterval(0);
        QObject::connect(&wecker, &QTimer::timeout, &wache_, [this, ebene, &wecker] {
            if (QThread::currentThread()->loopLevel() <= ebene) return; // not yet inside
            wecker.stop();
            QPointer<QWidget> popup = QApplication::activePopupWidget();
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            std::function<bool()> offen;
            if (popup) offen = [popup] { return popup && QApplication::activePopupWidget() == popup; };
            else if (modal) offen = [modal] { return modal && modal->isVisible(); };
            else {
                scheitere(QStringLiteral("a loop of its own: opened by no window"));
                return;
            }
            if (!popup) ++starts;
            offen_.push_back(offen);
            weiter();
            offen_.pop_back();
            // the actions ran out inside: it is closed as a person would
            if (popup && offen()) popup->close();
            else if (modal && offen()) schliessbefehl(modal);
            wecker.start(); // one action may open a loop twice: the two presses of a double click
        });
        wecker.start();
        aktion();
        wecker.stop();
    }

    void weiter() {
        const std::size_t tiefe = offen_.size();
        while (!fertig()) {
            if (tiefe > 0 && !offen_.back()()) return;
            // As main()'s loop ends when the title window, the last one, closes ("Ende", or
            // its close command, whether or not the handler got through).
            if (tiefe == 0 && !titel().isVisible()) {
                pruefe_beendet();
                neustart();
            }
            if (minuten_ > 0 && Uhr::now() >= naechste_minute_) minutenbericht();
            ++aktionen;
            handle([this] { eine_aktion(); });
            if (aktionen % 20 == 0) pruefe();
        }
    }

    // --- the actions -------------------------------------------------------

    void eine_aktion() {
        if (muenze(150)) {
            scharf_ = true; // the next handler fails, as if the model had raised
            ++eingespeist;
            notiere(QStringLiteral("the next handler fails"));
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            switch (wuerfel(4)) {
            case 0: return klick_in(popup, true);
            case 1: return taste();
            default: return klick_irgendwo();
            }
        }
        const int art = wuerfel(100);
        if (art < 22) return klick_irgendwo();
        if (art < 45) return klick_steuer();
        if (art < 65) return taste();
        if (art < 75) return ziehen();
        if (art < 83) return rad();
        if (art < 91) return groesse();
        if (art < 95) return schliessen();
        const int ms = 1 + wuerfel(30);
        notiere(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }

    QWidget* irgendein_fenster() {
        const std::vector<QWidget*> f = fenster();
        return f.empty() ? nullptr : f[static_cast<std::size_t>(wuerfel(static_cast<int>(f.size())))];
    }

    // As a window manager that gives a window the focus when it is clicked.
    void anklicken(QWidget* f) {
        if (!gesperrt(f) && !QApplication::activePopupWidget()) f->activateWindow();
    }

    Qt::MouseButton knopf() {
        const int k = wuerfel(10);
        return k < 8 ? Qt::LeftButton : k < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    void maus(QWidget* f, QPoint p, const QString& ziel) {
        const Qt::MouseButton b = knopf();
        const bool doppelt = muenze(8);
        const QWidget* da = f->childAt(p);
        notiere(QStringLiteral("%1 %2 at %3,%4 in %5 (%6, %7)")
                    .arg(doppelt ? "double-click" : "click")
                    .arg(b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "middle")
                    .arg(p.x()).arg(p.y()).arg(name(f)).arg(name(da)).arg(ziel));
        anklicken(f);
        if (doppelt) QTest::mouseDClick(f->windowHandle(), b, {}, p);
        else QTest::mouseClick(f->windowHandle(), b, {}, p);
    }

    QPoint punkt_in(const QRect& r) { return {r.x() + wuerfel(std::max(1, r.width())), r.y() + wuerfel(std::max(1, r.height()))}; }

    void klick_in(QWidget* f, bool popup) {
        maus(f, punkt_in(f->rect()), popup ? QStringLiteral("in its menu") : QStringLiteral("anywhere"));
    }

    void klick_irgendwo() {
        if (QWidget* f = irgendein_fenster()) klick_in(f, false);
    }

    void klick_steuer() {
        QWidget* f = irgendein_fenster();
        if (!f || f == p_->grenze.box()) return klick_irgendwo();
        std::vector<QWidget*> s = steuer(f);
        // "Ende" less often than the others, so that a run also stays long in one program
        s.erase(std::remove_if(s.begin(), s.end(), [&](QWidget* w) { return w == titel().Panel1 && !muenze(4); }), s.end());
        if (s.empty()) return klick_irgendwo();
        QWidget* w = s[static_cast<std::size_t>(wuerfel(static_cast<int>(s.size())))];
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        maus(f, muenze(2) ? r.center() : punkt_in(r), QStringLiteral("aimed at ") + name(w));
    }

    void taste() {
        Taste t;
        if (wuerfel(10) < 6) {
            t = bekannte_tasten[static_cast<std::size_t>(wuerfel(static_cast<int>(bekannte_tasten.size())))];
        } else {
            static const std::vector<Qt::Key> sonst = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Delete,
                                                       Qt::Key_Print,  Qt::Key_Menu,      Qt::Key_F1,     Qt::Key_F4,
                                                       Qt::Key_F10,    Qt::Key_F12,       Qt::Key_Plus,   Qt::Key_Minus};
            const int k = wuerfel(3);
            t.taste = k == 0 ? sonst[static_cast<std::size_t>(wuerfel(static_cast<int>(sonst.size())))]
                      : k == 1 ? Qt::Key(Qt::Key_A + wuerfel(26))
                               : Qt::Key(Qt::Key_0 + wuerfel(10));
            static const Qt::KeyboardModifier mods[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
            t.mod = {};
            for (Qt::KeyboardModifier m : mods)
                if (muenze(4)) t.mod |= m;
        }
        QWindow* ziel = QGuiApplication::focusWindow();
        if (!ziel) {
            QWidget* f = irgendein_fenster();
            if (!f) return;
            ziel = f->windowHandle();
        }
        notiere(QStringLiteral("key %1 to %2").arg(QKeySequence(QKeyCombination(t.mod, t.taste)).toString(), ziel->objectName()));
        tippen(ziel, t.taste, t.mod);
    }

    // A key as QTest sends one: each modifier pressed, the key pressed and released, the
    // modifiers released, each event followed by what it set off. One of them may close a
    // window that deletes itself (a message box, a menu); the rest then goes nowhere, as a
    // person's keys go to no window that is gone. (QTest's own keyClick sends the modifiers
    // and the key to the window it was given: valgrind found a key reading the freed window.)
    static void tippen(QWindow* w, Qt::Key taste, Qt::KeyboardModifiers mod) {
        struct Umschalter {
            Qt::KeyboardModifier mod;
            Qt::Key taste;
        };
        static constexpr Umschalter umschalter[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                    {Qt::ControlModifier, Qt::Key_Control},
                                                    {Qt::AltModifier, Qt::Key_Alt},
                                                    {Qt::MetaModifier, Qt::Key_Meta}};
        const QPointer<QWindow> fenster = w;
        const char zeichen = QTest::keyToAscii(taste);
        const QString text = zeichen ? QString(QChar::fromLatin1(zeichen)) : QString();
        const auto ereignis = [&](bool druck, Qt::Key k, Qt::KeyboardModifiers m, const QString& t) {
            if (fenster) QTest::simulateEvent(fenster, druck, k, m, t, false);
        };
        Qt::KeyboardModifiers gehalten;
        for (const Umschalter& u : umschalter) {
            if (!(mod & u.mod)) continue;
            ereignis(true, u.taste, gehalten, {});
            gehalten |= u.mod;
        }
        ereignis(true, taste, mod, text);
        ereignis(false, taste, mod, text);
        for (std::size_t i = std::size(umschalter); i-- > 0;) {
            if (!(mod & umschalter[i].mod)) continue;
            ereignis(false, umschalter[i].taste, gehalten, {});
            gehalten &= ~umschalter[i].mod;
        }
    }

    void ziehen() {
        QWidget* f = sim().isVisible() && muenze(5) == false ? static_cast<QWidget*>(&sim()) : irgendein_fenster();
        if (!f) return;
        QPoint von = punkt_in(f->rect());
        QString ziel = QStringLiteral("anywhere");
        if (f == &sim()) {
            const std::vector<QScrollBar*> bars = {sim().v_scroll, sim().s_scroll, sim().dt_scroll};
            QScrollBar* s = bars[static_cast<std::size_t>(wuerfel(3))];
            const QRect r = muenze(3) ? s->rect() : daumen(s);
            von = s->mapTo(f, punkt_in(r));
            ziel = name(s);
        }
        const int schritte = 1 + wuerfel(6);
        notiere(QStringLiteral("drag from %1,%2 in %3 (%4), %5 moves").arg(von.x()).arg(von.y()).arg(name(f), ziel).arg(schritte));
        anklicken(f);
        // held between the calls: the press (and what it sets off) may delete the window
        const QPointer<QWindow> w = f->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, von);
        QPoint p = von;
        for (int i = 0; i < schritte && w; ++i) {
            p += QPoint(wuerfel(201) - 100, wuerfel(41) - 20);
            QTest::mouseMove(w, p);
        }
        if (w) QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }

    void rad() {
        QWidget* f = irgendein_fenster();
        if (!f) return;
        const QPoint p = punkt_in(f->rect());
        const int delta = (wuerfel(2) ? 1 : -1) * (muenze(3) ? 120 * (1 + wuerfel(5)) : 1 + wuerfel(119));
        const bool quer = muenze(4);
        notiere(QStringLiteral("wheel %1 %2 at %3,%4 in %5 (%6)").arg(quer ? "x" : "y").arg(delta).arg(p.x()).arg(p.y())
                    .arg(name(f), name(f->childAt(p))));
        if (gesperrt(f)) return; // the window system hands a blocked window nothing
        QWheelEvent e(p, f->mapToGlobal(p), QPoint(), quer ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f->windowHandle(), &e);
    }

    // As a window manager resizes and moves a window: any size from 150 x 100 up to
    // the whole screen, its frame kept on the screen.
    void groesse() {
        QWidget* f = irgendein_fenster();
        if (!f || f == p_->grenze.box()) return;
        const QRect schirm = f->screen()->availableGeometry();
        const QSize rahmen = f->frameGeometry().size() - f->size();
        const auto mass = [this](int klein, int gross) {
            const double t = wuerfel(1001) / 1000.0;
            return static_cast<int>(std::lround(klein * std::pow(double(gross) / klein, t)));
        };
        const int b = mass(150, std::max(151, schirm.width() - rahmen.width()));
        const int h = mass(100, std::max(101, schirm.height() - rahmen.height()));
        notiere(QStringLiteral("resize %1 to %2 x %3").arg(name(f)).arg(b).arg(h));
        ++groessen;
        f->resize(b, h);
        const QSize ganz = f->frameGeometry().size();
        const int x = schirm.x() + wuerfel(std::max(1, schirm.width() - ganz.width() + 1));
        const int y = schirm.y() + wuerfel(std::max(1, schirm.height() - ganz.height() + 1));
        f->move(x, y);
    }

    // The close command of the window's title bar.
    void schliessbefehl(QWidget* f) {
        QCloseEvent e;
        QCoreApplication::sendEvent(f->windowHandle(), &e);
    }

    void schliessen() {
        QWidget* f = irgendein_fenster();
        if (!f) return;
        notiere(QStringLiteral("close command to %1").arg(name(f)));
        if (gesperrt(f)) return;
        ++schliessungen;
        schliessbefehl(f);
    }

    // --- what must hold ----------------------------------------------------

    void pruefe() {
        ++pruefungen;
        pruefe_fenster();
        pruefe_ticks(); // waits, so that the layouts have settled for what follows
        pruefe_fenster();
        for (QWidget* f : {static_cast<QWidget*>(&titel()), static_cast<QWidget*>(&sim())})
            if (f->isVisible()) pruefe_steuer(f);
        pruefe_fehler();
        const double rss = rss_mb();
        if (rss_erste == 0) rss_erste = rss;
        rss_max = std::max(rss_max, rss);
        if (rss > rss_grenze_mb) scheitere(QStringLiteral("memory: %1 MB resident, above the bound of %2 MB").arg(rss, 0, 'f', 1).arg(rss_grenze_mb));
    }

    // A program that has ended leaves no widget and no object of the application's behind:
    // between two programs there are no more widgets than after the first, and of no kind
    // more children of the application, but the first of a kind: Qt makes some when first
    // asked for (a style, an input device, a drag manager) and keeps them.
    void pruefe_nachlass() {
        const qsizetype widgets = QApplication::allWidgets().size();
        std::map<QString, int> kinder;
        for (const QObject* o : qApp->children()) ++kinder[QString::fromLatin1(o->metaObject()->className())];
        if (neustarts == 0) return; // none has ended yet
        if (neustarts == 1) {
            nachlass_widgets_ = widgets;
            nachlass_kinder_ = kinder;
            return;
        }
        if (widgets > nachlass_widgets_)
            scheitere(QStringLiteral("left behind by %1 programs: %2 widgets, after the first %3").arg(neustarts).arg(widgets).arg(nachlass_widgets_));
        for (const auto& [art, n] : kinder)
            if (n > std::max(nachlass_kinder_[art], 1))
                scheitere(QStringLiteral("left behind by %1 programs: %2 children of the application of the kind %3, after the first %4")
                              .arg(neustarts).arg(n).arg(art).arg(nachlass_kinder_[art]));
    }

    // A context menu of the program's own, while it is open: a scroll bar's or the
    // plot's (copy and save the picture) in the simulation window, or the error box's
    // text's (Qt 6.8 lets a message box's text be selected and copied).
    bool eigenesMenue(const QWidget& w) {
        const QWidget* zu = w.parentWidget();
        if (!qobject_cast<const QMenu*>(&w) || !zu) return false;
        if (zu->window() == &sim()) return qobject_cast<const QScrollBar*>(zu) || zu == sim().PaintBox1;
        return zu->window() == p_->grenze.box() && qobject_cast<const QLabel*>(zu);
    }

    void pruefe_fenster() {
        const QWidget* popup = QApplication::activePopupWidget();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == &titel() || w == &sim() || w == p_->grenze.box()) continue;
            if (w == popup && eigenesMenue(*w)) continue;
            scheitere(QStringLiteral("window: a %1 \"%2\" shows that is not the program's").arg(name(w), w->windowTitle()));
        }
    }

    void pruefe_ticks() {
        if (p_->kern.beendet()) return;
        TKwiekform& k = sim();
        const bool laeuft = k.Timer1->laeuft();
        if (laeuft != p_->kern.laeuft() || k.Panel2->eingerastet() == laeuft)
            scheitere(QStringLiteral("timer: it runs %1, the core says %2, \"Stop\" is %3")
                          .arg(laeuft).arg(p_->kern.laeuft()).arg(k.Panel2->eingerastet() ? "in" : "out"));
        const std::uint64_t vorher = k.kern().ticks();
        if (laeuft) {
            // a picture of a whole 4K screen may hold the loop up a while, so not at once
            const auto von = Uhr::now(), bis = von + std::chrono::seconds(3), mindestens = von + std::chrono::milliseconds(40);
            while ((k.kern().ticks() == vorher || Uhr::now() < mindestens) && Uhr::now() < bis) QTest::qWait(5);
            if (k.kern().ticks() == vorher) scheitere(QStringLiteral("ticks: none in 3 s while the timer runs"));
            if (k.isVisible() && !QApplication::activePopupWidget()) { // the pace while it shows
                ticks_gezeigt_ += k.kern().ticks() - vorher;
                sekunden_gezeigt_ += std::chrono::duration<double>(Uhr::now() - von).count();
            }
        } else {
            // long enough for two wake-ups of a hidden window
            QTest::qWait(k.isVisible() ? 40 : 2 * Zeitgeber::verborgen_ms + 20);
            if (k.kern().ticks() != vorher) scheitere(QStringLiteral("ticks: %1 while the timer stands").arg(k.kern().ticks() - vorher));
        }
    }

    void pruefe_steuer(QWidget* f) {
        const QRect schirm = f->screen()->geometry();
        std::vector<std::pair<QWidget*, QRect>> gezeigt;
        for (QWidget* w : steuer(f)) {
            if (!w->isVisible()) continue;
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            const QRect global(f->mapToGlobal(r.topLeft()), r.size());
            const QString wo = QStringLiteral("%1 %2,%3 %4x%5 in %6 %7x%8")
                                   .arg(name(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                   .arg(name(f)).arg(f->width()).arg(f->height());
            if (r.isEmpty()) scheitere(QStringLiteral("control: %1 has no area").arg(wo));
            if (!f->rect().contains(r)) scheitere(QStringLiteral("control: %1 is not wholly in its window").arg(wo));
            if (!schirm.contains(global)) scheitere(QStringLiteral("control: %1 is not wholly on the screen").arg(wo));
            for (const auto& [v, vr] : gezeigt)
                if (vr.intersects(r)) scheitere(QStringLiteral("control: %1 overlaps %2").arg(wo, name(v)));
            for (const QPoint& p : {r.center(), r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                                    r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)}) {
                QWidget* da = f->childAt(p);
                if (da != w && !w->isAncestorOf(da))
                    scheitere(QStringLiteral("control: %1 is covered by %2 at %3,%4").arg(wo, name(da)).arg(p.x()).arg(p.y()));
            }
            gezeigt.emplace_back(w, r);
        }
    }

    // Every report is of a fault raised on purpose, and says what the program says of it.
    void pruefe_fehler() {
        const Fehlerbox& g = p_->grenze;
        if (g.fehler() != ausgeloest_)
            scheitere(QStringLiteral("error: %1 caught, %2 raised; the last report: %3")
                          .arg(g.fehler()).arg(ausgeloest_)
                          .arg(g.gemeldet().empty() ? QStringLiteral("none") : QString::fromStdString(g.gemeldet().back())));
        for (const std::string& m : g.gemeldet())
            if (!erwartet_.count(QString::fromStdString(m)))
                scheitere(QStringLiteral("error: a report of nothing raised: %1").arg(QString::fromStdString(m)));
        if (QMessageBox* b = g.box(); b && b->isVisible()) {
            if (!erwartet_.count(b->text()) || b->windowTitle() != sim().windowTitle())
                scheitere(QStringLiteral("error: the box says \"%1\" under \"%2\"").arg(b->text(), b->windowTitle()));
        }
    }

    // The program ended: the simulation window is gone with the title window, and
    // unless its handler failed, the core knows it has ended.
    void pruefe_beendet() {
        pruefe_fehler();
        if (sim().isVisible()) scheitere(QStringLiteral("end: the simulation window still shows after the title window closed"));
        if (!p_->kern.beendet() && p_->grenze.fehler() == 0) scheitere(QStringLiteral("end: the title window closed, the core goes on"));
    }

    // At the end of a run "Ende" still ends the program.
    void pruefe_ende_moeglich() {
        scharf_ = false; // no fault waits for "Ende" here
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        if (QMessageBox* b = p_->grenze.box()) b->close();
        if (titel().isVisible()) {
            QTest::mouseClick(titel().windowHandle(), Qt::LeftButton, {}, titel().Panel1->mapTo(&titel(), titel().Panel1->rect().center()));
            if (!p_->kern.beendet()) scheitere(QStringLiteral("end: a click on \"Ende\" did not end the program"));
        }
    }

    void minutenbericht() {
        const double minuten = std::chrono::duration<double, std::ratio<60>>(Uhr::now() - beginn_).count();
        const std::uint64_t ticks = gesamt_ticks();
        long fehler = 0;
        for (const auto& [art, n] : verstoesse) fehler += n;
        // The resident memory once more after the allocator has given back what is free: what
        // stays is in use, the difference is the allocator's high-water mark of earlier pictures.
        const double rss = rss_mb();
        std::printf("minute %2.0f: %6.1f MB resident (%6.1f MB once the allocator has returned its free memory), "
                    "%5.1f ticks/s (%5.1f while the window shows and the loop waits), "
                    "%ld actions, %ld starts, %ld resizes, %ld faults raised on purpose, %ld violations\n",
                    minuten, rss, frei_zurueckgeben(), (ticks - ticks_minute_) / 60.0,
                    sekunden_gezeigt_ > 0 ? ticks_gezeigt_ / sekunden_gezeigt_ : 0.0, aktionen, starts, groessen,
                    eingespeist, fehler);
        ticks_gezeigt_ = 0;
        sekunden_gezeigt_ = 0;
        std::fflush(stdout);
        ticks_minute_ = ticks;
        naechste_minute_ += std::chrono::minutes(1);
    }

    // of every program of the run
    std::uint64_t gesamt_ticks() const { return ticks_frueher_ + p_->kern.ticks(); }

    std::uint32_t saat_;
    long aktionen_;
    double minuten_;
    std::mt19937 zufall_;
    std::unique_ptr<Programm> p_;
    QObject wache_;
    std::vector<std::function<bool()>> offen_;
    std::deque<QString> letzte_;
    bool ok_ = true;
    const bool laut_ = qEnvironmentVariableIsSet("KWIEK_ZUFALL_LAUT"); // every action as it happens
    bool scharf_ = false;
    const std::string tickname_ = kwiek::handler(kwiek::Ereignis::tick).name;
    int ausgeloest_ = 0;
    std::set<QString> erwartet_;
    Uhr::time_point beginn_, naechste_minute_;
    std::uint64_t ticks_minute_ = 0, ticks_frueher_ = 0, ticks_gezeigt_ = 0;
    double sekunden_gezeigt_ = 0;
    qsizetype nachlass_widgets_ = 0;
    std::map<QString, int> nachlass_kinder_;
};

double zahl_aus(const char* name, double vorgabe) {
    const char* s = std::getenv(name);
    return s && *s ? std::strtod(s, nullptr) : vorgabe;
}

} // namespace

class TestAffe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        voriger = qInstallMessageHandler(melder);
        const QScreen* s = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d logical at %.2f device pixels each", s->geometry().width(), s->geometry().height(),
              s->devicePixelRatio());
    }

    void affe_data() {
        QTest::addColumn<uint>("saat");
        if (const char* s = std::getenv("KWIEK_ZUFALL_SAAT"); s && *s) {
            QTest::newRow("replay") << static_cast<uint>(std::strtoul(s, nullptr, 10));
            return;
        }
        if (zahl_aus("KWIEK_ZUFALL_MINUTEN", 0) > 0) { // a new sequence each time
            QTest::newRow("soak") << static_cast<uint>(std::random_device{}());
            return;
        }
        // 3447298881 right-clicks the error box's text, which Qt 6.8 answers with a menu
        for (uint saat : {20261217u, 4711u, 3447298881u}) QTest::newRow(qPrintable(QString::number(saat))) << saat;
    }
    void affe() {
        QFETCH(uint, saat);
        const double minuten = zahl_aus("KWIEK_ZUFALL_MINUTEN", 0);
        Affe a(saat, static_cast<long>(zahl_aus("KWIEK_ZUFALL_AKTIONEN", 1000)), minuten);
        if (minuten > 0) std::printf("seed %u, %.0f minutes\n", saat, minuten);
        const auto t0 = Uhr::now();
        const bool ok = a.lauf();
        const double sek = std::chrono::duration<double>(Uhr::now() - t0).count();
        long verstoesse = 0;
        for (const auto& [art, n] : a.verstoesse) verstoesse += n;
        qInfo("seed %u: %ld actions in %.1f s, %ld checks, %ld programs, %ld starts, %ld resizes, %ld close commands, "
              "%ld faults raised on purpose, %ld violations; resident %.1f MB after the first batch, at most %.1f MB "
              "(bound %.0f MB)",
              saat, a.aktionen, sek, a.pruefungen, a.neustarts, a.starts, a.groessen, a.schliessungen, a.eingespeist,
              verstoesse, a.rss_erste, a.rss_max, rss_grenze_mb);
        QVERIFY(ok);
        QCOMPARE(verstoesse, 0L);
        // the run reached what it is for
        QVERIFY(a.starts > 0 && a.groessen > 0 && a.schliessungen > 0 && a.pruefungen > 0);
    }
};

int main(int argc, char** argv) {
    // QtTest ends a test function after five minutes; a timed run is to be as long as asked.
    if (const double minuten = zahl_aus("KWIEK_ZUFALL_MINUTEN", 0); minuten > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qint64>((minuten + 5) * 60'000)));
    massstab_begrenzen(); // as the program does before its QApplication
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    schriften_einrichten();
    TestAffe t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_affe.moc"
