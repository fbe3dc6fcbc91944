#pragma once

#include <vector>

#include "fcdcontrollerinstance.h"
#include "futrackedptr.h"
#include "icio.h"
#include "tboundmaterials.h"
#include "tcountedobject.h"

// A skin controller placed at a node (a COLLADA instance_controller under the
// node's scene node) with its bound materials and skeleton roots. The scene
// nodes the roots name are found again after every change of the roots.
class TSkinInstance
    : public TCountedObject<TBoundMaterials<ICioSkinInstance, ICioSkin, FCDControllerInstance, FCDEntity::CONTROLLER, ICioNode>,
                            CioQueryTable::Class::SkinInstance, ICioSkinInstance, ICioDom> {
public:
    // owner: the node, not counted.
    explicit TSkinInstance(ICioNode* owner);
    ~TSkinInstance() override;

    // A kit instance under the owner's scene node; CIO_E_FAILED without one.
    unsigned long Create() override;
    // CIO_E_FAILED for another kind of kit instance or a skin the document does not know.
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;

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
    std::vector<FUTrackedPtr<FCDSceneNode>> m_skeletonNodes;
    bool m_skeletonChanged = true;
};
