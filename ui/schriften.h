#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

#include <algorithm>

#include "aufzeichnung.h"

// Where the bitmap face "System" is missing, a bold sans of narrow metrics
// stands in for it, so that the captions fit their controls as designed (the
// layouts ask for it bold) and the plot's texts in it look like them.
inline const QString systemersatz = QStringLiteral("Liberation Sans");

inline void schriften_einrichten() { QFont::insertSubstitution(QStringLiteral("System"), systemersatz); }

// The Qt font of a plot text: its face at its height in pixels, unsmoothed.
inline QFont qt_schrift(const kwiek::Schrift& s) {
    QFont f(QString::fromStdString(s.name));
    f.setPixelSize(std::max(1, s.pixel));
    f.setStyleStrategy(QFont::NoAntialias);
    if (s.name == "System") {
        f.setStyleHint(QFont::SansSerif, QFont::NoAntialias); // a hint alone would drop the strategy
        if (QFontInfo(f).family() != QStringLiteral("System")) {
            f.setFamily(systemersatz);
            f.setBold(true);
        }
    }
    return f;
}
