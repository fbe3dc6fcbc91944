#pragma once

// A point, direction or homogeneous vector in doubles; rotations are degrees.
struct KFbxVector4 {
    double data[4] = {0, 0, 0, 0};

    KFbxVector4() = default;
    KFbxVector4(double x, double y, double z, double w = 1.0) : data{x, y, z, w} {}

    double& operator[](int i) { return data[i]; }
    double operator[](int i) const { return data[i]; }
    bool operator==(const KFbxVector4& other) const
    {
        return data[0] == other.data[0] && data[1] == other.data[1] && data[2] == other.data[2] && data[3] == other.data[3];
    }
};
