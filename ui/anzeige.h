#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

// Whether there is a screen to show the windows on, asked before Qt is:
// without one, or with one that is named but does not answer, Qt's X11 and
// Wayland platforms end the program with an abort. plattform is
// QT_QPA_PLATFORM (empty: Qt's own choice, X11 or a Wayland session), display
// and wayland DISPLAY and WAYLAND_DISPLAY. Only the X11 and Wayland platforms
// are judged here; any other one (offscreen, eglfs ...) is left to Qt.
enum class Anzeigeart { x11, wayland };
// Whether the display of that kind and name takes a connection.
using Nachfrage = std::function<bool(Anzeigeart art, const QByteArray& name)>;

struct Anzeigebefund {
    bool fehlt = false;
    QByteArrayList stumm; // the named displays that did not answer, as "DISPLAY=:99"
};

Anzeigebefund anzeige_pruefen(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland,
                              const Nachfrage& antwortet);
// Every named display answers: whether one is named that the platform can use.
bool anzeige_fehlt(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland);
// From the environment, asking the displays themselves.
Anzeigebefund anzeige_pruefen();

// Whether an X server takes a connection for DISPLAY ("[host]:n[.s]", a local
// one by its socket, a remote one by TCP, with a short wait), and a Wayland
// compositor for WAYLAND_DISPLAY (a socket name in laufzeit, XDG_RUNTIME_DIR,
// or an absolute path). Connecting and closing again is all they are asked.
bool x11_antwortet(const QByteArray& display);
bool wayland_antwortet(const QByteArray& name, const QByteArray& laufzeit);

// Qt paints only on screens with at least 15 bits a pixel; on an 8-bit
// (palette) screen every picture fails.
constexpr int kleinste_farbtiefe = 15;
inline bool farbtiefe_reicht(int bits) { return bits >= kleinste_farbtiefe; }
