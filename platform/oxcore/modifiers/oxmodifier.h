#pragma once

#include "oxelement.h"
#include "oxtime.h"

class OxFloatProperty;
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

Q_SIGNALS:
    void modifierChanged();
};
