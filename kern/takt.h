#pragma once

#include <chrono>
#include <cstdint>

// The ticks a fixed interval owes: one for every interval that has passed on a
// monotonic clock since it was switched on. A wake-up runs what is due, at most
// a bounded number; time owed beyond that is dropped, so that a machine that
// slept or a loop held up for seconds never freezes the program while it
// catches up.
namespace kwiek {

// Nanoseconds on the steady clock: never going back.
inline std::int64_t monoton_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class Takt {
public:
    static constexpr int hoechstens = 50; // ticks per wake-up

    explicit Takt(std::int64_t intervall_ns = 2'000'000) : intervall_ns_(intervall_ns > 0 ? intervall_ns : 1) {}

    std::int64_t intervall_ns() const { return intervall_ns_; }
    void setzeIntervall(std::int64_t ns, std::int64_t jetzt_ns) {
        intervall_ns_ = ns > 0 ? ns : 1;
        starte(jetzt_ns);
    }

    // Counts afresh from now: nothing is owed yet.
    void starte(std::int64_t jetzt_ns) {
        beginn_ns_ = jetzt_ns;
        gezaehlt_ = 0;
    }

    // The ticks due at jetzt_ns, which count as run once returned.
    int faellig(std::int64_t jetzt_ns) {
        if (jetzt_ns < beginn_ns_) return 0; // a clock that went back owes nothing
        const std::int64_t soll = (jetzt_ns - beginn_ns_) / intervall_ns_;
        std::int64_t offen = soll - gezaehlt_;
        if (offen <= 0) return 0;
        if (offen > hoechstens) {
            verworfen_ += offen - hoechstens;
            offen = hoechstens;
        }
        gezaehlt_ = soll;
        return static_cast<int>(offen);
    }

    std::int64_t verworfen() const { return verworfen_; } // ticks dropped so far

private:
    std::int64_t intervall_ns_;
    std::int64_t beginn_ns_ = 0;
    std::int64_t gezaehlt_ = 0; // intervals since beginn_ns_ that are run or dropped
    std::int64_t verworfen_ = 0;
};

} // namespace kwiek
