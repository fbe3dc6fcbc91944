#pragma once

#include "oxmodifier.h"

class OxMorphDeltas;
class OxQuat;

// A morph target: moves vertices by its deltas times its value channel.
class OXCORE_EXPORT OxMorph : public OxModifier {
    Q_OBJECT
public:
    // Takes ownership of `deltas`.
    explicit OxMorph(OxMorphDeltas* deltas = nullptr);
    ~OxMorph() override;

    OxFloatProperty* getValueChannel() const override { return m_value; }
    Q_INVOKABLE OxMorphDeltas* getDeltas() const { return m_deltas; }
    // Takes ownership and deletes the previous deltas.
    Q_INVOKABLE void setDeltas(OxMorphDeltas* deltas);

    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // Subtracts the deltas at the value of `time`.
    unsigned int applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // A morph placed after the joint: its deltas, kept in the bone's unposed
    // frame, are turned by `turn` (the bone's local rotation) and added to the
    // posed mesh, or subtracted with `reverse`.
    unsigned int applyTurned(OxVertexMesh& mesh, OxTime time, const OxQuat& turn, bool reverse = false) const;

    OX_SAVES_SECTIONS

    enum MorphSection : short { SectionMorphDeltas = 610 };

Q_SIGNALS:
    void deltasChanged();

private:
    OxFloatProperty* m_value;
    OxMorphDeltas* m_deltas = nullptr;
};
