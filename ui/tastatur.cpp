/*
 * Watches every event of the application and acts only for widgets that kwiekfenster_von places in
 * a program window. A mouse or key press tells the core of the input and emits eingegeben. A key
 * press or release is turned into a kwiek::Tastendruck and handed to the core with the window's
 * layout, the focused control, the language, the report state and fullscreen. A meaning other than
 * nichts is carried out by the window and the key is swallowed. Activation, deactivation and
 * hiding keep the panels' Alt state right.
 */
#include "tastatur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "bindung.h"
#include "tabelle.h"
#include "tafelknopf.h"

namespace {

// Alt held or not in a window: each of its panels hears of it.
void alt_gehalten(QWidget* fenster, bool gehalten) {
    for (Tafelknopf* k : fenster->findChildren<Tafelknopf*>()) k->altGehalten(gehalten);
}

} // namespace

// Copies the four modifiers as they are. A letter key gives its capital through Qt's contiguous
// A–Z codes: Qt::Key_C is Key_A + 2, which gives 'C'. Any key the switch does not name becomes
// sonstige.
kwiek::Tastendruck tastendruck(const QKeyEvent& e) {
    using kwiek::Taste;
    kwiek::Tastendruck t;
    const Qt::KeyboardModifiers m = e.modifiers();
    t.alt = m.testFlag(Qt::AltModifier);
    t.strg = m.testFlag(Qt::ControlModifier);
    t.umschalt = m.testFlag(Qt::ShiftModifier);
    t.meta = m.testFlag(Qt::MetaModifier);
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        t.taste = Taste::buchstabe;
        t.buchstabe = static_cast<char>('A' + (k - Qt::Key_A));
        return t;
    }
    switch (k) {
    case Qt::Key_Return: t.taste = Taste::eingabe; break;
    // Key_Enter is the keypad's Enter, kept apart from Return.
    case Qt::Key_Enter: t.taste = Taste::enter; break;
    case Qt::Key_Tab: t.taste = Taste::tab; break;
    // Qt reports Shift+Tab as Key_Backtab, so it is folded back into Tab with Shift set.
    case Qt::Key_Backtab: t.taste = Taste::tab, t.umschalt = true; break;
    case Qt::Key_Escape: t.taste = Taste::escape; break;
    case Qt::Key_Space: t.taste = Taste::leertaste; break;
    case Qt::Key_Left: t.taste = Taste::links; break;
    case Qt::Key_Right: t.taste = Taste::rechts; break;
    case Qt::Key_Up: t.taste = Taste::hoch; break;
    case Qt::Key_Down: t.taste = Taste::runter; break;
    case Qt::Key_PageUp: t.taste = Taste::bild_hoch; break;
    case Qt::Key_PageDown: t.taste = Taste::bild_runter; break;
    case Qt::Key_Home: t.taste = Taste::pos1; break;
    case Qt::Key_End: t.taste = Taste::ende; break;
    case Qt::Key_F10: t.taste = Taste::f10; break;
    case Qt::Key_F11: t.taste = Taste::f11; break;
    case Qt::Key_F2: t.taste = Taste::f2; break;
    case Qt::Key_Menu: t.taste = Taste::menue; break;
    default: t.taste = Taste::sonstige; break;
    }
    return t;
}

// meldung may be empty; taste() then takes it as no report being up.
Tastatur::Tastatur(kwiek::Kern& kern, kwiek::Sprache sprache, std::function<bool()> meldung)
    : kern_(kern), sprache_(sprache), meldung_(std::move(meldung)) {
    // Keys and the mouse anywhere in the program, whichever of its widgets has them.
    qApp->installEventFilter(this);
}

Tastatur::~Tastatur() {
    // The application may already be gone when this is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    // Objects that are not widgets always pass through untouched.
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    // Alt may have gone down while another window was active, so the keyboard itself is asked.
    case QEvent::WindowActivate:
        if (w->isWindow() && kwiekfenster_von(w))
            alt_gehalten(w, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
        return false;
    // An inactive or hidden window never hears Alt's release, so its underlines are cleared now.
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (w->isWindow() && kwiekfenster_von(w)) alt_gehalten(w, false);
        return false;
    // Returns false, so the press still reaches the widget.
    case QEvent::MouseButtonPress:
        if (!kwiekfenster_von(w)) return false;
        kern_.eingabe(kwiek::Eingabe::maus);
        eingabe_melden();
        return false;
    case QEvent::KeyPress:
    // true swallows the key; false leaves it to Qt.
    case QEvent::KeyRelease: return kwiekfenster_von(w) && taste(*w, *static_cast<QKeyEvent*>(e));
    default: return false;
    }
}

void Tastatur::eingabe_melden() {
    // A panel draws its own mark, inside it: the one with the focus hears that the rule may have changed.
    if (auto* k = qobject_cast<Tafelknopf*>(QApplication::focusWidget())) k->update();
    emit eingegeben();
}

bool Tastatur::taste(QWidget& w, QKeyEvent& e) {
    const bool druck = e.type() == QEvent::KeyPress;
    // For the Alt key itself, press or release decides. Any other key reads the Alt flag of its
    // modifiers.
    alt_gehalten(w.window(), e.key() == Qt::Key_Alt ? druck : e.modifiers().testFlag(Qt::AltModifier));
    // Only presses count as input; a release changes no focus mark.
    if (druck) {
        kern_.eingabe(kwiek::Eingabe::taste);
        eingabe_melden();
    }
    if (!w.isEnabled()) return false; // a disabled window takes no key, as Qt has it
    // Never null here: eventFilter calls this only where kwiekfenster_von found a window.
    Kwiekfenster& fenster = *kwiekfenster_von(&w);
    QWidget* fokus = QApplication::focusWidget();
    // The focused control counts only if it lies in this key's window; otherwise it is -1.
    const int steuer = fokus && fokus->window() == w.window() ? steuer_von(fokus) : -1;
    const kwiek::Bedeutung b =
        kern_.taste(fenster.fensterlage(), steuer, tastendruck(e), sprache_, meldung_ && meldung_(), w.window()->isFullScreen());
    if (b.was == kwiek::Bedeutung::Was::nichts) return false;
    e.accept();
    // The release is accepted and swallowed too, but only the press carries out the meaning.
    if (druck) fenster.ausfuehren(b); // the press was the program's: so is its release
    return true;
}
