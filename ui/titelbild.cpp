#include "titelbild.h"

#include "zugang.h"

Titelbild::Titelbild(QWidget* parent) : QLabel(parent) { zugang_einrichten(); }
