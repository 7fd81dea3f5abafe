#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "bedienung.h"
#include "kern.h"

// The window's timer as an item of its layout, never seen: the layout stores
// its interval and whether it runs, which the core reads once at the window's
// creation. From then on the core alone knows whether it runs; this only
// wakes the core when the core's last answer asks for it (folgen). The time
// it is woken at is the window's clock's, not this one's. Setting a property
// later asks the core (verlangt), as a control's change does.
class Zeitgeber : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft)
public:
    explicit Zeitgeber(QWidget* parent = nullptr);

    // The layout's values until the core has the timer; the core's after.
    int interval() const;
    void setInterval(int ms);
    bool laeuft() const;
    void setLaeuft(bool an);
    kwiek::Timerentwurf entwurf() const { return entwurf_; }
    void verbinden(const kwiek::Kern* kern) { kern_ = kern; }

    // Wakes as the core's plan says: at the screen's next frame, in some
    // milliseconds, or not at all.
    void folgen(const kwiek::Weckplan& plan);
    // One wake-up, now.
    void aufwachen();

    int weckabstand_ms() const { return wecker_.isActive() ? wecker_.interval() : 0; }
    static constexpr int verborgen_ms = kwiek::verborgen_ms;
    std::uint64_t weckrufe() const { return weckrufe_; }

signals:
    void geweckt();
    void verlangt(bool an);
    void intervallVerlangt(int ms);

private:
    QTimer wecker_;
    kwiek::Timerentwurf entwurf_;
    const kwiek::Kern* kern_ = nullptr;
    std::uint64_t weckrufe_ = 0;
};
