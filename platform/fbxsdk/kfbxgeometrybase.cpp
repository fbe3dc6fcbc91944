/*
 * Stores control points and owns the layers, ignoring writes to points outside the range and
 * returning null for layers outside it.
 */
#include "kfbxgeometrybase.h"

KFbxGeometryBase::~KFbxGeometryBase() = default;

void KFbxGeometryBase::initControlPoints(int count)
{
    // Earlier points are discarded, a negative count gives none, and each new point has 1 as its
    // fourth component.
    points = QVector<KFbxVector4>(count < 0 ? 0 : count, KFbxVector4(0, 0, 0, 1));
}

void KFbxGeometryBase::setControlPointAt(const KFbxVector4& point, int i)
{
    if (i >= 0 && i < points.size())
        points[i] = point;
}

int KFbxGeometryBase::createLayer()
{
    layers.push_back(std::make_unique<KFbxLayer>());
    return int(layers.size()) - 1;
}

KFbxLayer* KFbxGeometryBase::getLayer(int i) const
{
    return i >= 0 && i < getLayerCount() ? layers[size_t(i)].get() : nullptr;
}
