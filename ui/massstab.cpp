/*
 * Raises any scale factor below 1 to 1 in the environment variables Qt reads them from. Screen
 * names and text that is not a number are kept as they stand.
 */
#include "massstab.h"

#include <QList>
#include <QtGlobal>

namespace {

QByteArray faktor_ab_eins(const QByteArray& faktor) {
    bool zahl = false;
    const double f = faktor.trimmed().toDouble(&zahl);
    return zahl && f < 1.0 ? QByteArray("1") : faktor;
}

} // namespace

QByteArray faktoren_ab_eins(const QByteArray& faktoren) {
    QList<QByteArray> teile = faktoren.split(';');
    for (QByteArray& teil : teile) {
        const qsizetype gleich = teil.indexOf('=');
        // A named part keeps everything up to and including the '=', so "HDMI-1=0.5;DP-1=2"
        // becomes "HDMI-1=1;DP-1=2".
        teil = gleich < 0 ? faktor_ab_eins(teil) : teil.left(gleich + 1) + faktor_ab_eins(teil.mid(gleich + 1));
    }
    return teile.join(';');
}

void massstab_begrenzen() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name)) qputenv(name, faktoren_ab_eins(qgetenv(name)));
}
