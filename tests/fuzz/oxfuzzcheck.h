#pragma once

#include <cstdlib>

// Ends the run as a crash where a property a harness checks does not hold,
// so that libFuzzer keeps the input that broke it.
inline void fuzzCheck(bool holds)
{
    if (!holds)
        abort();
}
