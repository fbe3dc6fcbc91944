#pragma once

#include <stdexcept>
#include <string>

// How deep the test readers follow nested records: far deeper than any file
// of ours, shallow enough that a hostile file cannot exhaust the stack.
constexpr int FbxMaxRecordDepth = 32;

// What the test readers of FBX files raise for input they cannot read: where and why.
class FbxReadError : public std::runtime_error {
public:
    explicit FbxReadError(const std::string& message) : std::runtime_error(message) {}
};
