#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

#include "fehlergrenze.h"
#include "leinwand.h"
#include "schwarm.h"
#include "ui_Kwiek1.h"
#include "zeichnen.h"
#include "zufall.h"
#include "zustand.h"

// The simulation window: the plot on the left, the control panel on the right,
// and a 2 ms timer that moves, lets interact and redraws the swarm. Its
// controls come from its stored layout; the handlers read them and call the
// model and the plot with plain values.
class TKwiekform : public QDialog, public Ui::TKwiekform {
    Q_OBJECT
public:
    using Uhr = std::function<std::uint32_t()>;
    TKwiekform(kwiek::Zustand& zustand, kwiek::Zufall& zufall, Uhr uhr = [] { return kwiek::tageszeit_ms(); },
               QWidget* parent = nullptr);

    kwiek::Leinwand& leinwand() { return leinwand_; }
    Fehlergrenze& fehlergrenze() { return grenze_; }
    std::uint64_t ticks() const { return ticks_; }

public slots:
    void vektorenzeichnen();
    void FormActivate();
    void Timer1Timer();
    void Panel2Click();
    void BeendenClick();
    void interaktionberechnen();
    void generatorpanelClick();
    void zeichenpanelClick();
    void schwarmmitte();
    void FormCreate();
    void schwarmboxClick();
    void dt_scrollChange();

protected:
    void showEvent(QShowEvent* e) override;
    // Only "Zurück" and the window's close command leave the window; Esc does not.
    void keyPressEvent(QKeyEvent* e) override;

private:
    kwiek::Regler regler() const;
    void zeichnen();
    void fensterreset();
    void generieren();

    kwiek::Zustand& z_;
    kwiek::Zufall& zufall_;
    Uhr uhr_;
    kwiek::Leinwand leinwand_;
    kwiek::Plot plot_;
    Fehlergrenze grenze_;
    std::uint64_t ticks_ = 0;
};
