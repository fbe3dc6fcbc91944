#pragma once

#include <stdexcept>

// A driver call that failed.
class Ox3DMouseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
