#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes on a screen whose free area is verfuegbar, as
// the core's kwiek::platzieren() says.
QRect platzieren(const QRect& rahmen, const QRect& verfuegbar);

// The frame of the layouts: outer 808 x 612 around a client area of 800 x 585.
inline constexpr QMargins entwurfsrahmen{4, 23, 4, 4};

// Puts a top-level window whose frame's designed top-left corner is lage onto
// the free area of the screen there, moving and shrinking its client area as
// platzieren() says. rand is the frame around the client area.
void platzieren(QWidget& fenster, QPoint lage, const QRect& verfuegbar, const QMargins& rand);
// The same on the screen at lage. Under X11 the window manager draws the frame
// only once the window is shown, so the designed frame stands in for it; other
// platforms know theirs (the offscreen one none before showing).
void platzieren(QWidget& fenster, QPoint lage);
