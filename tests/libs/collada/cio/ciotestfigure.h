/*
 * Lets weight and weld code run against plain stored data in place of real accumulators. A test
 * fills bones with vertex indices and positions, adds them to a figure and sets the figure's
 * position map, and the code under test reads it all back through the interfaces. Indices and
 * positions are separate lists that nothing here keeps in step, so the test must give them
 * matching lengths and order.
 */
#pragma once

// A figure and its bones for weight tests: a figure keeps its node, bones and
// position map; a bone keeps its node, vertex indices and vertex positions.
// Every other operation does nothing.

#include <vector>

#include "ciotestcounted.h"
#include "icio.h"

class CioTestBone : public CioTestCounted<ICioBoneAccumulator> {
public:
    void SetNode(ICioNode* node) override { m_node = node; }
    void AddMaterial(ICioMaterial*, const char*) override {}
    void SetMerged(bool) override {}
    void AddVertexIndex(int index) override { m_indices.push_back(index); }
    // Replaces the whole list, while AddVertexIndex appends to it.
    void SetVertexIndices(int count, const int* indices) override { m_indices.assign(indices, indices + count); }
    ICioGeometryAccumulator* GetGeometryAccumulator() override { return nullptr; }
    ICioMorphAccumulator* GetMorphAccumulator() override { return nullptr; }
    ICioNode* GetNode() override { return m_node; }
    int GetMaterialCount() override { return 0; }
    ICioMaterial* GetMaterial(int) override { return nullptr; }
    const char* GetMaterialSymbol(int) override { return ""; }
    // Fixed answer, whatever SetMerged was given.
    bool IsMerged() override { return true; }
    int GetVertexIndexCount() override { return int(m_indices.size()); }
    // Null for an empty list. Otherwise the pointer holds only until the indices change, since the
    // vector may move its storage.
    const int* GetVertexIndices() override { return m_indices.empty() ? nullptr : m_indices.data(); }
    // Throws std::out_of_range for a bad index.
    int GetVertexIndex(int index) override { return m_indices.at(index); }
    // Takes three floats for each vertex: a count of 2 reads 6 floats, and GetVertexPositionCount
    // gives 2 again.
    void SetVertexPositions(int count, const float* xyz) override { m_positions.assign(xyz, xyz + 3 * count); }
    int GetVertexPositionCount() override { return int(m_positions.size() / 3); }
    const float* GetVertexPositions() override { return m_positions.empty() ? nullptr : m_positions.data(); }

private:
    ICioNode* m_node = nullptr;
    std::vector<int> m_indices;
    std::vector<float> m_positions;
};

class CioTestFigure : public CioTestCounted<ICioFigureAccumulator> {
public:
    void SetNode(ICioNode* node) override { m_node = node; }
    void AddMaterial(ICioMaterial*, const char*) override {}
    bool AddBone(ICioBoneAccumulator* bone) override
    {
        // Stored as a bare pointer without AddRef, so the test must keep the bone alive as long as
        // the figure uses it. Duplicates are kept and counted twice.
        m_bones.push_back(bone);
        return true;
    }
    ICioGeometryAccumulator* GetGeometryAccumulator() override { return nullptr; }
    ICioMorphAccumulator* GetMorphAccumulator() override { return nullptr; }
    // Nothing is built or written: Build and Write answer false, and Write leaves its slots
    // untouched.
    bool Build() override { return false; }
    bool Write(ICioMorph**, ICioSkin**, ICioSkinInstance**, bool) override { return false; }
    ICioNode* GetNode() override { return m_node; }
    int GetMaterialCount() override { return 0; }
    ICioMaterial* GetMaterial(int) override { return nullptr; }
    const char* GetMaterialSymbol(int) override { return ""; }
    int GetBoneCount() override { return int(m_bones.size()); }
    ICioBoneAccumulator* GetBone(int index) override { return m_bones.at(index); }
    void SetGroupByBone(bool) override {}
    bool GetGroupByBone() override { return true; }
    unsigned long AddWeld(ICioNode*, ICioNode*) override { return CIO_OK; }
    void SetWeldTolerance(float) override {}
    void SetWeld(bool) override {}
    void SetRemoveUnreferenced(bool) override {}
    void SetBindAtPose(bool) override {}
    int GetPositionMapCount() override { return int(positionMap.size()); }
    const int* GetPositionMap() override { return positionMap.empty() ? nullptr : positionMap.data(); }

    // Public because the interface part shown here only reads it; a test assigns it directly
    // before the code under test asks for the map.
    std::vector<int> positionMap;

private:
    ICioNode* m_node = nullptr;
    std::vector<ICioBoneAccumulator*> m_bones;
};
