#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <string>

// One morph target while a morph is gathered: sparse vertex deltas and the
// keys of the target's weight animation. Written out as a document geometry,
// either whole over a base geometry or as the deltas with an index source.
class TMorphTarget : public TCountedObject<ICioMorphTarget, CioQueryTable::Class::MorphTarget, ICioMorphTarget> {
public:
    // The id is made unique in the document (kept as given without one).
    TMorphTarget(ICioDocument* document, const char* id, const char* name);
    ~TMorphTarget() override;

    bool AddDelta(int vertexIndex, float x, float y, float z) override;
    bool SetDeltas(int count, const int* indices, const float* xyz) override;
    bool AddDeltas(int count, const int* indices, const float* xyz, int offset) override;
    const char* GetId() override;
    bool HasDeltas() override;
    int GetDeltaCount() override;
    const float* GetDeltaPositions() override;
    const int* GetDeltaIndices() override;
    bool WriteSparse(ICioGeometry* geometry, ICioIntSource* indices) override;
    bool WriteComplete(ICioGeometry* geometry, ICioGeometry* base) override;
    const char* GetName() override;
    int GetKeyCount() override;
    void SetKey(int index, int interpolation, float input, float output, const float* extra) override;
    void AddKey(int interpolation, float input, float output, const float* extra) override;
    bool GetKey(int index, int* interpolation, float* input, float* output, float* extra) override;

    // Empties the delta list, which SetDeltas refuses to do.
    void ClearDeltas();

    // The extra values of a Bezier or TCB key.
    static constexpr int kKeyExtraCount = 5;

private:
    struct WeightKey {
        int interpolation = 0;
        float input = 0.0f;
        float output = 0.0f;
        float extra[kKeyExtraCount] = {};
    };
    static WeightKey makeKey(int interpolation, float input, float output, const float* extra);

    std::string m_id;
    std::string m_name;
    TArray<int> m_deltaIndices;
    TArray<float> m_deltaPositions;
    TArray<WeightKey> m_keys;
};
