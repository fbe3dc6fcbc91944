#pragma once

#include "fcdgeometryinstance.h"
#include "futrackedptr.h"
#include "icio.h"
#include "talternateinstance.h"
#include "tcountedobject.h"

// A geometry placed at a node (a COLLADA instance_geometry under the node's
// scene node) or held by a Poser rig as an alternate (written to the rig's
// extra element instead), with its bound materials. Every material is bound
// with the geometry's UV source as "UVSET0".
class TGeometryInstance
    : public TCountedObject<TAlternateInstance<ICioGeometryInstance, ICioGeometry, FCDGeometryInstance, FCDEntity::GEOMETRY>,
                            CioQueryTable::Class::GeometryInstance, ICioGeometryInstance, ICioExtra, ICioDom> {
public:
    // owner: the node's or rig's ICioDom part, not counted.
    explicit TGeometryInstance(ICioDom* owner);
    ~TGeometryInstance() override;

    unsigned long WriteExtra(FCDENode* parent) override;

    unsigned long SetGeometry(ICioGeometry* geometry) override;
    unsigned long AddMaterialBinding(ICioMaterial* material, const char* symbol) override;
    unsigned long SetName(const char* name) override;
    ICioGeometry* GetGeometry() override;
    ICioDom* GetParent() override;
};
