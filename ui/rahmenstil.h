#pragma once

class QWidget;

// The check boxes and scroll bars of a window drawn as the desktop's style
// draws them, with the edges that tell a control and its state in the
// window's text colour: a check box's box, a scroll bar's outline and its
// slider's. The styles' own grey edges stand out from the window's face by
// less than the 3 : 1 that such an edge needs to be seen, under any colour
// scheme, since the windows keep their own.
void rahmen_geben(QWidget& fenster);
