#pragma once

#include <QDialog>

#include <cstdint>

#include "fehlerbox.h"
#include "kern.h"
#include "lage.h"
#include "ui_Kwiek1.h"

class Bildablage;
class Tastatur;

// The simulation window: the plot on the left, the control panel on the right,
// and a 2 ms timer. Its controls come from its stored layout; every handler
// hands its event to the program's core and shows what the core answers; the
// core places the plot, the panel and the panel's controls.
class TKwiekform : public QDialog, public Ui::TKwiekform {
    Q_OBJECT
public:
    TKwiekform(kwiek::Kern& kern, Fehlerbox& grenze, QWidget* parent = nullptr);

    kwiek::Kern& kern() { return kern_; }
    kwiek::Leinwand& leinwand() { return kern_.leinwand(); }
    Fehlerbox& fehlergrenze() { return grenze_; }
    std::uint64_t ticks() const { return kern_.ticks(); }

    // Shows what an event changed: the picture, the timer, the window.
    void uebernehmen(const kwiek::Antwort& a);
    // The timer on or off, as the core does it for "Stop".
    void schalten(bool an);
    // What the core needs of the fonts to place the controls.
    kwiek::Schriftmasse masse() const;
    Bildablage& bildablage() { return *bildablage_; }
    // A key's meaning for the window itself: fullscreen, the plot's picture or its menu.
    void fenstersache(const kwiek::Bedeutung& b);

public slots:
    void vektorenzeichnen();
    void FormActivate();
    void Timer1Timer();
    void Panel2Click();
    void BeendenClick();
    void generatorpanelClick();
    void zeichenpanelClick();
    void schwarmmitte();
    void schwarmboxClick();
    void dt_scrollChange();
    void Timer1Wecken();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The event a control's signal stands for, with the control's new state.
    void melden(kwiek::Ereignis e, int wert = 0);
    void melden_von(QObject* quelle, kwiek::Ereignis allein);
    kwiek::Bedienung aus_layout() const;
    void anordnen();

    kwiek::Kern& kern_;
    Fehlerbox& grenze_;
    Tastatur* tastatur_ = nullptr;
    Bildablage* bildablage_ = nullptr;
};
