/*
 * Turns only the fullscreen flag on or off, so a maximised window comes back maximised.
 */
#include "vollbild.h"

#include <QWidget>

void vollbild(QWidget& fenster, bool an) {
    if (fenster.isFullScreen() == an) return;
    const Qt::WindowStates zustand = fenster.windowState();
    // Going fullscreen also drops the minimised flag.
    fenster.setWindowState(an ? (zustand & ~Qt::WindowMinimized) | Qt::WindowFullScreen : zustand & ~Qt::WindowFullScreen);
    if (!fenster.isVisible()) fenster.show();
}
