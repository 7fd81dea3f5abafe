#include "fehlergrenze.h"

#include <QMessageBox>

void Fehlergrenze::melde(const char* handler, const QString& text) {
    ++fehler_;
    const QString meldung = QStringLiteral("%1: %2").arg(QString::fromLatin1(handler), text);
    // A fault that repeats at every tick is shown once; while a box is up no second one opens.
    if (gemeldet_.contains(meldung) || box_) return;
    gemeldet_.append(meldung);
    box_ = new QMessageBox(QMessageBox::Critical, fenster_ ? fenster_->windowTitle() : QString(), meldung,
                           QMessageBox::Ok, fenster_);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
    box_->show(); // not exec: a nested loop would run the tick inside the tick
}
