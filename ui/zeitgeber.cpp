#include "zeitgeber.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "takt.h"

namespace {

// One frame of the screen in whole milliseconds, rounded up so that no two
// pictures fall into one frame; 60 Hz where the screen does not say.
int frame_ms(const QScreen* schirm) {
    double hz = schirm ? schirm->refreshRate() : 0.0;
    if (!(hz >= 20.0 && hz <= 1000.0)) hz = 60.0;
    return static_cast<int>(std::ceil(1000.0 / hz - 1e-6));
}

} // namespace

Zeitgeber::Zeitgeber(QWidget* parent) : QWidget(parent), uhr_(kwiek::monoton_ns) {
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    wecker_.setTimerType(Qt::PreciseTimer);
    connect(&wecker_, &QTimer::timeout, this, &Zeitgeber::aufwachen);
}

void Zeitgeber::setInterval(int ms) {
    intervall_ms_ = ms;
    emit intervallGeaendert(ms);
    if (laeuft_) wecker_stellen();
}

void Zeitgeber::setLaeuft(bool an) {
    if (an == laeuft_) return;
    laeuft_ = an;
    emit geschaltet(an);
    if (an) {
        wecker_stellen();
    } else {
        wecker_.stop();
    }
}

void Zeitgeber::setUhr(Uhr uhr) {
    uhr_ = std::move(uhr);
    emit uhrGestellt();
}

void Zeitgeber::wecker_stellen() {
    if (QWidget* f = window(); f != fenster_) { // placed into its window by the layout
        if (fenster_) fenster_->removeEventFilter(this);
        fenster_ = f;
        if (fenster_ && fenster_ != this) fenster_->installEventFilter(this);
    }
    // Wake once per frame, or once per interval where that is longer.
    const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const bool gezeigt = fenster_ && fenster_ != this && fenster_->isVisible();
    wecker_.start(std::max(gezeigt ? frame_ms(schirm) : verborgen_ms, intervall_ms_));
}

bool Zeitgeber::eventFilter(QObject* o, QEvent* e) {
    if (o == fenster_ && laeuft_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) wecker_stellen();
    return QWidget::eventFilter(o, e);
}

void Zeitgeber::aufwachen() {
    if (!laeuft_) return;
    ++weckrufe_;
    emit geweckt();
}
