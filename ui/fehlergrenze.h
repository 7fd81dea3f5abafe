#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QWidget;

// Where a handler's error ends: the handler stops, the person is told once per
// kind of error in a box that does not block the timer, and everything goes on.
class Fehlergrenze {
public:
    explicit Fehlergrenze(QWidget* fenster) : fenster_(fenster) {}

    template <class F>
    void behandle(const char* handler, F&& f) {
        try {
            if (probe) probe(handler);
            f();
        } catch (const std::exception& e) {
            melde(handler, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            melde(handler, QStringLiteral("unknown error"));
        }
    }

    // Called at the start of every handler and at the check points inside
    // one; tests put a fault in here.
    std::function<void(const char* ort)> probe;
    void pruefpunkt(const char* ort) const {
        if (probe) probe(ort);
    }

    int fehler() const { return fehler_; }        // errors caught
    const QStringList& gemeldet() const { return gemeldet_; } // messages shown
    QMessageBox* box() const { return box_.data(); }

private:
    void melde(const char* handler, const QString& text);
    QWidget* fenster_;
    int fehler_ = 0;
    QStringList gemeldet_;
    QPointer<QMessageBox> box_;
};
