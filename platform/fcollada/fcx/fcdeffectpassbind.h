#pragma once

#include <string>

// Binds a shader's uniform symbol to an effect parameter by its reference.
struct FCDEffectPassBind {
    std::string symbol;
    std::string reference;
};
