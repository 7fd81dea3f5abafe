#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "bedienung.h"
#include "kern.h"

class QWidget;

// A window's widgets bound to the core's table, row by row, with no code of
// any one control: a check box's change, a scroll bar's move and a panel's
// click go to the core as the change or the press of that row's control
// (Kern::stellen, Kern::druecken), and the core's answer comes back to the
// widgets. A value the core has set is shown, never sent back. A row of the
// window that its stored layout lacks gets a widget of its kind, made here
// from the row, in the container the layout's other controls stand in.
class Bindung : public QObject {
    Q_OBJECT
public:
    using Uhr = std::function<std::optional<std::int64_t>()>;
    using Weiter = std::function<void(const kwiek::Antwort&)>;

    // uhr gives the time an event is told with; weiter shows the rest of an answer.
    Bindung(QWidget& fenster, kwiek::Fensterlage lage, kwiek::Kern& kern, kwiek::Sprache sprache, Uhr uhr, Weiter weiter);

    // The values of the window's controls as its layout stores them.
    kwiek::Bedienung aus_layout(kwiek::Bedienung b) const;
    // Shows every value of an answer that its widget does not show yet; the
    // window's uebernehmen calls it for every answer.
    void zeigen(const kwiek::Antwort& a);
    // Carries out what the core says a key means.
    void ausfuehren(const kwiek::Bedeutung& b);

private:
    QWidget* anlegen(int steuer);
    void binden(int steuer, QWidget* w);
    void melden(const kwiek::Antwort& a);

    QWidget& fenster_;
    kwiek::Fensterlage lage_;
    kwiek::Kern& kern_;
    kwiek::Sprache sprache_;
    Uhr uhr_;
    Weiter weiter_;
    std::array<QPointer<QWidget>, kwiek::steuer_zahl> widgets_{}; // by the table's numbers; null: not this window's
    bool zeigt_ = false; // showing the core's values: the widgets' signals are not the person's
};
