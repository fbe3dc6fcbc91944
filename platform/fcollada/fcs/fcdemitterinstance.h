#pragma once

#include <cstddef>
#include <vector>

#include "fcdentityinstance.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

// An instance of a particle emitter: the force-field instances it is bound
// to (held elsewhere, forgotten when released) and the geometry or
// controller instances it emits.
class FCOLLADA_EXPORT FCDEmitterInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDEmitterInstance)
public:
    FCDEmitterInstance(FCDocument* document, FCDSceneNode* parent);
    ~FCDEmitterInstance() override;

    std::vector<FCDEntityInstance*> GetForceFieldInstances() const { return FULiveObjects(m_forceFields); }
    // Binds an instance of a force field; any other instance is refused with
    // an assertion failure (false).
    bool AddForceFieldInstance(FCDEntityInstance* instance);

    size_t GetEmittedInstanceCount() const { return m_emitted.size(); }
    FCDEntityInstance* GetEmittedInstance(size_t index) const { return m_emitted.at(index); }
    // A new emitted instance of a geometry or controller; null for other kinds.
    FCDEntityInstance* AddEmittedInstance(FCDEntity::Type entityType);

private:
    std::vector<FUTrackedPtr<FCDEntityInstance>> m_forceFields;
    FUObjectContainer<FCDEntityInstance> m_emitted;
};
