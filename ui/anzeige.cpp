/*
 * Decides before Qt starts whether the platform in QT_QPA_PLATFORM, or Qt's own choice when it is
 * empty, has a display that answers. The core anzeige_pruefen takes the three values and a
 * Nachfrage callback, so it can be driven without real displays. anzeige_fehlt passes a callback
 * that answers yes to every display. The overload without arguments reads the environment and
 * probes real sockets through x11_antwortet and wayland_antwortet, which only connect a Unix or
 * TCP stream socket within a time limit and close it.
 */
#include "anzeige.h"

#include <QList>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The name Qt's Wayland platform takes when WAYLAND_DISPLAY is not set.
const QByteArray wayland_vorgabe("wayland-0");

} // namespace

Anzeigebefund anzeige_pruefen(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland,
                              const Nachfrage& antwortet) {
    Anzeigebefund befund;
    // Each display is asked once at most, and only when a platform would use it.
    int x11 = -1, wl = -1;
    // x11 and wl are -1 until asked, then 0 or 1, so each display is added to stumm at most once.
    const auto x11_da = [&] {
        if (display.isEmpty()) return false;
        if (x11 < 0) {
            x11 = antwortet(Anzeigeart::x11, display);
            if (!x11) befund.stumm.append("DISPLAY=" + display);
        }
        return x11 == 1;
    };
    const auto wayland_da = [&](const QByteArray& name) {
        if (wl < 0) {
            wl = antwortet(Anzeigeart::wayland, name);
            if (!wl) befund.stumm.append("WAYLAND_DISPLAY=" + name);
        }
        return wl == 1;
    };
    // Both displays are asked even when Wayland answers; for example, a silent wayland-1 with a
    // working ":0" gives fehlt false and stumm "WAYLAND_DISPLAY=wayland-1".
    if (plattform.trimmed().isEmpty()) {
        const bool da_w = !wayland.isEmpty() && wayland_da(wayland);
        const bool da_x = x11_da();
        befund.fehlt = !da_w && !da_x;
        return befund;
    }
    // A list ("wayland;xcb") is tried in order: one that works is enough.
    befund.fehlt = true;
    for (const QByteArray& eintrag : plattform.split(';')) {
        // Options after a colon, as in "xcb:opt", are cut off, and empty entries from ";;" are
        // skipped.
        const QByteArray name = eintrag.split(':').front().trimmed();
        if (name.isEmpty()) continue;
        // Any other platform counts as present, so "offscreen" ends the loop with fehlt false; in
        // "wayland;xcb" a silent compositor falls through to xcb.
        const bool da = name == "xcb"                ? x11_da()
                        : name.startsWith("wayland") ? wayland_da(wayland.isEmpty() ? wayland_vorgabe : wayland)
                                                     : true;
        if (da) {
            befund.fehlt = false;
            break;
        }
    }
    return befund;
}

bool anzeige_fehlt(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland) {
    return anzeige_pruefen(plattform, display, wayland, [](Anzeigeart, const QByteArray&) { return true; }).fehlt;
}

namespace {

// A connection to a stream socket, waiting at most warte_ms for it.
bool verbindet(int familie, const sockaddr* adresse, socklen_t laenge, int warte_ms) {
    // Non-blocking, so connect returns EINPROGRESS, poll bounds the wait and SO_ERROR gives the
    // outcome.
    const int s = ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return false;
    bool ja = ::connect(s, adresse, laenge) == 0;
    if (!ja && errno == EINPROGRESS) {
        pollfd p{s, POLLOUT, 0};
        int fehler = 0;
        socklen_t l = sizeof fehler;
        ja = ::poll(&p, 1, warte_ms) == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &fehler, &l) == 0 && fehler == 0;
    }
    ::close(s);
    return ja;
}

bool unix_verbindet(const std::string& pfad, bool abstrakt) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // One byte stays zero at the end, and an abstract name needs one more for its leading zero.
    const std::size_t platz = sizeof a.sun_path - (abstrakt ? 1 : 0) - 1;
    if (pfad.empty() || pfad.size() > platz) return false;
    std::memcpy(a.sun_path + (abstrakt ? 1 : 0), pfad.data(), pfad.size());
    // The length counts only the bytes used, which matters for an abstract name since it has no
    // terminating zero; "/tmp/.X11-unix/X0" abstract gives offset plus 1 plus 17.
    const auto laenge = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (abstrakt ? 1 : 0) + pfad.size());
    return verbindet(AF_UNIX, reinterpret_cast<const sockaddr*>(&a), laenge, 1000);
}

bool tcp_verbindet(const std::string& rechner, int port) {
    addrinfo wunsch{};
    wunsch.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    // The port goes as a decimal string, e.g. "host:2" gives "6002".
    if (::getaddrinfo(rechner.c_str(), std::to_string(port).c_str(), &wunsch, &liste) != 0) return false;
    bool ja = false;
    // Each resolved address is tried in turn, with 1500 ms each, until one connects.
    for (const addrinfo* a = liste; a && !ja; a = a->ai_next) ja = verbindet(a->ai_family, a->ai_addr, a->ai_addrlen, 1500);
    ::freeaddrinfo(liste);
    return ja;
}

} // namespace

bool x11_antwortet(const QByteArray& display) {
    // A path (as some systems hand out) is the socket itself.
    if (display.startsWith('/')) return unix_verbindet(display.split(':').front().toStdString(), false);
    // The last colon separates host and number; ":1.0" gives an empty host and display 1,
    // "tcp/host:3" gives host "host" and port 6003.
    const qsizetype doppelpunkt = display.lastIndexOf(':');
    if (doppelpunkt < 0) return false;
    QByteArray rechner = display.left(doppelpunkt);
    if (const qsizetype schraeg = rechner.indexOf('/'); schraeg >= 0) rechner = rechner.mid(schraeg + 1); // "tcp/host"
    bool zahl = false;
    // A screen number after the dot plays no part.
    const int nummer = display.mid(doppelpunkt + 1).split('.').front().toInt(&zahl);
    if (!zahl || nummer < 0) return false;
    if (rechner.isEmpty() || rechner == "unix") {
        // Linux X servers listen on an abstract socket and on the file; either will do.
        const std::string pfad = "/tmp/.X11-unix/X" + std::to_string(nummer);
        return unix_verbindet(pfad, true) || unix_verbindet(pfad, false);
    }
    return tcp_verbindet(rechner.toStdString(), 6000 + nummer);
}

bool wayland_antwortet(const QByteArray& name, const QByteArray& laufzeit) {
    if (name.startsWith('/')) return unix_verbindet(name.toStdString(), false);
    if (laufzeit.isEmpty()) return false; // the compositor's socket is found nowhere else
    return unix_verbindet((laufzeit + '/' + name).toStdString(), false);
}

Anzeigebefund anzeige_pruefen() {
    const auto wert = [](const char* name) { return QByteArray(std::getenv(name)); };
    const QByteArray laufzeit = wert("XDG_RUNTIME_DIR");
    // A compositor that started the program may hand it a connected socket instead of a name.
    const bool uebergeben = !wert("WAYLAND_SOCKET").isEmpty();
    return anzeige_pruefen(wert("QT_QPA_PLATFORM"), wert("DISPLAY"), wert("WAYLAND_DISPLAY"),
                           [&](Anzeigeart art, const QByteArray& name) {
                               if (art == Anzeigeart::x11) return x11_antwortet(name);
                               return uebergeben || wayland_antwortet(name, laufzeit);
                           });
}
