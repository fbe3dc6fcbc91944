#pragma once

#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

class FCDEntityInstance;
class FCDPhysicsMaterial;
class FCDocument;

// The physics material of a rigid body or a shape: one it owns, one of the
// library it refers to, or an instance of one. Binding one way drops the
// others.
class FCOLLADA_EXPORT FCDPhysicsMaterialBinding {
public:
    explicit FCDPhysicsMaterialBinding(FCDocument* document) : m_document(document) {}
    FCDPhysicsMaterialBinding(const FCDPhysicsMaterialBinding&) = delete;
    FCDPhysicsMaterialBinding& operator=(const FCDPhysicsMaterialBinding&) = delete;

    // The owned, referenced or instanced material; null when none.
    FCDPhysicsMaterial* GetPhysicsMaterial() const;
    bool OwnsPhysicsMaterial() const { return !m_owned.empty(); }
    // A new material owned here.
    FCDPhysicsMaterial* AddOwnPhysicsMaterial();
    // Refers to a material held elsewhere (null unbinds).
    void SetPhysicsMaterial(FCDPhysicsMaterial* material);
    FCDEntityInstance* GetInstanceMaterial() const { return m_instance.at(0); }
    // A new instance of the material, owned here.
    FCDEntityInstance* AddInstanceMaterial(FCDPhysicsMaterial* material);

private:
    void Clear();

    FCDocument* m_document;
    FUObjectContainer<FCDPhysicsMaterial> m_owned;
    FUTrackedPtr<FCDPhysicsMaterial> m_referenced;
    FUObjectContainer<FCDEntityInstance> m_instance;
};
