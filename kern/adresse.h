#pragma once

// The page's address holds the setup: its fragment carries the value of every
// check box and scroll bar of the simulation window and whether "Stop" is
// down, by short names that stay as they are ("#netz=1&v=30&stop=1"). Read
// once as the page opens, set at the first "Start" as a person would set them,
// and written anew as the values change. What of a fragment is not understood
// is named, with why, in the page's language; the rest holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ereignis.h"
#include "steuerung.h"
#include "worte.h"

namespace kwiek {

class Kern;

// A control's name in the address, by its object name in the table (all of
// the simulation window). The order here is nothing: the table's order is.
struct Adressname {
    const char* steuer; // the table's object name
    const char* name;   // in the address
};
inline constexpr std::array<Adressname, 8> adressnamen{{
    {"CheckBox1", "netz"},
    {"schwarmbox", "schwarm"},
    {"v_scroll", "v"},
    {"s_scroll", "s"},
    {"dt_scroll", "dt"},
    {"interaktion", "interaktion"},
    {"reflexionsbox", "reflexion"},
    {"Panel2", "stop"},
}};

// A longer fragment (without its '#', as the page hands it in, where the
// browser has percent-encoded all but ASCII) is not read at all: a good one
// is under a tenth of it.
inline constexpr std::size_t adresse_hoechstens = 1024;
// How many parts not understood the line names; the rest it counts.
inline constexpr std::size_t adressfehler_genannt = 3;
// How much of a part the line shows; a longer one ends in "...".
inline constexpr std::size_t adressteil_gezeigt = 40;

// A control's name in the address, nullptr for a control it does not carry.
const char* adressname(int steuer);
// The control of a name in the address, -1 for none.
int adresssteuer(std::string_view name);
// The values a control takes in the address: a check box 0 or 1, a scroll
// bar its range, "Stop" 1 while it is down.
struct Adressbereich {
    int min = 0, max = 0;
};
Adressbereich adressbereich(int steuer);

// Why a part of a fragment was not understood.
enum class Adressgrund : std::uint8_t {
    unbekannt,      // no control has that name
    ohne_wert,      // a name without '='
    keine_zahl,     // the value is not a whole number in decimal digits
    ausser_bereich, // a number the control cannot take
    doppelt,        // the name came before: the first holds
    kodierung,      // a '%' not followed by two hexadecimal digits
    zeichen,        // decoded, not UTF-8, or a control character (%00 among them)
    zu_lang,        // the whole fragment is longer than adresse_hoechstens: nothing read
};

struct Adressfehler {
    Adressgrund grund = Adressgrund::unbekannt;
    std::string teil;    // the part as the line shows it (see adressteil_zeigen)
    int min = 0, max = 0; // the range, for ausser_bereich
    friend bool operator==(const Adressfehler&, const Adressfehler&) = default;
};

struct Adresswert {
    int steuer = -1; // the control's number in the table
    int wert = 0;
    friend bool operator==(const Adresswert&, const Adresswert&) = default;
};

struct Adresslesung {
    std::vector<Adresswert> werte;   // what was understood, in the order of the fragment
    std::vector<Adressfehler> fehler; // what was not, in the order of the fragment
};

// A fragment read: parts split at '&' (empty ones are nothing), each a name,
// '=' and a value, both percent-decoded; names as they stand (lower case).
// A leading '#' is allowed.
Adresslesung adresse_lesen(std::string_view fragment);

// A part as the line shows it: every byte that is not printable ASCII as %XX,
// so that nothing of it can be taken for more than text; cut after
// adressteil_gezeigt characters.
std::string adressteil_zeigen(std::string_view teil);

// The line that says what was not understood and why, in language s; empty
// where all was understood.
std::string adressmeldung(const std::vector<Adressfehler>& fehler, Sprache s);

// The fragment (without '#') of the values now, every control of the address
// in the table's order.
std::string adresse_schreiben(const Kern& k);

// One change as a person makes it: the event of the control's row with its value.
struct Adressschritt {
    Ereignis ereignis = Ereignis::neuzeichnen;
    int wert = 0;
    friend bool operator==(const Adressschritt&, const Adressschritt&) = default;
};
// The changes that set the values understood where they differ from the
// core's now: the check boxes and scroll bars in the table's order, then a
// press of "Stop" where it is to be down and is not, or the other way round.
std::vector<Adressschritt> adressschritte(const Adresslesung& l, const Kern& k);

// The address over one visit of the page: read as the page opens, set at the
// first "Start" after that (a later "Start" finds the window as it was left,
// unless the fragment changed meanwhile),
// written anew where the values differ from those the address stands for.
// The line stands until the address is written anew or the person closes it.
class Adressverlauf {
public:
    // The page opens with this fragment; the line is said in s.
    void oeffnen(std::string_view fragment, Sprache s);
    // "Start" showed the simulation window: at the first, the changes to
    // make, in order; then none.
    std::vector<Adressschritt> beim_start(const Kern& k);
    // The fragment changed while the page is open (a link to the open page
    // followed, the address bar edited): read as at the opening, its changes
    // at once where the simulation window shows, else at the next "Start";
    // none after "Ende".
    std::vector<Adressschritt> wechseln(std::string_view fragment, Sprache s, const Kern& k);
    // After what the core answered: the fragment to write, where the values
    // now differ from those the address stands for; nothing before the first
    // "Start" (the address stays as it was opened) or after "Ende".
    std::optional<std::string> schreiben(const Kern& k);
    // The line now: empty once all was understood, after the address was
    // written anew, or after the person closed it.
    const std::string& meldung() const { return meldung_; }
    void meldung_schliessen() { meldung_.clear(); }
    const Adresslesung& lesung() const { return lesung_; }

private:
    Adresslesung lesung_;
    std::string meldung_;
    bool gestartet_ = false;
    std::string stand_; // the values the address stands for, as written
    // The core's values when the address last matched stand_: while they stay
    // (every tick), the address is not written out again to be compared.
    std::optional<std::array<int, steuer_zahl>> geprueft_;
};

} // namespace kwiek
