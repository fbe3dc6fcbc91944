#pragma once

#include "oxposerjointparam.h"

#include <QVector>

class OxNode;

// A joint parameter the exporter makes where a bone's own parameters leave
// weight missing: it drives nothing in the scene and gives the vertices of
// `node`'s geometry the weights it is told, on its driver bone's rotation
// channel for its axis. It answers as a bend parameter, the kind whose
// weights the joint weights read.
class LuFakeJointParam : public OxPoserJointParam {
    Q_OBJECT
public:
    LuFakeJointParam(OxNode* driver, OxNode* node, int axis);

    int type() const override { return BendParam; }
    void updateWeights(QVector<qint16>& weightMap, const OxNode* node, const OxVertexMesh* geometry) override;

    void setAllWeights(float value);
    void setWeights(const QVector<float>& values) { weights = values; }
    const QVector<float>& getStoredWeights() const { return weights; }
    OxNode* getNode() const { return node; }

protected:
    float zoneWeight(const ZoneFrame&, const OxVec3&) const override { return 0.0f; }

private:
    OxNode* node;
    QVector<float> weights;
};
