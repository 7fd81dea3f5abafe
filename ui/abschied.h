#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the message loop when the desktop asks the program to end (SIGTERM at
// logout or from a task manager, SIGINT from a terminal), as "Ende" does: the
// windows close and the program returns normally. The signal handler only
// writes a byte into a pipe; the loop reads it.
class Abschied : public QObject {
    Q_OBJECT
public:
    explicit Abschied(QObject* parent = nullptr);
    ~Abschied() override;

signals:
    void erbeten();

private:
    QSocketNotifier* melder_ = nullptr;
};
