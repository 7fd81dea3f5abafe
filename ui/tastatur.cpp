#include "tastatur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QWidget>

#include "tafelknopf.h"

kwiek::Fensterlage fensterlage_von(const QWidget* w) {
    const QWidget* f = w ? w->window() : nullptr;
    return f && f->inherits("TKwiekform") ? kwiek::Fensterlage::simulation : kwiek::Fensterlage::titel;
}

int steuer_von(const QWidget* w) {
    if (!w || w->isWindow()) return -1;
    return kwiek::steuer_nummer(fensterlage_von(w), w->objectName().toStdString());
}

QWidget* widget_von(QWidget* fenster, int steuer) {
    if (!fenster || steuer < 0) return nullptr;
    return fenster->findChild<QWidget*>(QString::fromUtf8(kwiek::steuerelemente[static_cast<std::size_t>(steuer)].name));
}

kwiek::Sprache programmsprache() { return QLocale().language() == QLocale::English ? kwiek::Sprache::en : kwiek::Sprache::de; }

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
    case Qt::Key_Enter: t.taste = Taste::enter; break;
    case Qt::Key_Tab: t.taste = Taste::tab; break;
    case Qt::Key_Backtab: t.taste = Taste::tab, t.umschalt = true; break;
    case Qt::Key_Escape: t.taste = Taste::escape; break;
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
    case Qt::Key_Menu: t.taste = Taste::menue; break;
    default: t.taste = Taste::sonstige; break;
    }
    return t;
}

Tastatur::Tastatur(QWidget& fenster, kwiek::Kern& kern) : QObject(&fenster), fenster_(fenster), kern_(kern) {
    // Keys and the mouse anywhere in the window, whichever of its widgets has them.
    qApp->installEventFilter(this);
}

Tastatur::~Tastatur() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool Tastatur::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type art = e->type();
    if (!o->isWidgetType() || (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::MouseButtonPress))
        return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != &fenster_) return false;
    if (e->type() == QEvent::MouseButtonPress) {
        kern_.eingabe(kwiek::Eingabe::maus);
        emit eingegeben();
        return false;
    }
    if (art == QEvent::KeyPress) {
        kern_.eingabe(kwiek::Eingabe::taste);
        emit eingegeben();
    }
    if (!w->isEnabled()) return false; // a disabled window takes no key, as Qt has it
    const kwiek::Fensterlage wo = fensterlage_von(&fenster_);
    QWidget* fokus = QApplication::focusWidget();
    const int steuer = fokus && fokus->window() == &fenster_ ? steuer_von(fokus) : -1;
    const kwiek::Bedeutung b = kern_.taste(wo, steuer, tastendruck(*static_cast<QKeyEvent*>(e)), programmsprache(),
                                           kern_.grenze().meldung_offen(), fenster_.isFullScreen());
    using W = kwiek::Bedeutung::Was;
    if (b.was == W::nichts) return false;
    e->accept();
    if (art == QEvent::KeyRelease) return true; // the press was the program's: so is its release
    switch (b.was) {
    case W::nichts:
    case W::geschluckt: return true;
    case W::druecken:
        if (auto* k = qobject_cast<Tafelknopf*>(widget_von(&fenster_, b.steuer)); k && k->isEnabled()) k->klicken();
        return true;
    case W::stellen:
        if (auto* s = qobject_cast<QScrollBar*>(widget_von(&fenster_, b.steuer))) s->setValue(b.wert);
        return true;
    case W::fokus:
        if (QWidget* z = widget_von(&fenster_, b.steuer)) z->setFocus(Qt::TabFocusReason);
        return true;
    case W::vollbild:
    case W::bild_kopieren:
    case W::bild_speichern:
    case W::menue:
        if (fenstersache) fenstersache(b);
        return true;
    }
    return false;
}
