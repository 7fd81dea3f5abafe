#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "fehlergrenze.h"

class QWidget;

// A report of the core as the box shows it, in the program's language: an error
// that brought no text of its own is named in words here, not in the core.
QString fehlertext(const std::string& meldung);

// The program's error boundary, told on the desktop: a box that does not block
// the timer, one at a time.
class Fehlerbox final : public kwiek::Fehlergrenze {
public:
    // The window whose caption the box takes and over which it shows.
    void setzeFenster(QWidget* fenster) { fenster_ = fenster; }
    QMessageBox* box() const { return box_.data(); }
    // Gives the focus back when a box closes, to where the core says; told
    // which control (by the core's table) had it when the box came.
    std::function<void(int vorher)> zurueck;

protected:
    bool frei() const override { return !box_; }
    void zeigen(const std::string& meldung) override;

private:
    QWidget* fenster_ = nullptr;
    QPointer<QMessageBox> box_;
};
