#pragma once

#include "oxmodifier.h"
#include "oxmorphdeltas.h"
#include "oxtsharedpointer.h"

class OxMorphDeltas;
class OxQuat;

// A morph target: moves vertices by its deltas times its value channel. The
// deltas may be shared with other morphs: an edit of them shows in each.
class OXCORE_EXPORT OxMorph : public OxModifier {
    Q_OBJECT
public:
    // Holds a reference to `deltas` (new empty ones without).
    explicit OxMorph(OxMorphDeltas* deltas = nullptr);
    ~OxMorph() override;

    OxFloatProperty* getValueChannel() const override { return m_value; }
    Q_INVOKABLE OxMorphDeltas* getDeltas() const { return m_deltas.get(); }
    // Holds a reference to `deltas` and lets go of the previous ones.
    Q_INVOKABLE void setDeltas(OxMorphDeltas* deltas);

    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // Subtracts the deltas at the value of `time`.
    unsigned int applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // A morph placed after the joint: its deltas, kept in the bone's unposed
    // frame, are turned by `turn` (the bone's local rotation) and added to the
    // posed mesh, or subtracted with `reverse`.
    unsigned int applyTurned(OxVertexMesh& mesh, OxTime time, const OxQuat& turn, bool reverse = false) const;
    void setStorablePaths(const QString& path) override { m_deltas->setStorablePath(path); }

    OX_SAVES_SECTIONS_AND_POINTERS

    // Files written before deltas were shared embed them in SectionMorphDeltas.
    enum MorphSection : short { SectionMorphDeltas = 610, SectionSharedDeltas = 611 };

Q_SIGNALS:
    void deltasChanged();

private:
    OxFloatProperty* m_value;
    OxTSharedPointer<OxMorphDeltas> m_deltas;
    QMetaObject::Connection m_deltasConnection;
};
