#pragma once

#include <vector>

#include "fcdcontrollerinstance.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tboundmaterials.h"
#include "trefcounteditem.h"

// A skin controller placed at a node (a COLLADA instance_controller under the
// node's scene node) with its bound materials and skeleton roots. The scene
// nodes the roots name are found again after every change of the roots.
class TSkinInstance : public TBoundMaterials<ICioSkinInstance>, public TRefCountedItem {
public:
    // owner: the node, not counted.
    explicit TSkinInstance(ICioNode* owner);
    ~TSkinInstance() override;

    void* QueryInterface(const char* name, void** out) override;
    void AddRef() override;
    int Release() override;

    // Equal skins and, index by index, equal materials of this instance.
    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    // A kit instance under the owner's scene node; CIO_E_FAILED without one.
    unsigned long Create() override;
    // CIO_E_FAILED for another kind of kit instance or a skin the document does not know.
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    // CIO_E_FAILED before Create or Attach (unless it is the skin held already).
    unsigned long SetSkin(ICioSkin* skin) override;
    unsigned long BindMaterial(ICioMaterial* material, const char* symbol) override;
    ICioSkin* GetSkin() override;
    ICioNode* GetNode() override;
    unsigned long AddSkeletonRoot(ICioNode* node) override;
    bool RemoveSkeletonRoot(ICioNode* node) override;
    // The number of skeleton nodes: the scene nodes the roots name, or the
    // visual scene's root alone when they name none.
    int UpdateJoints() override;
    ICioNode* GetJoint(int index) override;

private:
    ICioNode* m_owner;
    ICioSkin* m_skin = nullptr;
    FUTrackedPtr<FCDControllerInstance> m_instance;
    std::vector<FUTrackedPtr<FCDSceneNode>> m_skeletonNodes;
    bool m_skeletonChanged = true;
};
