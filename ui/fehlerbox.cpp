#include "fehlerbox.h"

#include <QString>
#include <QWidget>

void Fehlerbox::zeigen(const std::string& meldung) {
    box_ = new QMessageBox(QMessageBox::Critical, fenster_ ? fenster_->windowTitle() : QString(),
                           QString::fromLocal8Bit(meldung.c_str()), QMessageBox::Ok, fenster_);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    box_->show(); // not exec: a nested loop would run the tick inside the tick
}
