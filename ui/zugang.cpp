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

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<Tafelknopf*>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& aktion) override {
        if (aktion != pressAction()) return QAccessibleWidget::doAction(aktion);
        // Later, from the message loop: "Start" runs the modal showing, and the
        // screen reader that pressed it must not wait for that to end.
        QPointer<Tafelknopf> knopf = static_cast<Tafelknopf*>(widget());
        QTimer::singleShot(0, knopf, [knopf] {
            // As for the mouse: a window behind a modal one takes no press.
            const QWidget* modal = QApplication::activeModalWidget();
            if (knopf && knopf->isEnabled() && (!modal || modal == knopf->window())) knopf->klicken();
        });
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String("Tafelknopf")) return new KnopfZugang(static_cast<Tafelknopf*>(o));
    if (klasse == QLatin1String("Malflaeche")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
    if (klasse == QLatin1String("Tafel")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Pane);
    if (klasse == QLatin1String("Tkwiektitelform")) return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
    return nullptr;
}

} // namespace

void zugang_einrichten() {
    static const bool eingerichtet = (QAccessible::installFactory(fabrik), true);
    (void)eingerichtet;
}
