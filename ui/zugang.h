#pragma once

// What screen readers see of our own widgets: a panel used as a button is a
// push button named by its caption, whose press action clicks it; the plot
// area is a picture, named and described by its layout; the control panel is
// a panel and the title window a frame. Installed once, by the first such widget.
void zugang_einrichten();
