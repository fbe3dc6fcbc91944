/*
 * Hands back the stored matrix unchanged as the transform's matrix.
 */
#include "fcdtmatrix.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTMatrix, FCDTransform)

FMMatrix44 FCDTMatrix::ToMatrix() const
{
    return m_value.Get();
}
