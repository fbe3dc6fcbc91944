/*
 * Keeps ten float controls in step with one 4x4 matrix. The constructor makes them in the order of
 * the Control enum, and both conversions index by that enum. getMatrix builds the matrix from the
 * controls' current values; setMatrix takes a matrix apart and writes the parts back.
 */
#include "oxposerjointsphere.h"

#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxquat.h"
#include "oxrotationorder.h"
#include "oxscenekeys.h"

#include <QtMath>

OxPoserJointSphere::OxPoserJointSphere(OxElement* owner, const QString& prefix)
{
    // Must stay in the order of the Control enum, since the index ties each name to its control;
    // setMatrix lists its values in the same order.
    static const char* const kNames[NumControls] = {"XTrans", "YTrans", "ZTrans", "Scale", "XScale",
                                                    "YScale", "ZScale", "XRot",   "YRot",  "ZRot"};
    for (int i = 0; i < NumControls; ++i) {
        // The four scales start at 1 and the rest at 0, so the sphere begins with an identity
        // matrix. The range tests here and for degrees rely on the scales being adjacent and the
        // turns coming last in the enum.
        const bool scale = i >= Scale && i <= ZScale;
        auto* control = new OxFloatProperty(prefix + QLatin1String(kNames[i]), false, false, scale ? 1.0f : 0.0f);
        control->setPath(OxSceneKeys::kRiggingGroup);
        control->setIsRigProperty(true);
        control->setDisplayAsDegrees(i >= XRot);
        owner->addPrivateProperty(control);
        m_controls[i] = control;
    }
}

OxMatrix4 OxPoserJointSphere::getMatrix() const
{
    float v[NumControls];
    for (int i = 0; i < NumControls; ++i)
        v[i] = m_controls[i]->getValue();
    OxQuat turn;
    turn.setValue(OxRotationOrder(OxRotationOrder::XYZ),
                  OxVec3(qDegreesToRadians(v[XRot]), qDegreesToRadians(v[YRot]), qDegreesToRadians(v[ZRot])));
    // With row vectors the leftmost matrix acts first. A Scale of 2 with an XScale of 3 stretches
    // X by 6.
    return OxMatrix4::scaling(OxVec3(v[XScale], v[YScale], v[ZScale]) * v[Scale]) * OxMatrix4::rotation(turn) *
           OxMatrix4::translation(OxVec3(v[XTrans], v[YTrans], v[ZTrans]));
}

void OxPoserJointSphere::setMatrix(const OxMatrix4& matrix)
{
    OxVec3 translation = matrix.getTrans();
    OxQuat rotation;
    OxVec3 scale;
    OxVec3 radians;
    // When the matrix can't be decomposed, no turn is read from it, and each row's length serves
    // as the scale, because a row is where that axis lands under row vectors.
    if (matrix.decompose(translation, rotation, scale))
        rotation.getValue(OxRotationOrder(OxRotationOrder::XYZ), radians);
    else
        for (int row = 0; row < 3; ++row)
            scale[row] = OxVec3(matrix(row, 0), matrix(row, 1), matrix(row, 2)).length();
    // The uniform scale becomes 1 and the whole size goes to the axes: a Scale of 2 with an XScale
    // of 3 comes back as 1 and 6, which composes to the same matrix.
    const float values[NumControls] = {translation.x,
                                       translation.y,
                                       translation.z,
                                       1.0f,
                                       scale.x,
                                       scale.y,
                                       scale.z,
                                       float(qRadiansToDegrees(radians.x)),
                                       float(qRadiansToDegrees(radians.y)),
                                       float(qRadiansToDegrees(radians.z))};
    for (int i = 0; i < NumControls; ++i)
        m_controls[i]->setValue(values[i]);
}
