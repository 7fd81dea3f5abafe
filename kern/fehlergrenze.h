#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace kwiek {

// What a report says of an error that brings no text of its own (anything thrown
// that is no std::exception): a sign, not words, since the core speaks no
// language; each front end says it in its own (ohne_text tells such a report).
inline constexpr char fehler_ohne_text[] = "?";

// Where a handler's error ends: the handler stops, the person is told once per
// kind of error, and everything goes on. How the report is shown is the front
// end's (zeigen); whether it can be shown now too (frei: no report still up).
class Fehlergrenze {
public:
    virtual ~Fehlergrenze() = default;

    // Runs f as the handler of that name; false when it ended in an error.
    template <class F>
    bool behandle(const char* handler, F&& f) {
        try {
            if (probe) probe(handler);
            f();
            return true;
        } catch (const std::exception& e) {
            melde(handler, e.what());
        } catch (...) {
            melde(handler, fehler_ohne_text);
        }
        return false;
    }

    // Called at the start of every handler and at the check points inside
    // one; tests put a fault in here. Not const: the probe may do anything.
    std::function<void(const char* ort)> probe;
    void pruefpunkt(const char* ort) {
        if (probe) probe(ort);
    }
    // Whether a report is up now: it takes the keys while it is.
    bool meldung_offen() const { return !frei(); }

    // Whether a report ("handler: text") is of an error without text of its own.
    static bool ohne_text(const std::string& meldung) {
        const std::string ende = std::string(": ") + fehler_ohne_text;
        return meldung.size() >= ende.size() && meldung.compare(meldung.size() - ende.size(), ende.size(), ende) == 0;
    }
    // Such a report without its sign ("handler: "), for the front end's own words.
    static std::string vor_dem_zeichen(const std::string& meldung) {
        return meldung.substr(0, meldung.size() - (sizeof fehler_ohne_text - 1));
    }

    int fehler() const { return fehler_; }                            // errors caught
    const std::vector<std::string>& gemeldet() const { return gemeldet_; } // reports shown

protected:
    virtual bool frei() const { return true; }
    virtual void zeigen(const std::string& meldung) { (void)meldung; }

private:
    void melde(const char* handler, const std::string& text) {
        ++fehler_;
        const std::string meldung = std::string(handler) + ": " + text;
        // A fault that repeats at every tick is told once; while a report is up no second one comes.
        if (std::find(gemeldet_.begin(), gemeldet_.end(), meldung) != gemeldet_.end() || !frei()) return;
        gemeldet_.push_back(meldung);
        zeigen(meldung);
    }

    int fehler_ = 0;
    std::vector<std::string> gemeldet_;
};

} // namespace kwiek
