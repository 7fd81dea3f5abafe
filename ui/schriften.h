#pragma once

#include <QFont>

// Where the bitmap face "System" is missing, a bold sans of narrow metrics
// stands in for it, so that the captions fit their controls as designed.
inline void schriften_einrichten() {
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
}
