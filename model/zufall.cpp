/*
 * Turns a clock reading into milliseconds since UTC midnight; the overload with no argument reads
 * the system clock now.
 */
#include "zufall.h"

namespace kwiek {

std::uint32_t tageszeit_ms(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto seit_epoche = duration_cast<milliseconds>(t.time_since_epoch());
    // The remainder of a negative duration is negative, hence the correction below.
    auto im_tag = seit_epoche % days(1);
    if (im_tag < milliseconds(0)) im_tag += days(1); // before 1970
    return static_cast<std::uint32_t>(im_tag.count());
}

std::uint32_t tageszeit_ms() { return tageszeit_ms(std::chrono::system_clock::now()); }

} // namespace kwiek
