#pragma once

#include "oxelement.h"
#include "oxtime.h"

class OxFloatProperty;
class OxMatrix3;
class OxNode;
class OxObject;
class OxVertexMesh;

// One step of an object's deformation stack. Rest-space modifiers (morphs,
// deformers) change the mesh in the figure's rest space; a world-space
// modifier (the joint) then carries the mesh into world space. See
// OxGeomEvaluator for the order.
class OXCORE_EXPORT OxModifier : public OxElement {
    Q_OBJECT
public:
    explicit OxModifier(const QString& name = QString());

    Q_INVOKABLE OxObject* getObject() const;
    // The channel that scales the modifier's effect, if it has one.
    Q_INVOKABLE virtual OxFloatProperty* getValueChannel() const { return nullptr; }
    // True for the modifier that maps rest space to world space.
    virtual bool deformsToWorld() const { return false; }
    // Changes `mesh` (a copy the evaluator owns) for `node` at `time`; returns
    // 0, or a non-zero code when the mesh does not fit the modifier (left as is).
    virtual unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const = 0;
    // Called after the modifier joined or left an object (getObject tells which).
    virtual void objectChanged() {}
    // A weight-map modifier shapes a mesh that weight maps were painted on;
    // the mark, stored with the modifier, does not change how it applies.
    Q_INVOKABLE bool isWeightMapModifier() const { return m_weightMapModifier; }
    Q_INVOKABLE void setIsWeightMapModifier(bool weightMap) { m_weightMapModifier = weightMap; }

    OX_SAVES_SECTIONS

    enum ModifierSection : short { SectionModifierFlags = 580 };

    // The reverse of apply: `mesh`, a result of apply at `time`, back to what
    // apply was given. Returns 0, or a non-zero code when the mesh does not
    // fit. By default apply is inverted by iteration, so any deformer inverts.
    virtual unsigned int applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const;

protected:
    // Solves apply(x) = mesh per vertex by iteration from `guess` applied to
    // the mesh (the inverse of apply's overall map, when known), each step
    // correcting a vertex by its residual through the local inverse of apply,
    // until every vertex is within 1e-6 or 30 steps have run.
    unsigned int invertByIteration(OxVertexMesh& mesh, const OxNode& node, OxTime time, const OxMatrix3& guess) const;

Q_SIGNALS:
    void modifierChanged();

private:
    bool m_weightMapModifier = false;
};
