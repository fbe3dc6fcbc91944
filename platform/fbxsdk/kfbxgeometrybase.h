#pragma once

#include <QVector>

#include <memory>
#include <vector>

#include "kfbxlayer.h"
#include "kfbxnodeattribute.h"
#include "kfbxvector4.h"

// Control points and layers, what meshes and shapes share.
class FBXSDK_EXPORT KFbxGeometryBase : public KFbxNodeAttribute {
public:
    ~KFbxGeometryBase() override;

    // Resets the control points to `count` points at the origin.
    void initControlPoints(int count);
    void setControlPointAt(const KFbxVector4& point, int i);
    KFbxVector4 getControlPointAt(int i) const { return points.value(i); }
    int getControlPointsCount() const { return points.size(); }
    const QVector<KFbxVector4>& getControlPoints() const { return points; }

    // Appends a layer and returns its index.
    int createLayer();
    int getLayerCount() const { return int(layers.size()); }
    KFbxLayer* getLayer(int i) const;

protected:
    using KFbxNodeAttribute::KFbxNodeAttribute;

private:
    QVector<KFbxVector4> points;
    std::vector<std::unique_ptr<KFbxLayer>> layers;
};
