#pragma once

#include <cstddef>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "fuobjectcontainer.h"

class FCDEntityInstance;
class FCDForceField;
class FCDPhysicsModel;
class FCDPhysicsModelInstance;

// A physics scene: the physics models it simulates, the force fields acting
// in it, its gravity and the time step of its simulation. A new scene has
// gravity (0, -9.8, 0) and a time step of 1/60.
class FCOLLADA_EXPORT FCDPhysicsScene : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsScene)
public:
    explicit FCDPhysicsScene(FCDocument* document);
    ~FCDPhysicsScene() override;

    Type GetType() const override { return PHYSICS_SCENE; }

    const FMVector3& GetGravity() const { return m_gravity; }
    void SetGravity(const FMVector3& gravity) { SetField(m_gravity, gravity); }
    float GetTimestep() const { return m_timestep; }
    void SetTimestep(float timestep) { SetField(m_timestep, timestep); }

    size_t GetPhysicsModelInstancesCount() const { return m_modelInstances.size(); }
    FCDPhysicsModelInstance* GetPhysicsModelInstance(size_t index) const { return m_modelInstances.at(index); }
    FCDPhysicsModelInstance* AddPhysicsModelInstance(FCDPhysicsModel* model = nullptr);

    size_t GetForceFieldInstancesCount() const { return m_forceFieldInstances.size(); }
    FCDEntityInstance* GetForceFieldInstance(size_t index) const { return m_forceFieldInstances.at(index); }
    FCDEntityInstance* AddForceFieldInstance(FCDForceField* forceField = nullptr);

    // Makes the sids unique in the tree of each model instantiated here
    // (FCDPhysicsModel::CleanSubIds).
    void CleanSubIds();

private:
    FMVector3 m_gravity{0.0f, -9.8f, 0.0f};
    float m_timestep = 1.0f / 60.0f;
    FUObjectContainer<FCDPhysicsModelInstance> m_modelInstances;
    FUObjectContainer<FCDEntityInstance> m_forceFieldInstances;
};
