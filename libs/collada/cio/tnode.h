#pragma once

#include "fcdscenenode.h"
#include "icio.h"
#include "tdocumententity.h"
#include "tpropertyholderof.h"

#include <memory>

class TPropertyHolderContent;

// One COLLADA node over a kit scene node: its place in the hierarchy, its
// transforms, the instances it places and, in its "OXA" extra, its
// properties, custom settings and Poser rig. A root node belongs to a scene,
// a child to its parent; a document node (a visual scene the file does not
// instantiate) to the document alone.
class TNode : public TDocumentEntity<TPropertyHolderOf<ICioNode>, FCDSceneNode, CioQueryTable::Class::Node, ICioNode, ICioDom,
                                     ICioPropertyHolder> {
public:
    // A root node of the scene.
    TNode(const char* name, ICioScene* scene);
    // A child of the parent, in the parent's scene.
    TNode(ICioNode* parent, const char* name);
    // A document node.
    TNode(const char* name, ICioDocument* document);
    ~TNode() override;

    // Drops the references that tie the node's subtree together (children,
    // parent, scene) and unbinds it, so a hierarchy its owner lets go of is
    // freed; for a document that closes.
    static void ReleaseHierarchy(ICioNode* node);

    bool IsEqual(ICioDom* other) override;
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    const char* GetName() override;
    unsigned long SetName(const char* name) override;

    unsigned long SetJoint(int joint) override;
    unsigned long CreateChild(const char* name, ICioNode** child) override;
    unsigned long CreateGeometryInstance(ICioGeometryInstance** out) override;
    unsigned long CreateMorphInstance(ICioMorphInstance** out) override;
    unsigned long CreateSkinInstance(ICioSkinInstance** out) override;
    unsigned long CreateLightInstance(ICioLightInstance** out) override;
    unsigned long CreateCameraInstance(ICioCameraInstance** out) override;
    unsigned long GetOrCreatePoserRig(ICioPoserRig** out) override;
    unsigned long AddTranslation(float x, float y, float z) override;
    unsigned long AddScale(float x, float y, float z) override;
    unsigned long AddRotation(float x, float y, float z, int order) override;
    unsigned long SetRotationOrder(int order) override;
    ICioTransform* AddTransform(int kind) override;
    unsigned long SetSubId(const char* sid) override;
    const char* GetSubId() override;
    bool IsJoint() override;
    ICioNode* GetParent() override;
    int GetChildCount() override;
    ICioNode* GetChild(int index) override;
    ICioNode* FindChild(const char* id, bool recursive) override;
    ICioScene* GetScene() override;
    int GetTransformCount() override;
    ICioTransform* GetTransform(int index) override;
    unsigned long GetLocalMatrix(float* matrix) override;
    unsigned long GetWorldMatrix(float* matrix) override;
    int GetRotationOrder() override;
    OXACOLLADA_DEFORMER_QUERIES(override)
    OXACOLLADA_DEFORMER_MARKERS(override)
    ICioGeometryInstance* GetGeometryInstance() override;
    ICioSkinInstance* GetSkinInstance() override;
    ICioMorphInstance* GetMorphInstance() override;
    ICioLightInstance* GetLightInstance() override;
    ICioCameraInstance* GetCameraInstance() override;
    ICioNodeInstance* GetNodeInstance() override;
    ICioPoserRig* GetPoserRig() override;
    OXACOLLADA_DEFORMER_ZONE_PAIRS(override)
    void Delete() override;
    bool RemoveChild(ICioNode** child) override;
    bool MoveTo(ICioNode** newParent) override;
    bool AddChild(ICioNode** child) override;

private:
    struct Record;

    // Appends a kit transform of the type and its wrapper; the kit transform or null.
    void* appendTransform(int kitType);
    // The holder's rig, made first when missing; null without holder.
    ICioPoserRig* rigOnDemand();
    // Wraps the first entity instance of the bound scene node by its kind.
    void wrapFirstInstance();
    // Sets the scene of the node and of its whole subtree.
    void setSceneOfSubtree(ICioScene* scene);

    std::unique_ptr<Record> m_record;
};
