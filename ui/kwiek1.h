#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

#include "bindung.h"
#include "fehlerbox.h"
#include "kern.h"
#include "lage.h"
#include "tabelle.h"
#include "ui_Kwiek1.h"

class Bildablage;

// The simulation window: the plot on the left, the control panel on the right,
// and a 2 ms timer. Its controls come from its stored layout and are bound to
// the core's table (bindung.h); the window shows what the core answers, and
// the core places the plot, the panel and the panel's controls.
class TKwiekform : public QDialog, public Ui::TKwiekform, public Kwiekfenster {
    Q_OBJECT
public:
    // The monotonic clock every event is timed by, in nanoseconds, never going back.
    using Uhr = std::function<std::int64_t()>;

    TKwiekform(kwiek::Kern& kern, Fehlerbox& grenze, kwiek::Sprache sprache, Uhr uhr = kwiek::monoton_ns,
               QWidget* parent = nullptr);

    kwiek::Fensterlage fensterlage() const override { return kwiek::Fensterlage::simulation; }
    Bindung& bindung() override { return *bindung_; }

    kwiek::Kern& kern() { return kern_; }
    kwiek::Leinwand& leinwand() { return kern_.leinwand(); }
    Fehlerbox& fehlergrenze() { return grenze_; }

    // Shows what an event changed: the controls' values, the picture, the timer, the window.
    // geweckt: the answer of a wake-up, which changed nothing but by time.
    void uebernehmen(const kwiek::Antwort& a, bool geweckt = false);
    // The timer on or off, as the core does it for "Stop".
    void schalten(bool an);
    // What the core needs of the fonts to place the controls.
    kwiek::Schriftmasse masse() const;
    Bildablage& bildablage() { return *bildablage_; }
    // A key's meaning: the window's own (fullscreen, the plot's picture or its menu), else its controls'.
    void ausfuehren(const kwiek::Bedeutung& b) override;

public slots:
    void Timer1Wecken();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    kwiek::Bedienung aus_layout() const;
    void anordnen();

    kwiek::Kern& kern_;
    Fehlerbox& grenze_;
    Uhr uhr_;
    Bindung* bindung_ = nullptr;
    Bildablage* bildablage_ = nullptr;
    kwiek::Sprache sprache_;
    kwiek::Beschreiber beschreiber_; // the plot's description, made anew only when it changes
};
