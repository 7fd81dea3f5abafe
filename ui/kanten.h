#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// A bevel of the given width along the inside of r: raised is light at the top
// and left, dark at the bottom and right; lowered the other way round. The two
// colours come from the palette of the window's layout.
inline void kante(QPainter& p, const QRect& r, int breite, bool erhaben, const QColor& hell, const QColor& dunkel) {
    const QColor& oben = erhaben ? hell : dunkel;
    const QColor& unten = erhaben ? dunkel : hell;
    for (int i = 0; i < breite; ++i) {
        const QRect k = r.adjusted(i, i, -i, -i);
        p.fillRect(k.left(), k.top(), k.width(), 1, oben);
        p.fillRect(k.left(), k.top(), 1, k.height(), oben);
        p.fillRect(k.left(), k.bottom(), k.width(), 1, unten);
        p.fillRect(k.right(), k.top(), 1, k.height(), unten);
    }
}
