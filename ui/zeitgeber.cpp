/*
 * A hidden widget holding a QTimer. Before verbinden it keeps the layout's values; after that,
 * reads come from the core and writes go out as signals. folgen restarts the timer as the core's
 * wake plan says, and each timeout counts and emits geweckt.
 */
#include "zeitgeber.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// One frame of the screen in whole milliseconds, rounded up so that no two
// pictures fall into one frame; 60 Hz where the screen does not say.
int frame_ms(const QScreen* schirm) {
    double hz = schirm ? schirm->refreshRate() : 0.0;
    // Also catches NaN and absurd rates, since both comparisons fail for them.
    if (!(hz >= 20.0 && hz <= 1000.0)) hz = 60.0;
    // For example, 60 Hz gives 16.67 and so 17 ms, and 144 Hz gives 7 ms. The epsilon keeps an
    // exact 100 Hz at 10 ms rather than 11.
    return static_cast<int>(std::ceil(1000.0 / hz - 1e-6));
}

} // namespace

Zeitgeber::Zeitgeber(QWidget* parent) : QWidget(parent) {
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    wecker_.setTimerType(Qt::PreciseTimer);
    connect(&wecker_, &QTimer::timeout, this, &Zeitgeber::aufwachen);
}

int Zeitgeber::interval() const { return kern_ ? kern_->intervall_ms() : entwurf_.intervall_ms; }
bool Zeitgeber::laeuft() const { return kern_ ? kern_->laeuft() : entwurf_.an; }

void Zeitgeber::setInterval(int ms) {
    if (kern_) emit intervallVerlangt(ms);
    else entwurf_.intervall_ms = ms;
}

void Zeitgeber::setLaeuft(bool an) {
    if (kern_) emit verlangt(an);
    else entwurf_.an = an;
}

void Zeitgeber::folgen(const kwiek::Weckplan& plan) {
    using A = kwiek::Weckplan::Art;
    if (plan.art == A::keins) return wecker_.stop();
    const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    // A frame plan never wakes faster than the plan's own ms.
    const int ms = plan.art == A::frame ? std::max(frame_ms(schirm), plan.ms) : plan.ms;
    // Restarts only on a change of interval, so an unchanged plan keeps the timer's phase.
    if (!wecker_.isActive() || wecker_.interval() != ms) wecker_.start(ms);
}

void Zeitgeber::aufwachen() {
    // Does nothing while the timer is stopped.
    if (!wecker_.isActive()) return;
    ++weckrufe_;
    emit geweckt();
}
