#pragma once

#include "lufigbonelist.h"
#include "lufigmatlist.h"
#include "lufigmorphlist.h"
#include "lufigweightlist.h"
#include "oxvec3.h"

#include <QList>
#include <QObject>
#include <QVector>
#include <memory>

class OxMorph;
class OxObject;
class OxPolyMesh;
class OxPolyShape;
class OxProperty;
class OxShape;
class OxSkeleton;
class OxVertexMesh;

// One mesh per figure for an export: every bone's geometry in the figure's
// rest space, appended in bone order with its UVs, faces and materials,
// optionally welded where a bone's vertices equal its parent bone's, with
// the maps from the appended numbering to the final one and a buffer that
// holds one morph's deltas at a time.
class LuFigureMesh : public QObject {
    Q_OBJECT
public:
    LuFigureMesh();
    ~LuFigureMesh() override;

    void setBakeMorphs(const QList<OxMorph*>& morphs) { bakeMorphs = morphs; }
    void setExportMorphs(const QList<OxMorph*>& morphs) { exportMorphs = morphs; }
    void setSkipInvisible(bool skip) { skipInvisible = skip; }

    void setFigure(OxSkeleton* skeleton);
    OxSkeleton* getFigure() const { return figure; }
    void buildShape();
    // Appends every bone at that level of detail and UV set; -1 keeps the bone's own.
    void convertBones(int level, int uvSet);
    // The welding steps, in this order.
    void weldBones();
    void updateUvCounts();
    void removeWeldedVertices();
    // One weight per driver bone and appended vertex from the bones' joint parameters.
    void calculateJointWeights();
    const LuFigWeightList* getWeightList() const { return weightList.get(); }

    OxPolyShape* getShape() const { return shape.get(); }
    OxPolyMesh* getGeometry() const;
    int getBoneCount() const { return boneList.count(); }
    int getMorphCount() const { return morphList.count(); }
    QString getMorphName(int index) const { return morphList.nameAt(index); }
    OxProperty* getMorphProperty(const QString& name) const;
    LuFigBoneListItem* findBone(const QString& name) const { return boneList.findByName(name); }
    const LuFigBoneList& getBoneList() const { return boneList; }
    const LuFigMatList& getMaterialList() const { return materialList; }
    const LuFigMorphList& getMorphList() const { return morphList; }

    bool isVertexWelded(int vertex) const;
    // The final index of an appended vertex or UV; negative for one that no face uses.
    int resolveVertex(int vertex) const { return resolve(vertexMap, vertex); }
    int resolveUv(int uv) const { return resolve(uvMap, uv); }
    // Follows the links of `map` from `index`: a value -t-1 names vertex t,
    // a self-reference ends on that negative value, and so does a cycle (-1).
    static int resolve(const QVector<int>& map, int index);
    const QVector<int>& getVertexMap() const { return vertexMap; }
    const QVector<int>& getRawWeldMap() const { return rawWeldMap; }
    int getWeldCount() const { return weldCount; }

    // Fills the buffer with the deltas of the morph at `index`; the number of deltas read.
    int loadMorphPositions(int index);
    // Adds the combined mesh's positions, so that the buffer holds the morphed ones.
    void addBasePositions();
    // The turned layout's axes for every delta of the buffer: (x, y, z) becomes (-z, -x, y).
    void turnMorphBuffer();
    const QVector<OxVec3>& getMorphBuffer() const { return morphBuffer; }

private:
    void bakeInto(OxVertexMesh& geometry, const OxObject* object) const;
    // 1 without a combined mesh, 2 without a source, else 0.
    int appendSource(OxPolyMesh* combined, const OxVertexMesh* source, const OxShape* boneShape, bool withFaces);
    int weldChild(LuFigBoneListItem& child, const LuFigBoneListItem& parent);
    // The two passes from welds to final indices; false when cancelled.
    bool mapWelds();
    static void resetIdentity(QVector<int>& map, int count);

    OxSkeleton* figure = nullptr;
    std::unique_ptr<OxPolyShape> shape;
    LuFigMorphList morphList;
    LuFigBoneList boneList;
    LuFigMatList materialList;
    std::unique_ptr<LuFigWeightList> weightList;
    // Per appended vertex its final index; while welding, -t-1 names the vertex t it is welded to.
    QVector<int> vertexMap;
    int weldCount = 0;
    QVector<int> rawWeldMap;
    QVector<int> uvMap;
    QVector<int> rawUvMap;
    QVector<OxVec3> morphBuffer;
    bool skipInvisible = true;
    QList<OxMorph*> bakeMorphs;
    QList<OxMorph*> exportMorphs;
};
