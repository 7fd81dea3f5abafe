#pragma once

#include <QWidget>

#include "kern.h"
#include "ui_Kwiek1t.h"

class TKwiekform;

// The title window and the program's main window: the picture, the title, and
// "Start" and "Ende".
class Tkwiektitelform : public QWidget, public Ui::Tkwiektitelform {
    Q_OBJECT
public:
    explicit Tkwiektitelform(kwiek::Kern& kern, QWidget* parent = nullptr);

    // The simulation window that "Start" shows; it is created after this one.
    void setzeKwiekform(TKwiekform* kwiekform) { kwiekform_ = kwiekform; }

public slots:
    void Panel2Click();
    void Panel1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void uebernehmen(const kwiek::Antwort& a);

    kwiek::Kern& kern_;
    TKwiekform* kwiekform_ = nullptr;
};
