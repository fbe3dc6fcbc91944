/*
 * Reads and writes the axis and angle of the kit rotation that typed() yields; without one the
 * angle reads as 0 and the setters do nothing.
 */
#include "trotationtransform.h"

#include "fcdtrotation.h"

TRotationTransform::TRotationTransform(FCDTransform* transform) : TTransformKind(transform) {}

void TRotationTransform::GetAxis(float* x, float* y, float* z)
{
    FCDTRotation* rotation = typed();
    CioWriteTransformVector(rotation ? &rotation->GetAngleAxis().axis : nullptr, x, y, z);
}

float TRotationTransform::GetAngle()
{
    FCDTRotation* rotation = typed();
    return rotation ? rotation->GetAngleAxis().angle : 0.0f;
}

// Axis and angle form one kit value, so each setter reads back the half it keeps: SetAxis(0, 1, 0)
// on 90 degrees about x gives 90 degrees about y.
void TRotationTransform::SetAxis(float x, float y, float z)
{
    if (FCDTRotation* rotation = typed())
        rotation->SetAngleAxis(FMAngleAxis(FMVector3(x, y, z), rotation->GetAngleAxis().angle));
}

void TRotationTransform::SetAngle(float degrees)
{
    if (FCDTRotation* rotation = typed())
        rotation->SetAngleAxis(FMAngleAxis(rotation->GetAngleAxis().axis, degrees));
}
