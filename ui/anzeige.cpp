#include "anzeige.h"

#include <QList>

#include <cstdlib>

bool anzeige_fehlt(const QByteArray& plattform, const QByteArray& display, const QByteArray& wayland) {
    if (plattform.trimmed().isEmpty()) return display.isEmpty() && wayland.isEmpty();
    // A list ("wayland;xcb") is tried in order: one that might work is enough.
    for (const QByteArray& eintrag : plattform.split(';')) {
        const QByteArray name = eintrag.split(':').front().trimmed();
        if (name.isEmpty()) continue;
        if (name != "xcb" || !display.isEmpty()) return false;
    }
    return true;
}

bool anzeige_fehlt() {
    const auto wert = [](const char* name) { return QByteArray(std::getenv(name)); };
    return anzeige_fehlt(wert("QT_QPA_PLATFORM"), wert("DISPLAY"), wert("WAYLAND_DISPLAY"));
}
