/*
 * Holds two doubles, both 0 unless given.
 */
#pragma once

// A texture coordinate pair in doubles.
struct KFbxVector2 {
    double data[2] = {0, 0};

    KFbxVector2() = default;
    KFbxVector2(double u, double v) : data{u, v} {}

    // The index must be 0 or 1; it is not checked.
    double& operator[](int i) { return data[i]; }
    double operator[](int i) const { return data[i]; }
    // Compares exactly, so 0.1 + 0.2 does not equal 0.3.
    bool operator==(const KFbxVector2& other) const { return data[0] == other.data[0] && data[1] == other.data[1]; }
};
