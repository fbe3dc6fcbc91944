/*
 * Copies all 16 floats between a caller's array and the kit matrix found through typed(). A null
 * array makes either call do nothing, and setting without a kit matrix is silently ignored.
 */
#include "tmatrixtransform.h"

#include "fcdtmatrix.h"

#include <algorithm>

TMatrixTransform::TMatrixTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TMatrixTransform::GetMatrix(float* matrix)
{
    if (!matrix)
        return;
    FCDTMatrix* transform = typed();
    const FMMatrix44 value = transform ? transform->GetTransform() : FMMatrix44::Identity();
    std::copy(value.Values(), value.Values() + 16, matrix);
}

void TMatrixTransform::SetMatrix(const float* matrix)
{
    FCDTMatrix* transform = typed();
    if (transform && matrix)
        transform->GetValue().Set(FMMatrix44::FromColumnMajor(matrix));
}
