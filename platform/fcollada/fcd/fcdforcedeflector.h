#pragma once

#include "fcdforcetyped.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A surface that bounces particles back: a disc of a diameter when spherical, a
// rectangle of a width and length when planar.
class FCOLLADA_EXPORT FCDForceDeflector : public FCDForceTyped {
    FU_DECLARE_OBJECT_TYPE(FCDForceDeflector)
public:
    explicit FCDForceDeflector(FCDocument* document);

    Type GetForceType() const override { return DEFLECTOR; }
    FCDParameterAnimatableFloat& GetBounce() { return m_bounce; }
    FCDParameterAnimatableFloat& GetDiameter() { return m_diameter; }
    FCDParameterAnimatableFloat& GetWidth() { return m_width; }
    FCDParameterAnimatableFloat& GetLength() { return m_length; }

private:
    FCDParameterAnimatableFloat m_bounce;
    FCDParameterAnimatableFloat m_diameter;
    FCDParameterAnimatableFloat m_width;
    FCDParameterAnimatableFloat m_length;
};
