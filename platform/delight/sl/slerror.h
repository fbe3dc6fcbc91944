#pragma once

#include "sltoken.h"

#include <stdexcept>
#include <string>

// A fault in shading-language source; what() reads "file:line: message".
class SlError : public std::runtime_error {
public:
    SlError(const std::string& file, int line, const std::string& message);
    SlError(const SlToken& at, const std::string& message);
};
