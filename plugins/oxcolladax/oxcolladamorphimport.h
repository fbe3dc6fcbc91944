#pragma once

#include "icio.h"
#include "oxcolladapart.h"

#include <QHash>
#include <QString>

class OxMorph;
class OxNode;
class OxObject;
class OxPolyShape;
struct OxColladaImportData;

// The targets of a document morph as morphs of an object: full targets make
// new morphs, sparse targets fill the morphs that the node's morph properties
// made. Works for whole objects and for the parts of a figure cut from one
// mesh by face groups, whose vertices the parts number anew.
class OxColladaMorphImport : public OxColladaPart<OxColladaImportData> {
public:
    // Whole-mesh vertex to part vertex.
    using VertexMap = QHash<int, int>;
    // Who holds the morphed shape: a sparse target's vertex count is set on
    // a morph node only when it is above 0, on an alternate shape always.
    enum Holder { MorphNode, AlternateShape };

    using OxColladaPart::OxColladaPart;

    // A new morph on `object` with the target's non-zero deltas (positions
    // minus the base when `positions`); null when none is non-zero, or the
    // object has no current vertex-mesh shape.
    static OxMorph* createMorphFromTarget(OxObject* object, float scale, ICioGeometry* target, bool positions,
                                          const VertexMap* map);
    // Adds the sparse target's deltas, zero ones too, to `morph`: as many as
    // the shorter of the index and position lists gives, leaving out
    // vertices outside the object's base mesh (or the map). True when any was added.
    static bool addSparseDeltas(OxObject* object, OxMorph* morph, float scale, ICioGeometry* target, ICioIntSource* indices,
                                const VertexMap* map);
    // The target's name; without one its id cut before a last "-", or "Morph".
    static QString morphNameOf(ICioGeometry* target);

    // The morph pass of a morph node or an alternate morph shape.
    void importMorphs(OxObject* object, ICioMorph* morph, Holder holder);
    // The morphs of one figure part: the part's vertices are those of face
    // group `group` of the whole shape's mesh.
    void importPartMorphs(OxNode* part, const QString& group, OxPolyShape* whole, ICioMorph* morph);
    // Gives a morph made from a full target the target's weight in the file;
    // a weight its value cannot hold is told to the user after the read.
    void takeFileWeight(OxMorph* made, float weight);

private:
    float scale() const;
    // A weight of the file that the morph does not end up holding (a part
    // morph whose value no property sets, a weight beyond the value's limits)
    // is told to the user after the read.
    void noteFileWeight(OxMorph* made, float weight);
};
