#pragma once

// What screen readers see of our own widgets: a panel used as a button is a
// push button named by its caption, whose press action clicks it and whose
// keys are its shortcuts; one that switches something on and off has a
// checked state too. The plot area is a picture, named and described by its
// layout; the control panel is a panel and the title window a frame; the
// simulation window is a dialog, modal while "Start" shows it. A child whose
// dynamic property "zugangVerborgen" is true is left out of its parent's
// children where the parent is our own (the title's shadow under the title).
// The program speaks German, and says so: the default locale is German.
// Installed once, by the first such widget.
void zugang_einrichten();
