#pragma once

#include <cstdint>
#include <vector>

// The points of a stitch: model vertex indices with an optional value each,
// and the set's values, handed on as they came.
//
// Pairing: a list of n points sews point i to point i + n/2 for i < n/2 (the
// first half runs along one edge, the second half along the other, in the
// same direction); the last point of an odd list is left free.
struct CStitchPoint {
    uint32_t vertex = 0;
    float value = 0.0f;
    bool hasValue = false;
};

struct CStitchPointList {
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    bool on = false;
    uint32_t flags = 0;
    float factor = 0.0f;
    std::vector<CStitchPoint> points;

    void Set(uint32_t v1, uint32_t v2, bool switchOn, uint32_t stitchFlags, float setFactor)
    {
        value1 = v1;
        value2 = v2;
        on = switchOn;
        flags = stitchFlags;
        factor = setFactor;
    }
    void Append(uint32_t vertex) { points.push_back({vertex, 0.0f, false}); }
    void Append(uint32_t vertex, float value) { points.push_back({vertex, value, true}); }
    int PairCount() const { return int(points.size() / 2); }
};
