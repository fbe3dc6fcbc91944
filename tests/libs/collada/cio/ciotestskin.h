/*
 * Stands in for a skin behind the ICioSkin interface, so that a test can let other code fill it
 * and then look at what arrived. AddJoint and AddWeld append to the public vectors, while
 * SetWeights replaces what an earlier call left. The count getters answer from the sizes of those
 * vectors, but the getters of single items give null or zero or leave their outputs alone, so a
 * test reads the vectors themselves.
 */
#pragma once

// A skin for weight and controller tests: it records its joints (name and
// inverse bind matrix), its weights, welds and IK chains; every other
// operation does nothing.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ciotestcounted.h"
#include "icio.h"

class CioTestSkin : public CioTestDom<ICioSkin> {
public:
    bool IsEqual(ICioDom* other) override { return other == this; }
    ICioDocument* GetDocument() override { return nullptr; }

    unsigned long SetGeometryTarget(ICioGeometry*) override { return CIO_OK; }
    unsigned long SetMorphTarget(ICioMorph*) override { return CIO_OK; }
    unsigned long SetBindShapeMatrix(const float*) override { return CIO_OK; }
    unsigned long AddJoint(const char* id, const float* inverseBindMatrix) override
    {
        // Sixteen floats are copied, so the pointer must not be null and the caller may reuse its
        // array afterwards.
        std::array<float, 16> matrix;
        std::copy(inverseBindMatrix, inverseBindMatrix + 16, matrix.begin());
        // A null id is kept as the text "(null)", because a std::string cannot be built from a
        // null pointer.
        jointNames.push_back(id ? id : "(null)");
        jointMatrices.push_back(matrix);
        return CIO_OK;
    }
    unsigned long SetWeights(int vertexCount, const int* counts, int pairValueCount, const int* pairList, int weightCount,
                             const float* weightList) override
    {
        influenceCounts.assign(counts, counts + vertexCount);
        // pairValueCount counts single ints, not pairs: two pairs are passed as 4.
        pairs.assign(pairList, pairList + pairValueCount);
        weights.assign(weightList, weightList + weightCount);
        return CIO_OK;
    }
    unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) override
    {
        welds.emplace_back(weldNode, targetNode);
        return CIO_OK;
    }
    int GetWeldCount() override { return int(welds.size()); }
    void GetWeld(int, ICioNode**, ICioNode**) override {}
    const char* GetId() override { return "skin"; }
    ICioGeometry* GetGeometryTarget() override { return nullptr; }
    ICioMorph* GetMorphTarget() override { return nullptr; }
    const float* GetBindShapeMatrix(float*) override { return nullptr; }
    int GetJointCount() override { return int(jointNames.size()); }
    const char* GetJoint(int, float*) override { return nullptr; }
    int GetIKChainCount() override { return 0; }
    unsigned long CreateIKChain(ICioPoserIKChain**) override { return CIO_E_FAILED; }
    ICioPoserIKChain* GetIKChain(int) override { return nullptr; }
    int GetVertexCount() override { return int(influenceCounts.size()); }
    int GetInfluenceCount(int) override { return 0; }
    void GetInfluence(int, int, int*, float*) override {}

    std::vector<std::string> jointNames;
    // The matrix at an index belongs to the name at the same index of jointNames.
    std::vector<std::array<float, 16>> jointMatrices;
    std::vector<int> influenceCounts;
    std::vector<int> pairs;
    std::vector<float> weights;
    // Plain pointers without a reference: the nodes must outlive whatever follows them.
    std::vector<std::pair<ICioNode*, ICioNode*>> welds;
};
