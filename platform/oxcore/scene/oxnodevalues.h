#pragma once

#include "oxcore_export.h"

#include <QList>

class OxFloatProperty;
class OxNode;
class OxProperty;
class OxSkeleton;

// The values of some nodes that the posing commands work on, chosen by kind,
// and those commands: memorize, restore, zero, clear animation, limits, lock.
// Changes are recorded in the undo hold the caller keeps open.
class OXCORE_EXPORT OxNodeValues {
public:
    enum Kind {
        // Every property the nodes show, their objects' morph channels included.
        AllValues,
        // The translate, rotate and scale channels.
        Transforms,
        // The floating-point values other than the transform channels.
        Morphs
    };
    enum Operation { Memorize, Restore, Zero, ClearKeys, LimitsOn, LimitsOff, Lock, Unlock };

    OxNodeValues(const QList<OxNode*>& nodes, Kind kind);

    // The figure's root and then its bones.
    static QList<OxNode*> figureNodes(const OxSkeleton* figure);
    static QList<OxFloatProperty*> transformChannels(const OxNode* node);

    QList<OxProperty*> properties() const;
    // Each operation acts on the properties it fits: the value operations on
    // floating-point values (clearing keys on any numeric one), locking on any
    // property. Restore, Zero and ClearKeys leave locked properties alone.
    // Zero sets scales to one and everything else to zero.
    void apply(Operation operation) const;

private:
    QList<OxProperty*> propertiesOf(const OxNode* node) const;
    static void apply(Operation operation, OxProperty* property, const OxNode* node);

    QList<OxNode*> m_nodes;
    Kind m_kind;
};
