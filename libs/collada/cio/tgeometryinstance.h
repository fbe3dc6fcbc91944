#pragma once

#include <string>

#include "fcdgeometryinstance.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tboundmaterials.h"
#include "trefcounteditem.h"

// A geometry placed at a node (a COLLADA instance_geometry under the node's
// scene node) or held by a Poser rig as an alternate (written to the rig's
// extra element instead), with its bound materials. Every material is bound
// with the geometry's UV source as "UVSET0".
class TGeometryInstance : public TBoundMaterials<ICioGeometryInstance>, public TRefCountedItem {
public:
    // owner: the node's or rig's ICioDom part, not counted.
    explicit TGeometryInstance(ICioDom* owner);
    ~TGeometryInstance() override;

    void* QueryInterface(const char* name, void** out) override;
    void AddRef() override;
    int Release() override;

    // Equal geometries and, index by index, equal materials of this instance.
    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    // A kit instance under the owner's scene node; none for a rig's alternate.
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    // Finds the geometry and materials named in a read extra element.
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long SetGeometry(ICioGeometry* geometry) override;
    unsigned long AddMaterialBinding(ICioMaterial* material, const char* symbol) override;
    unsigned long SetName(const char* name) override;
    ICioGeometry* GetGeometry() override;
    ICioDom* GetParent() override;
    const char* GetName() override;

private:
    ICioDom* m_owner;
    ICioGeometry* m_geometry = nullptr;
    std::string m_name;
    std::string m_url;
    FUTrackedPtr<FCDGeometryInstance> m_instance;
};
