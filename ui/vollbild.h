#pragma once

class QWidget;

// A window to fullscreen and back. Back, it is as it was before: maximised
// if it was, else at its size and place.
void vollbild(QWidget& fenster, bool an);
