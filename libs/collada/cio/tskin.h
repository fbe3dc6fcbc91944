#pragma once

#include "fcdcontroller.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

// One skin controller of the document's controller library: its target, the
// bind-shape matrix, the joints and weights in the kit skin, and the welds
// and Poser IK chains in the controller's "OXA" technique. Operations that
// need the kit skin give CIO_E_FAILED before Create or Attach.
class TSkin : public TDocumentEntity<ICioSkin, FCDController, CioQueryTable::Class::Skin, ICioSkin, ICioDom> {
public:
    // document: not counted; Create needs one.
    TSkin(const char* name, ICioDocument* document);
    ~TSkin() override;

    // Ids, targets, bind-shape matrix and this skin's joints equal; weights,
    // welds and chains are not compared.
    bool IsEqual(ICioDom* other) override;
    // Adds a kit skin controller with the name as id.
    unsigned long Create() override;
    // Binds a loaded kit skin, finds its target (a morph first, else a
    // geometry) and takes its welds and chains.
    unsigned long Attach(void* native) override;
    // Turns the welds read into node pairs and resolves the chains.
    unsigned long Resolve() override;

    unsigned long SetGeometryTarget(ICioGeometry* geometry) override;
    unsigned long SetMorphTarget(ICioMorph* morph) override;
    unsigned long SetBindShapeMatrix(const float* matrix) override;
    unsigned long AddJoint(const char* id, const float* inverseBindMatrix) override;
    // Pairs are (joint index, weight index) per influence; an odd pair value
    // count or a weight index outside the weights gives CIO_E_NULL_POINTER
    // and changes nothing.
    unsigned long SetWeights(int vertexCount, const int* influenceCounts, int pairValueCount, const int* pairs, int weightCount,
                             const float* weights) override;
    unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) override;
    int GetWeldCount() override;
    void GetWeld(int index, ICioNode** weldNode, ICioNode** targetNode) override;
    ICioGeometry* GetGeometryTarget() override;
    ICioMorph* GetMorphTarget() override;
    const float* GetBindShapeMatrix(float* matrix) override;
    int GetJointCount() override;
    const char* GetJoint(int index, float* inverseBindMatrix) override;
    int GetIKChainCount() override;
    unsigned long CreateIKChain(ICioPoserIKChain** chain) override;
    ICioPoserIKChain* GetIKChain(int index) override;
    int GetVertexCount() override;
    int GetInfluenceCount(int vertex) override;
    void GetInfluence(int vertex, int k, int* joint, float* weight) override;

private:
    // Puts new, empty skin data in the controller's "OXA" technique.
    void makeSkinData();
    // Points the kit skin at the target's kit entity; CIO_E_FAILED unbound.
    unsigned long setKitTarget(ICioDom* target);

    struct Record;
    std::unique_ptr<Record> m_record;
};
