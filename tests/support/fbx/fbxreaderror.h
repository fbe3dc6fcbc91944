#pragma once

#include <stdexcept>
#include <string>

// What the test readers of FBX files raise for input they cannot read: where and why.
class FbxReadError : public std::runtime_error {
public:
    explicit FbxReadError(const std::string& message) : std::runtime_error(message) {}
};
