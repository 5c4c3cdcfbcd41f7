#pragma once

#include "support/Harness.h"

namespace tour {

/// One picture of the tour. `visit` gets a freshly launched application and leaves the screen as it should be shown.
struct Stop {
    std::string name;
    std::function<void(Harness&)> visit;
};

/// Each file in stops/ adds its area's table to the tour by defining one of these.
struct Stops {
    Stops(std::initializer_list<Stop> stops) { all().insert(all().end(), stops); }

    static std::vector<Stop>& all() {
        static std::vector<Stop> stops;
        return stops;
    }
};

} // namespace tour
