/*
 * Declares the emission shape that FCDPositionObject::Create makes for the code SPHERE.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdpositionobject.h"
#include "fcollada_export.h"

// A spherical shell of emission between two radii, 0 and 1 when new.
class FCOLLADA_EXPORT FCDSpherePosition : public FCDPositionObject {
    FU_DECLARE_OBJECT_TYPE(FCDSpherePosition)
public:
    explicit FCDSpherePosition(FCDocument* document);

    // Must stay the code that Create maps to this class, so that a shape can be made again from
    // its reported kind.
    Type GetPositionType() const override { return SPHERE; }
    FCDParameterAnimatableFloat& GetMinRadius() { return m_minRadius; }
    FCDParameterAnimatableFloat& GetMaxRadius() { return m_maxRadius; }

private:
    FCDParameterAnimatableFloat m_minRadius;
    FCDParameterAnimatableFloat m_maxRadius;
};
