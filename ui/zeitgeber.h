#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

// The window's timer as an item of its layout: interval and running state are
// set there. It is never seen. It only sets the pace: it wakes about once per
// frame of the screen while its window shows, less often while it is hidden,
// and the program runs the ticks that are due by its clock at each wake-up.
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
    void setLaeuft(bool an);

    // The clock the ticks are counted by; a test sets its own.
    std::int64_t jetzt() const { return uhr_(); }
    void setUhr(Uhr uhr);
    // One wake-up, now.
    void aufwachen();

    int weckabstand_ms() const { return wecker_.interval(); }
    // Between wake-ups while the window is hidden: well inside the ticks one
    // wake-up may run, so that nothing is dropped on a merely busy machine.
    static constexpr int verborgen_ms = 50;
    std::uint64_t weckrufe() const { return weckrufe_; }

signals:
    void geweckt();
    void geschaltet(bool an);
    void intervallGeaendert(int ms);
    void uhrGestellt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wecker_stellen();

    Uhr uhr_;
    QTimer wecker_;
    int intervall_ms_ = 0;
    bool laeuft_ = false;
    QWidget* fenster_ = nullptr; // whose showing sets the pace
    std::uint64_t weckrufe_ = 0;
};
