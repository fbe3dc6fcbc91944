#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <map>
#include <string>

// The morph targets of one mesh, or of several meshes merged in order: each
// target's deltas, default weight and vertex count, and the names under
// which merged targets came in and were written out.
class TMorphAccumulator
    : public TCountedObject<ICioMorphAccumulator, CioQueryTable::Class::MorphAccumulator, ICioMorphAccumulator> {
public:
    // The document makes the targets' ids unique; it is not referenced.
    explicit TMorphAccumulator(ICioDocument* document);
    ~TMorphAccumulator() override;

    unsigned long SetMethod(int method) override;
    unsigned long AddTarget(const char* id, const char* name, ICioMorphTarget** target, float weight, int vertexCount) override;
    unsigned long SetVertexCount(int count) override;
    bool Append(ICioMorphAccumulator* other) override;
    int GetVertexCount() override;
    int GetTargetCount() override;
    ICioMorphTarget* GetTarget(int index) override;
    float GetTargetWeight(int index) override;
    int GetTargetVertexCount(int index) override;
    bool WriteTo(ICioMorph* morph) override;
    const char* GetMappedName(const char* key) override;
    bool GetCombineByName() override;
    void SetCombineByName(bool combine) override;

    // Stores into *target the first target named `name` (exact bytes), or null.
    virtual void FindTarget(const char* name, ICioMorphTarget** target);

private:
    using NameMap = std::map<std::string, std::string>;

    void appendTarget(ICioMorphTarget* target, float weight, int vertexCount);
    void mergeTarget(ICioMorphAccumulator* other, int index, int offset);
    bool writeTarget(ICioMorph* morph, ICioDocument* document, ICioGeometry* base, int index, int firstTarget, NameMap& written);

    int m_method = 1;
    ICioDocument* m_document;
    int m_vertexCount = 0;
    TArray<CioSmartPtr<ICioMorphTarget>> m_targets;
    TArray<float> m_weights;
    TArray<int> m_vertexCounts;
    NameMap m_nameMap;
    bool m_combineByName = true;
};
