#pragma once

#include <QTimer>
#include <QWidget>

// The window's timer as an item of its layout: interval and running state are
// set there, and its tick is wired there. It is never seen.
class Zeitgeber : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft)
public:
    explicit Zeitgeber(QWidget* parent = nullptr);

    int interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    bool laeuft() const { return timer_.isActive(); }
    void setLaeuft(bool an);

signals:
    void OnTimer();

private:
    QTimer timer_;
};
