#pragma once

#include "kfbxvector4.h"

#include "fbxsdk_export.h"

// An affine transform in doubles, stored row by row with the translation in
// the last row, so that a point p maps to p × M (the file's matrix layout).
// A × B applies B first, then A.
class FBXSDK_EXPORT KFbxXMatrix {
public:
    KFbxXMatrix(); // identity

    // Translation, Euler rotation in degrees applied in `rotationOrder`
    // (0 XYZ, 1 XZY, 2 YZX, 3 YXZ, 4 ZXY, 5 ZYX: the first named axis turns
    // first) and scaling: T · R · S.
    static KFbxXMatrix fromTRS(const KFbxVector4& translation, const KFbxVector4& rotation, const KFbxVector4& scaling,
                               int rotationOrder = 0);
    // The rotation alone, as fromTRS builds it.
    static KFbxXMatrix rotation(const KFbxVector4& degrees, int rotationOrder);
    static KFbxXMatrix translation(const KFbxVector4& offset);

    KFbxXMatrix operator*(const KFbxXMatrix& other) const;
    // The inverse of an affine matrix; the identity for a singular one.
    KFbxXMatrix inverse() const;
    KFbxVector4 getT() const;

    double get(int row, int column) const { return m[row][column]; }
    void set(int row, int column, double value) { m[row][column] = value; }
    bool operator==(const KFbxXMatrix& other) const;

private:
    double m[4][4];
};
