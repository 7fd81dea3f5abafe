/*
 * Puts a top-level window onto a screen's free area. The frame rectangle is converted to the
 * core's Feld and fitted by kwiek::einpassen. The fitted frame then moves the window, and it
 * shrinks the client area by the frame margins when the size changed.
 */
#include "platzierung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "lage.h"

namespace {

kwiek::Feld feld(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

QRect platzieren(const QRect& rahmen, const QRect& verfuegbar) {
    // The frame the window system draws and the person sizes: where the core places it.
    const kwiek::Feld z = kwiek::einpassen(feld(rahmen), feld(verfuegbar)).rahmen;
    return {z.x, z.y, z.breite, z.hoehe};
}

void platzieren(QWidget& fenster, QPoint lage, const QRect& verfuegbar, const QMargins& rand) {
    const QRect rahmen(lage, fenster.size().grownBy(rand));
    const QRect ziel = platzieren(rahmen, verfuegbar);
    // The size is set only when fitting changed it. The margins come off because resize takes the
    // client size, not the frame's.
    if (ziel.size() != rahmen.size()) fenster.resize(ziel.size().shrunkBy(rand));
    fenster.move(ziel.topLeft());
}

void platzieren(QWidget& fenster, QPoint lage) {
    const QScreen* schirm = QGuiApplication::screenAt(lage);
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    // With no screen known at all, the window is only moved to lage.
    if (!schirm) return fenster.move(lage);
    // Under xcb the designed frame is taken. Elsewhere each margin is the distance between the
    // client geometry and the frame geometry on that side.
    const QMargins rand = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? entwurfsrahmen
                              : QMargins(fenster.geometry().left() - fenster.frameGeometry().left(),
                                         fenster.geometry().top() - fenster.frameGeometry().top(),
                                         fenster.frameGeometry().right() - fenster.geometry().right(),
                                         fenster.frameGeometry().bottom() - fenster.geometry().bottom());
    platzieren(fenster, lage, schirm->availableGeometry(), rand);
}
