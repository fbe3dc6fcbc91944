#pragma once

#include "icio.h"
#include "textraobject.h"

#include <map>
#include <string>
#include <vector>

class FCDENode;

// The sparse targets of a morph controller, kept in its "OXA" technique as
// `morph_extra`: the target geometries, their weights, one vertex-index
// source per target and a source of the targets' vertex counts. Target ids
// read from a file are looked up by ResolveTargets.
class TMorphObject : public TExtraObject {
public:
    TMorphObject();
    ~TMorphObject() override;

    // Writes into and reads from a `morph_extra` element.
    void Write(FCDENode* element);
    void Read(FCDENode* element);
    void Write(FCDETechnique* technique) override;
    void Read(FCDETechnique* technique) override;
    TExtraObject* Clone() override;

    // The owning morph (uncounted): its id names the sources written, its
    // document resolves the targets.
    void SetMorph(ICioMorph* morph);
    ICioMorph* GetMorph() const;
    void SetVertexCounts(ICioIntSource* counts);
    ICioIntSource* GetVertexCounts() const;

    // Appends a target with its weight and index source, and its vertex count
    // to the vertex-count source.
    void AddTarget(ICioGeometry* target, float weight, ICioIntSource* indices, int vertexCount);
    int GetTargetCount() const;
    ICioGeometry* GetTarget(int index) const;
    int GetWeightCount() const;
    float GetWeight(int index) const;
    // False for an index outside the weights.
    bool SetWeight(int index, float weight);
    int GetIndexSourceCount() const;
    ICioIntSource* GetIndexSource(int index) const;
    const std::vector<std::string>& GetTargetIds() const;
    // Appends the geometries the read ids name in the morph's document; an id
    // that names none is dropped together with the weight, index source and
    // vertex count at its position. The ids are then forgotten.
    void ResolveTargets();

private:
    std::string sourceId(const char* suffix) const;
    void writeWeights(FCDENode* element) const;
    void writeTargets(FCDENode* element) const;
    void writeIndices(FCDENode* element) const;
    void writeInputs(FCDENode* element) const;
    void readInput(const std::string& semantic, FCDENode* source);
    // The array child of a `source` element, or null for another element.
    static FCDENode* sourceArray(FCDENode* source, const char* arrayName);

    TArray<CioSmartPtr<ICioGeometry>> m_targets;
    TArray<float> m_weights;
    CioSmartPtr<ICioIntSource> m_vertexCounts;
    TArray<CioSmartPtr<ICioIntSource>> m_indexSources;
    std::vector<std::string> m_targetIds;
    std::map<std::string, FCDENode*> m_idTable;
    ICioMorph* m_morph = nullptr;
};
