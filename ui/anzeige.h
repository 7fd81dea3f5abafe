#pragma once

#include <QByteArray>

// Whether there is a screen to show the windows on, asked before Qt is:
// without one Qt's X11 platform ends the program with an abort. plattform is
// QT_QPA_PLATFORM (empty: Qt's own choice, X11 or a Wayland session), display
// and wayland DISPLAY and WAYLAND_DISPLAY. Only the X11 platform is judged
// here; any other one (offscreen, wayland, eglfs ...) is left to Qt.
bool anzeige_fehlt(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland);
bool anzeige_fehlt();

// Qt paints only on screens with at least 15 bits a pixel; on an 8-bit
// (palette) screen every picture fails.
constexpr int kleinste_farbtiefe = 15;
inline bool farbtiefe_reicht(int bits) { return bits >= kleinste_farbtiefe; }
