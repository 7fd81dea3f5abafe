/*
 * Turns SIGTERM and SIGINT into the Qt signal erbeten through one pipe shared by every instance:
 * the handler writes a byte, and a notifier on the read end empties the pipe and emits.
 */
#include "abschied.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int rohr[2] = {-1, -1};

extern "C" void bei_signal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(rohr[1], &c, 1); // async-signal-safe; a full pipe already says enough
}

} // namespace

Abschied::Abschied(QObject* parent) : QObject(parent) {
    // The pipe is made only once; if pipe2 fails, no handler is installed and melder_ stays null.
    if (rohr[0] < 0 && ::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
    melder_ = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, [this] {
        char puffer[16];
        while (::read(rohr[0], puffer, sizeof puffer) > 0) {
        }
        emit erbeten();
    });
    struct sigaction sa {};
    sa.sa_handler = bei_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

Abschied::~Abschied() {
    if (!melder_) return;
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}
