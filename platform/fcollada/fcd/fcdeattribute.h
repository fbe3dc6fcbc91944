#pragma once

#include <string>

// One attribute of an extra node, kept in document order.
struct FCDEAttribute {
    std::string name;
    std::string value;
};
