#pragma once

#include <string>
#include <vector>

// A display layer of a document: a name and the ids of the nodes on it.
struct FCDLayer {
    std::string name;
    std::vector<std::string> objects;
};
