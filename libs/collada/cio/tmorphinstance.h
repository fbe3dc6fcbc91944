#pragma once

#include <string>

#include "fcdcontrollerinstance.h"
#include "futrackedptr.h"
#include "icio.h"
#include "talternateinstance.h"
#include "tcountedobject.h"

// A morph controller placed at a node (a COLLADA instance_controller under the
// node's scene node) or held by a Poser rig as an alternate (written to the
// rig's extra element instead), with its bound materials. Every material is
// bound with the UV source of the morph's base geometry as "UVSET0".
class TMorphInstance
    : public TCountedObject<TAlternateInstance<ICioMorphInstance, ICioMorph, FCDControllerInstance, FCDEntity::CONTROLLER>,
                            CioQueryTable::Class::MorphInstance, ICioMorphInstance, ICioDom, ICioExtra> {
public:
    // owner: the node's or rig's ICioDom part, not counted.
    explicit TMorphInstance(ICioDom* owner);
    ~TMorphInstance() override;

    // Writes nothing for a morph without id or base geometry.
    unsigned long WriteExtra(FCDENode* parent) override;

    unsigned long SetMorph(ICioMorph* morph) override;
    unsigned long BindMaterial(ICioMaterial* material, const char* symbol) override;
    ICioMorph* GetMorph() override;
    ICioUnknown* GetOwner() override;
    unsigned long SetName(const char* name) override;

private:
    // The UV target of the morph's base geometry; empty without one.
    std::string uvTarget();
};
