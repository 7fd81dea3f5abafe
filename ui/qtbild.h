#pragma once

#include <QImage>

#include "aufzeichnung.h"
#include "bild.h"
#include "qttext.h"
#include "rasterer.h"
#include "textzellen.h"

// The plot's picture as a QImage that shares its pixels: valid while bild
// keeps its size and is not destroyed.
inline QImage qt_bild(const kwiek::Bild& bild) {
    QImage q(reinterpret_cast<const uchar*>(bild.pixel.data()), bild.breite, bild.hoehe,
             static_cast<qsizetype>(bild.breite) * 4, QImage::Format_RGB32);
    q.setDevicePixelRatio(bild.skala);
    return q;
}

// The whole picture of a record with Qt's glyphs, made afresh, in a QImage of
// its own: what the tests hold the pictures shown against.
inline QImage ganzes_bild(const kwiek::Aufzeichnung& a, double skala = 1.0) {
    QtTextquelle quelle;
    kwiek::Textzellen zellen(quelle);
    kwiek::Bild bild;
    kwiek::rastern(a, zellen, bild, skala);
    return qt_bild(bild).copy();
}
