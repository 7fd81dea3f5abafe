#pragma once

#include <QByteArray>

// Qt's painter does not scale below a device pixel ratio of 1: on such a
// screen every control paints at full size into a picture of half the size
// (at 0.5), and the panels go black, the captions are lost and the title is
// cut. So a scale factor below 1, asked for by QT_SCALE_FACTOR or by
// QT_SCREEN_SCALE_FACTORS ("0.5", "0.5;2" or "HDMI-1=0.5;DP-1=2"), is taken
// as 1; every other factor stays as it is.
QByteArray faktoren_ab_eins(const QByteArray& faktoren);
// Applies that to the environment; before the QApplication.
void massstab_begrenzen();
