#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class KFbxNode;
class OxMap;
class OxNode;
class OxPolyMesh;

// One bone of a figure being exported: where its vertices and UVs lie in the
// figure's appended numbering, how many were welded away, the joint weights
// added to each of its vertices and the skeleton node made for it.
class LuFigBoneListItem : public QObject {
    Q_OBJECT
public:
    LuFigBoneListItem() = default;
    LuFigBoneListItem(const LuFigBoneListItem& other);
    LuFigBoneListItem& operator=(const LuFigBoneListItem& other);

    QString name;
    OxNode* node = nullptr;
    int firstVertex = 0;
    int weldCount = 0;
    int vertexCount = 0;
    int uvCount = 0;
    int firstUv = 0;

    // Sets the vertex count and zeroes both weight arrays over it.
    void reset(int count);
    void zeroWeights();
    void addWeight(int index, float value);
    // Changes the sum at `index` alone, its count kept.
    void addToSum(int index, float value);
    // 0 with the sum and count at `index`; 1 with zeros when it lies outside the arrays.
    int getWeight(int index, float& sum, int& count) const;
    // Adds every non-zero value of `values` to the sums, growing the arrays to its length.
    void accumulate(const QVector<float>& values);
    const QVector<float>& getWeightSums() const { return weightSums; }
    const QVector<int>& getWeightCounts() const { return weightCounts; }

    // The bone's current geometry as a polygon mesh; null when a link is missing.
    OxPolyMesh* getGeometry() const;
    OxMap* getUVs() const;
    void setFbxNode(KFbxNode* made) { fbxNode = made; }
    KFbxNode* getFbxNode() const { return fbxNode; }

private:
    KFbxNode* fbxNode = nullptr;
    QVector<float> weightSums;
    QVector<int> weightCounts;
};
