#include "zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "malflaeche.h"
#include "tafelknopf.h"

namespace {

class KnopfZugang final : public QAccessibleWidget {
public:
    explicit KnopfZugang(Tafelknopf* k) : QAccessibleWidget(k, QAccessible::Button) {}

    Tafelknopf* knopf() const { return static_cast<Tafelknopf*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return knopf()->caption();
        if (t == QAccessible::Accelerator) {
            const auto tasten = knopf()->tasten();
            return tasten.isEmpty() ? QString() : tasten.first().toString(QKeySequence::PortableText);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A toggle that is in reads as pressed, as toggle buttons do.
        s.pressed = knopf()->gedrueckt() || (knopf()->umschalter() && knopf()->eingerastet());
        s.checkable = knopf()->umschalter();
        s.checked = knopf()->umschalter() && knopf()->eingerastet();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& aktion) const override {
        QStringList t;
        if (aktion == pressAction())
            for (const QKeySequence& k : knopf()->tasten()) t.append(k.toString(QKeySequence::PortableText));
        return t;
    }
    void doAction(const QString& aktion) override {
        if (aktion != pressAction()) return QAccessibleWidget::doAction(aktion);
        // Later, from the message loop: "Start" runs the modal showing, and the
        // screen reader that pressed it must not wait for that to end.
        QPointer<Tafelknopf> knopf = this->knopf();
        QTimer::singleShot(0, knopf, [knopf] {
            // As for the mouse: a window behind a modal one takes no press.
            const QWidget* modal = QApplication::activeModalWidget();
            if (knopf && knopf->isEnabled() && (!modal || modal == knopf->window())) knopf->klicken();
        });
    }
};

// A dialog that says when it is modal: while "Start" shows it, nothing else of the program can be used.
class DialogZugang final : public QAccessibleWidget {
public:
    explicit DialogZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isVisible() && widget()->windowModality() != Qt::NonModal;
        return s;
    }
};

// A picture whose children are those laid over it, less the ones there for the eye alone.
class BildZugang final : public QAccessibleWidget {
public:
    explicit BildZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    int childCount() const override { return int(kinder().size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QWidget*> k = kinder();
        return i >= 0 && i < k.size() ? QAccessible::queryAccessibleInterface(k[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c ? int(kinder().indexOf(qobject_cast<QWidget*>(c->object()))) : -1;
    }

private:
    QList<QWidget*> kinder() const {
        QList<QWidget*> k;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->property("zugangVerborgen").toBool()) k.append(w);
        }
        return k;
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String("Tafelknopf")) return new KnopfZugang(static_cast<Tafelknopf*>(o));
    if (klasse == QLatin1String("Malflaeche")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
    if (klasse == QLatin1String("Tafel")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Pane);
    if (klasse == QLatin1String("Titelbild")) return new BildZugang(static_cast<QWidget*>(o));
    if (klasse == QLatin1String("TKwiekform")) return new DialogZugang(static_cast<QWidget*>(o));
    if (klasse == QLatin1String("Tkwiektitelform")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
    return nullptr;
}

} // namespace

void zugang_einrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}
