#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "takt.h"

// The window's timer as an item of its layout: interval and running state are
// set there, and its tick is wired there. It is never seen. It keeps time by a
// monotonic clock and wakes about once per frame of the screen, running all
// the ticks that are due, one after another; so the ticks come at the rate of
// the interval however often the machine lets the program run. While its
// window is hidden nobody sees a frame, and it wakes less often.
class Zeitgeber : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft)
public:
    using Uhr = std::function<std::int64_t()>; // nanoseconds, never going back

    explicit Zeitgeber(QWidget* parent = nullptr);

    int interval() const { return intervall_ms_; }
    void setInterval(int ms);
    bool laeuft() const { return laeuft_; }
    // Switching on counts afresh, so a resumed timer runs no backlog.
    void setLaeuft(bool an);

    // For tests: a clock that the test sets; the count starts afresh.
    void setUhr(Uhr uhr);
    // One wake-up: runs the ticks that are due now.
    void aufwachen();

    int weckabstand_ms() const { return wecker_.interval(); }
    // Between wake-ups while the window is hidden: well inside the ticks one
    // wake-up may run, so that nothing is dropped on a merely busy machine.
    static constexpr int verborgen_ms = 50;
    std::uint64_t weckrufe() const { return weckrufe_; }

signals:
    void OnTimer();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wecker_stellen();

    Uhr uhr_;
    Takt takt_;
    QTimer wecker_;
    int intervall_ms_ = 0;
    bool laeuft_ = false;
    bool tickt_ = false;
    QWidget* fenster_ = nullptr; // whose showing sets the pace
    std::uint64_t einschaltung_ = 0;
    std::uint64_t weckrufe_ = 0;
};
