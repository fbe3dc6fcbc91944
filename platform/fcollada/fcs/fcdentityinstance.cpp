/*
 * Creates the instance class that fits an entity kind and ties each instance to its entity through
 * one reference object. The entity and URI calls all go to that reference, so setting either one
 * affects what the others report. The reference and the extra are made in the constructor and live
 * as long as the instance, which is why they are used without null checks.
 */
#include "fcdentityinstance.h"

#include "fcdcontrollerinstance.h"
#include "fcdemitterinstance.h"
#include "fcdentityreference.h"
#include "fcdextra.h"
#include "fcdgeometryinstance.h"
#include "fcdmaterialinstance.h"
#include "fuerror.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEntityInstance, FCDObject)

FCDEntityInstance::FCDEntityInstance(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType)
    : FCDObject(document), m_parent(parent), m_entityType(entityType), m_reference(new FCDEntityReference(document)),
      m_extra(new FCDExtra(document, this))
{
}

FCDEntityInstance::~FCDEntityInstance()
{
    // Both were created with new by the constructor and belong to this instance alone, so pointers
    // obtained from GetExtra or GetEntityReference end with it.
    m_extra->Release();
    m_reference->Release();
}

// The caller receives a new object and must hand it to an owner, as the emitter does by adding it
// to its container.
FCDEntityInstance* FCDEntityInstance::Create(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType)
{
    switch (entityType) {
    case FCDEntity::GEOMETRY:
        // The kind is passed on because the geometry class also serves as the base for
        // controllers, which give it a different one.
        return new FCDGeometryInstance(document, parent, entityType);
    case FCDEntity::CONTROLLER:
        return new FCDControllerInstance(document, parent);
    case FCDEntity::MATERIAL:
        // The scene node is dropped here: a material instance takes the geometry instance that
        // holds it as its parent, and none is known at this point.
        return new FCDMaterialInstance(document, nullptr);
    case FCDEntity::EMITTER:
        return new FCDEmitterInstance(document, parent);
    default:
        // Any remaining kind is accepted, even one for which GetElementName has no element.
        return new FCDEntityInstance(document, parent, entityType);
    }
}

const char* FCDEntityInstance::GetElementName(FCDEntity::Type entityType)
{
    switch (entityType) {
    case FCDEntity::ANIMATION:
        return "instance_animation";
    case FCDEntity::CAMERA:
        return "instance_camera";
    case FCDEntity::LIGHT:
        return "instance_light";
    case FCDEntity::MATERIAL:
        return "instance_material";
    case FCDEntity::EFFECT:
        return "instance_effect";
    case FCDEntity::GEOMETRY:
        return "instance_geometry";
    case FCDEntity::CONTROLLER:
        return "instance_controller";
    case FCDEntity::SCENE_NODE:
        return "instance_node";
    case FCDEntity::SCENE_NODE_LOD:
        return "instance_lod_node";
    case FCDEntity::PHYSICS_RIGID_CONSTRAINT:
        return "instance_rigid_constraint";
    case FCDEntity::PHYSICS_MATERIAL:
        return "instance_physics_material";
    case FCDEntity::PHYSICS_RIGID_BODY:
        return "instance_rigid_body";
    case FCDEntity::PHYSICS_MODEL:
        return "instance_physics_model";
    case FCDEntity::FORCE_FIELD:
        return "instance_force_field";
    case FCDEntity::EMITTER:
        return "instance_emitter";
    default:
        FUFail(return "unknown");
    }
}

FCDEntity* FCDEntityInstance::GetEntity() const
{
    return m_reference->GetEntity();
}

void FCDEntityInstance::SetEntity(FCDEntity* entity)
{
    // The change lands in the reference object, so this instance has to be marked dirty
    // separately.
    m_reference->SetEntity(entity);
    SetDirtyFlag();
}

FUUri FCDEntityInstance::GetEntityUri() const
{
    return m_reference->GetUri();
}

void FCDEntityInstance::SetEntityUri(const FUUri& uri)
{
    m_reference->SetUri(uri);
    SetDirtyFlag();
}

bool FCDEntityInstance::IsExternalReference() const
{
    return m_reference->IsExternal();
}

void FCDEntityInstance::SetName(const std::string& name)
{
    // The stored name can differ from the argument, so compare against GetName afterwards.
    m_name = FCDEntity::CleanName(name);
    SetDirtyFlag();
}
