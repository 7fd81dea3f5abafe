/*
 * Links widgets to the core's control table. A widget's top-level window is cast to Kwiekfenster,
 * and the widget's object name is looked up in that window's part of the table. A control number
 * is mapped back to the child of that name.
 */
#include "tabelle.h"

#include <QString>
#include <QWidget>

#include "bindung.h"

Kwiekfenster* kwiekfenster_von(QWidget* w) { return w ? dynamic_cast<Kwiekfenster*>(w->window()) : nullptr; }

const Kwiekfenster* kwiekfenster_von(const QWidget* w) {
    return w ? dynamic_cast<const Kwiekfenster*>(w->window()) : nullptr;
}

void Kwiekfenster::ausfuehren(const kwiek::Bedeutung& b) { bindung().ausfuehren(b); }

kwiek::Fensterlage fensterlage_von(const QWidget* w) {
    const Kwiekfenster* f = kwiekfenster_von(w);
    return f ? f->fensterlage() : kwiek::Fensterlage::titel;
}

int steuer_von(const QWidget* w) {
    // A window itself is never a control of the table.
    if (!w || w->isWindow()) return -1;
    return kwiek::steuer_nummer(fensterlage_von(w), w->objectName().toStdString());
}

QWidget* widget_von(QWidget* fenster, int steuer) {
    // A number outside 0 to steuer_zahl - 1 returns null before the table is indexed.
    if (!fenster || steuer < 0 || steuer >= kwiek::steuer_zahl) return nullptr;
    return fenster->findChild<QWidget*>(QString::fromUtf8(kwiek::steuerelemente[static_cast<std::size_t>(steuer)].name));
}
