/*
 * Gives the vector-valued transform views one getter body outside their template.
 */
#include "ttransformkind.h"

void CioWriteTransformVector(const FMVector3* value, float* x, float* y, float* z)
{
    const FMVector3 written = value ? *value : FMVector3();
    if (x)
        *x = written.x;
    if (y)
        *y = written.y;
    if (z)
        *z = written.z;
}
