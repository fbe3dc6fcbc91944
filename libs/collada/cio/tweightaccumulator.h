#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <functional>
#include <vector>

#include "fmmatrix44.h"

class CioBendWeight;

// The skin weights of a figure whose bones were merged into one geometry,
// from the bones' Poser rigs and bend joints, in the layout of a skin's
// vertex weights: joints, weights (1.0 first), per vertex an influence count
// and per influence a (joint index, weight index) pair.
class TWeightAccumulator
    : public TCountedObject<ICioWeightAccumulator, CioQueryTable::Class::WeightAccumulator, ICioWeightAccumulator> {
public:
    TWeightAccumulator();
    ~TWeightAccumulator() override;

    bool Build(ICioFigureAccumulator* figure, ICioGeometryAccumulator* geometry) override;
    int AddJoint(ICioNode* node) override;
    bool Append(ICioWeightAccumulator* other) override;
    bool WriteToSkin(ICioSkin* skin, ICioPoserRig* rig) override;
    int GetVertexCount() override;
    const int* GetInfluenceCounts() override;
    int GetPairCount() override;
    const int* GetPairs() override;
    int GetWeightCount() override;
    const float* GetWeights() override;
    int GetJointCount() override;
    ICioNode* GetJoint(int index) override;
    bool WriteToSkinAtPose(ICioSkin* skin, ICioPoserRig* rig) override;

private:
    // The joints with the inverse bind matrix `bind` gives each (kit order), and the weights.
    bool writeJoints(ICioSkin* skin, const std::function<FMMatrix44(ICioNode*)>& bind);
    // The constructors let the lists build their entries in place: an entry
    // built aside and copied in is stored in parts and read back whole, a stall.
    struct VertexWeight {
        VertexWeight(int joint, int contributions, float weight) : joint(joint), contributions(contributions), weight(weight) {}
        int joint;
        int contributions;
        float weight;
    };
    using VertexWeightList = std::vector<VertexWeight>;
    // One joint's weight on one vertex, in the order the bones give them.
    struct WeightEntry {
        WeightEntry() = default;
        WeightEntry(int vertex, int joint, float weight) : vertex(vertex), joint(joint), weight(weight) {}
        int vertex;
        int joint;
        float weight;
    };

    // What one Build works on.
    struct Gathering {
        ICioFigureAccumulator* figure;
        ICioGeometryAccumulator* geometry;
        int vertexCount;
        // The figure's map from a bone's vertex to the merged one, looked up once.
        const int* positionMap;
        int positionMapCount;
        std::vector<WeightEntry> entries;
    };

    void addBone(Gathering& gathering, ICioBoneAccumulator* bone);
    // The joint's weight on the bone's vertices: 1 each, or by the bend joint.
    void addJointWeight(Gathering& gathering, ICioNode* joint, ICioBoneAccumulator* bone, ICioPoserJoint* bend);
    // The vertex's index in the merged geometry, or -1 when it has none.
    static int mergedVertex(const Gathering& gathering, int vertex);
    static void addWeight(VertexWeightList& list, int joint, float weight);
    static void normalize(VertexWeightList& list);
    // The entries grouped by vertex, each group in the order it was given.
    static std::vector<WeightEntry> byVertex(const Gathering& gathering);
    void buildLists(const Gathering& gathering);

    TArray<CioSmartPtr<ICioNode>> m_joints;
    TArray<float> m_weights;
    TArray<int> m_influenceCounts;
    TArray<int> m_influences;
};
