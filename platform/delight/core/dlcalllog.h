#pragma once

#include "dlrequest.h"

#include <vector>

// Records every Ri call with its arguments, in order, while enabled; tests
// compare render streams against it. Off by default; thread-safe.
class DlCallLog {
public:
    static void enable();
    static void disable();
    static bool isEnabled();
    static void clear();
    static std::vector<DlRequest> entries();
    static void record(const DlRequest& request);
};
