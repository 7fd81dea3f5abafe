#pragma once

#include <QWidget>

#include "bindung.h"
#include "kern.h"
#include "tabelle.h"
#include "ui_Kwiek1t.h"

class TKwiekform;

// The title window and the program's main window: the picture, the title, and
// "Start" and "Ende", bound to the core's table (bindung.h).
class Tkwiektitelform : public QWidget, public Ui::Tkwiektitelform, public Kwiekfenster {
    Q_OBJECT
public:
    Tkwiektitelform(kwiek::Kern& kern, kwiek::Sprache sprache, QWidget* parent = nullptr);

    kwiek::Fensterlage fensterlage() const override { return kwiek::Fensterlage::titel; }
    Bindung& bindung() override { return *bindung_; }

    // The simulation window that "Start" shows; it is created after this one.
    void setzeKwiekform(TKwiekform* kwiekform) { kwiekform_ = kwiekform; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void uebernehmen(const kwiek::Antwort& a);

    kwiek::Kern& kern_;
    Bindung* bindung_ = nullptr;
    TKwiekform* kwiekform_ = nullptr;
};
