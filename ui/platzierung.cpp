#include "platzierung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect platzieren(const QRect& rahmen, const QRect& verfuegbar) {
    if (verfuegbar.isEmpty() || verfuegbar.contains(rahmen)) return rahmen;
    const int breite = std::min(rahmen.width(), verfuegbar.width());
    const int hoehe = std::min(rahmen.height(), verfuegbar.height());
    const int x = std::clamp(rahmen.x(), verfuegbar.left(), verfuegbar.right() + 1 - breite);
    const int y = std::clamp(rahmen.y(), verfuegbar.top(), verfuegbar.bottom() + 1 - hoehe);
    return {x, y, breite, hoehe};
}

void platzieren(QWidget& fenster, QPoint lage, const QRect& verfuegbar, const QMargins& rand) {
    const QRect rahmen(lage, fenster.size().grownBy(rand));
    const QRect ziel = platzieren(rahmen, verfuegbar);
    if (ziel.size() != rahmen.size()) fenster.resize(ziel.size().shrunkBy(rand));
    fenster.move(ziel.topLeft());
}

void platzieren(QWidget& fenster, QPoint lage) {
    const QScreen* schirm = QGuiApplication::screenAt(lage);
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    if (!schirm) return fenster.move(lage);
    const QMargins rand = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? entwurfsrahmen
                              : QMargins(fenster.geometry().left() - fenster.frameGeometry().left(),
                                         fenster.geometry().top() - fenster.frameGeometry().top(),
                                         fenster.frameGeometry().right() - fenster.geometry().right(),
                                         fenster.frameGeometry().bottom() - fenster.geometry().bottom());
    platzieren(fenster, lage, schirm->availableGeometry(), rand);
}
