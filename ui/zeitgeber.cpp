#include "zeitgeber.h"

Zeitgeber::Zeitgeber(QWidget* parent) : QWidget(parent) {
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Zeitgeber::OnTimer);
}

void Zeitgeber::setLaeuft(bool an) {
    if (an) timer_.start();
    else timer_.stop();
}
