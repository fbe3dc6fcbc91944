#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

// A skinned figure handed over bone by bone: Build merges the bones into one
// geometry and one set of morph targets, welds the bones' seams, drops what
// no polygon uses, weights the vertices and moves the mesh to the rig's
// origin; Write makes the geometry, morph, skin and skin instance.
class TFigureAccumulator
    : public TCountedObject<ICioFigureAccumulator, CioQueryTable::Class::FigureAccumulator, ICioFigureAccumulator> {
public:
    // The document, not referenced, goes to the morph accumulator made here.
    explicit TFigureAccumulator(ICioDocument* document);
    ~TFigureAccumulator() override;

    void SetNode(ICioNode* node) override;
    void AddMaterial(ICioMaterial* material, const char* symbol) override;
    bool AddBone(ICioBoneAccumulator* bone) override;
    ICioGeometryAccumulator* GetGeometryAccumulator() override;
    ICioMorphAccumulator* GetMorphAccumulator() override;
    bool Build() override;
    bool Write(ICioMorph** morph, ICioSkin** skin, ICioSkinInstance** instance, bool withJoints) override;
    ICioNode* GetNode() override;
    int GetMaterialCount() override;
    ICioMaterial* GetMaterial(int index) override;
    const char* GetMaterialSymbol(int index) override;
    int GetBoneCount() override;
    ICioBoneAccumulator* GetBone(int index) override;
    void SetGroupByBone(bool group) override;
    bool GetGroupByBone() override;
    unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) override;
    void SetWeldTolerance(float tolerance) override;
    void SetWeld(bool weld) override;
    void SetRemoveUnreferenced(bool remove) override;
    void SetBindAtPose(bool atPose) override;
    int GetPositionMapCount() override;
    const int* GetPositionMap() override;

private:
    struct Record;
    struct WrittenObjects;

    bool mergeBone(ICioBoneAccumulator* bone, ICioGeometryAccumulator* geometry, ICioMorphAccumulator* morphs);
    ICioBoneAccumulator* findWeldPartner(ICioBoneAccumulator* bone);
    bool writeObjects(ICioDocument* document, WrittenObjects& objects, bool withJoints);
    bool writeJoints(ICioSkin* skin);
    bool bindMaterials(ICioSkinInstance* instance);

    std::unique_ptr<Record> m_record;
};
