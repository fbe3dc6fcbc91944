/*
 * Describes a morph as data and does no blending itself. The base target and method are replaced
 * through setters, while targets are created by AddTarget, which gives each one this controller as
 * its parent.
 */
#pragma once

#include <cstddef>

#include "fcdentity.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

class FCDController;
class FCDEntity;
class FCDMorphTarget;

// A morph: a base target (a geometry or another controller) blended with
// weighted target geometries, NORMALIZED or RELATIVE.
class FCOLLADA_EXPORT FCDMorphController : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDMorphController)
public:
    // In COLLADA, NORMALIZED takes the weights' sum away from the base and RELATIVE adds to the
    // full base: base 10, target 20 and weight 0.25 give 12.5 and 15.
    enum Method { NORMALIZED = 0, RELATIVE = 1 };

    FCDMorphController(FCDocument* document, FCDController* parent);
    ~FCDMorphController() override;

    FCDController* GetParent() const { return m_parent; }
    Method GetMethod() const { return m_method; }
    void SetMethod(Method method) { SetField(m_method, method); }
    FCDEntity* GetBaseTarget() const { return m_baseTarget; }
    void SetBaseTarget(FCDEntity* target);

    size_t GetTargetCount() const { return m_targets.size(); }
    FCDMorphTarget* GetTarget(size_t index) const { return m_targets.at(index); }
    FCDMorphTarget* AddTarget();

private:
    FCDController* m_parent;
    Method m_method = NORMALIZED;
    FUTrackedPtr<FCDEntity> m_baseTarget;
    FUObjectContainer<FCDMorphTarget> m_targets;
};
