#include "fehlerbox.h"

#include <QCoreApplication>
#include <QWidget>

QString fehlertext(const std::string& meldung) {
    if (!kwiek::Fehlergrenze::ohne_text(meldung)) return QString::fromLocal8Bit(meldung.c_str());
    return QString::fromLocal8Bit(kwiek::Fehlergrenze::vor_dem_zeichen(meldung).c_str()) +
           QCoreApplication::translate("Fehlerbox", "unbekannter Fehler");
}

void Fehlerbox::zeigen(const std::string& meldung) {
    box_ = new QMessageBox(QMessageBox::Critical, fenster_ ? fenster_->windowTitle() : QString(), fehlertext(meldung),
                           QMessageBox::Ok, fenster_);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    box_->show(); // not exec: a nested loop would run the tick inside the tick
}
