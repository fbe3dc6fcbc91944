#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QString>

class OxElement;
class OxFloatProperty;
class OxMorphDeltas;
class OxObject;
class OxShape;

// The morphs of an object as morph targets of an accumulator: which morphs
// go, their ids, weights and deltas, and for animated exports their weight
// keys. Records each target's id and owner for the property links.
class OxColladaMorphExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // Adds one target per eligible morph of `object` for `shape`, with ids
    // "<morph>-<suffix>"; `owner` is the element the targets belong to. False
    // when the accumulator refuses a target or a target its deltas; the
    // targets added before stay.
    bool exportMorphs(OxShape* shape, OxObject* object, OxElement* owner, ICioMorphAccumulator* accumulator,
                      const QString& suffix);
    // Copies the deltas into the target; false when either is null.
    static bool setTargetDeltas(const OxMorphDeltas* deltas, ICioMorphTarget* target);
    // Keys the channel's weight (times `factor` when given) at every time step
    // from `start` rounded down to `end` rounded up to whole steps.
    static void keyMorphWeight(ICioMorphTarget* target, OxFloatProperty* channel, int start, int end, OxFloatProperty* factor);
};
