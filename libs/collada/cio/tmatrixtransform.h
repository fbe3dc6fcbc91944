#pragma once

#include "ttransformkind.h"

class FCDTMatrix;

// A view on a kit matrix: 16 floats in the kit's order, translation in 12, 13, 14.
class TMatrixTransform : public TTransformKind<ICioMatrixTransform, FCDTMatrix, CioQueryTable::Class::MatrixTransform, 3> {
public:
    explicit TMatrixTransform(FCDTransform* transform);

    // Identity without a kit matrix.
    void GetMatrix(float* matrix) override;
    void SetMatrix(const float* matrix) override;
};
