/*
 * Pairs a target geometry, held by a tracked pointer, with the weight it has in the blend. The
 * parent controller is fixed at construction; the geometry is set later through SetGeometry.
 */
#pragma once

#include "fcdobject.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDGeometry;
class FCDMorphController;

// One target of a morph: a geometry and its animatable weight.
class FCOLLADA_EXPORT FCDMorphTarget : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDMorphTarget)
public:
    FCDMorphTarget(FCDocument* document, FCDMorphController* parent);

    FCDMorphController* GetParent() const { return m_parent; }
    FCDGeometry* GetGeometry() const { return m_geometry; }
    void SetGeometry(FCDGeometry* geometry);
    // Hands out the parameter itself, not a float, so that callers can change or animate it; it
    // starts at 0.
    FCDParameterAnimatableFloat& GetWeight() { return m_weight; }

private:
    FCDMorphController* m_parent;
    FUTrackedPtr<FCDGeometry> m_geometry;
    FCDParameterAnimatableFloat m_weight;
};
