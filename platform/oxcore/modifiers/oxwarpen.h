#pragma once

#include "oxnode.h"

#include <QList>
#include <QPointer>

class OxWarpenBase;
class OxWarpenModifier;
class OxWarpenZone;

// A deformer: moving it away from its base pulls the vertices of the nodes it
// is applied to, weighted by its zone's spline of the distance from the base
// in units of the zone's scale.
class OXCORE_EXPORT OxWarpen : public OxNode {
    Q_OBJECT
public:
    explicit OxWarpen(const QString& name = QString());

    Q_INVOKABLE OxWarpenBase* getBase() const;
    Q_INVOKABLE void setBase(OxWarpenBase* base);
    Q_INVOKABLE OxWarpenZone* getZone() const;
    Q_INVOKABLE void setZone(OxWarpenZone* zone);
    // Adds a modifier for this deformer to the node's object (undoable) and
    // returns it; null when the node has no object.
    Q_INVOKABLE OxWarpenModifier* applyToNode(OxNode* node);
    // The modifiers on objects that refer to this deformer, oldest first;
    // after a load, in the order the scene file holds them.
    Q_INVOKABLE int getNumModifiers() const { return m_modifiers.size(); }
    Q_INVOKABLE OxWarpenModifier* getModifier(int index) const { return m_modifiers.value(index); }
    // The pull at world position `p` of a vertex at rest, before the modifier's value.
    OxVec3 displacementAt(const OxVec3& p, OxTime time) const;

    OX_SAVES_SECTIONS_AND_POINTERS

    enum WarpenSection : short { SectionParts = 170 };

private:
    friend class OxWarpenModifier;
    void addReferringModifier(OxWarpenModifier* modifier);
    void removeReferringModifier(OxWarpenModifier* modifier);

    QPointer<OxWarpenBase> m_base;
    QPointer<OxWarpenZone> m_zone;
    QList<OxWarpenModifier*> m_modifiers;
};
