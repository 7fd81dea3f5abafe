#include "fehlerbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "tabelle.h"
#include "worte.h"

QString fehlertext(const std::string& meldung) {
    if (!kwiek::Fehlergrenze::ohne_text(meldung)) return QString::fromLocal8Bit(meldung.c_str());
    // The core's sign named from the catalogue, under the words the core names it by.
    return QString::fromLocal8Bit(kwiek::Fehlergrenze::vor_dem_zeichen(meldung).c_str()) +
           QCoreApplication::translate(kwiek::unbekannter_fehler_kontext, kwiek::unbekannter_fehler);
}

void Fehlerbox::zeigen(const std::string& meldung) {
    const int vorher = steuer_von(QApplication::focusWidget());
    box_ = new QMessageBox(QMessageBox::Critical, fenster_ ? fenster_->windowTitle() : QString(), fehlertext(meldung),
                           QMessageBox::Ok, fenster_);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    if (fenster_ && zurueck)
        QObject::connect(box_, &QMessageBox::finished, fenster_, [this, vorher] { zurueck(vorher); });
    box_->show(); // not exec: a nested loop would run the tick inside the tick
}
