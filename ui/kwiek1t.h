#pragma once

#include <QWidget>

#include "fehlergrenze.h"
#include "ui_Kwiek1t.h"

class TKwiekform;

// The title window and the program's main window: the picture, the title, and
// "Start" and "Ende".
class Tkwiektitelform : public QWidget, public Ui::Tkwiektitelform {
    Q_OBJECT
public:
    explicit Tkwiektitelform(QWidget* parent = nullptr);

    // The simulation window that "Start" shows; it is created after this one.
    void setzeKwiekform(TKwiekform* kwiekform) { kwiekform_ = kwiekform; }
    Fehlergrenze& fehlergrenze() { return grenze_; }

public slots:
    void Panel2Click();
    void Panel1Click();

private:
    TKwiekform* kwiekform_ = nullptr;
    Fehlergrenze grenze_;
};
