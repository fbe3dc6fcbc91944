#pragma once

#include "ciomaterialsymbols.h"
#include "icio.h"
#include "tcountedobject.h"

// One bone's part of a skinned figure: its joint node, mesh piece, morphs and
// materials, and per vertex its index in the figure's merged geometry and its
// position in the figure's common space.
class TBoneAccumulator : public TCountedObject<ICioBoneAccumulator, CioQueryTable::Class::BoneAccumulator, ICioBoneAccumulator> {
public:
    // The document, not referenced, goes to the morph accumulator made here.
    explicit TBoneAccumulator(ICioDocument* document);
    ~TBoneAccumulator() override;

    void SetNode(ICioNode* node) override;
    void AddMaterial(ICioMaterial* material, const char* symbol) override;
    void SetMerged(bool merged) override;
    void AddVertexIndex(int index) override;
    void SetVertexIndices(int count, const int* indices) override;
    ICioGeometryAccumulator* GetGeometryAccumulator() override;
    ICioMorphAccumulator* GetMorphAccumulator() override;
    ICioNode* GetNode() override;
    int GetMaterialCount() override;
    ICioMaterial* GetMaterial(int index) override;
    const char* GetMaterialSymbol(int index) override;
    bool IsMerged() override;
    int GetVertexIndexCount() override;
    const int* GetVertexIndices() override;
    int GetVertexIndex(int index) override;
    void SetVertexPositions(int count, const float* xyz) override;
    int GetVertexPositionCount() override;
    const float* GetVertexPositions() override;

private:
    ICioDocument* m_document;
    CioSmartPtr<ICioNode> m_node;
    CioSmartPtr<ICioGeometryAccumulator> m_geometry;
    CioSmartPtr<ICioMorphAccumulator> m_morphs;
    CioMaterialSymbols m_materials;
    bool m_merged = false;
    TArray<int> m_vertexIndices{1024};
    TArray<float> m_vertexPositions;
};
