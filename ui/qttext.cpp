/*
 * Gives the core Qt's text metrics and glyph coverage. messen takes the advance and line height
 * from QFontMetrics. deckung draws the text at the ascent's baseline into a scratch image and
 * reads one coverage byte per pixel.
 */
#include "qttext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "schriften.h"

kwiek::Textmass QtTextquelle::messen(const std::string& text, const kwiek::Schrift& s) {
    const QFontMetrics fm(qt_schrift(s));
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

std::vector<std::uint8_t> QtTextquelle::deckung(const std::string& text, const kwiek::Schrift& s, double skala,
                                                int breite, int hoehe) {
    // A negative width or height counts as zero, so an empty area returns an empty vector and no
    // image is made.
    std::vector<std::uint8_t> d(static_cast<std::size_t>(std::max(0, breite)) * static_cast<std::size_t>(std::max(0, hoehe)));
    if (d.empty()) return d;
    // White glyphs on black: any channel is the coverage.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.setDevicePixelRatio(skala);
    bild.fill(Qt::black);
    const QFont f = qt_schrift(s);
    {
        QPainter p(&bild);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(0, QFontMetrics(f).ascent(), QString::fromStdString(text));
    }
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
        // The bytes are stored row by row, breite per row: with breite 10, the pixel at x 3, y 2
        // goes to index 23.
        for (int x = 0; x < breite; ++x) d[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((zeile[x] >> 8) & 0xFFu);
    }
    return d;
}
