/*
 * Stores polygons as one flat list of corners plus the offset at which each finished polygon
 * starts, and derives normals from both. beginPolygon, addPolygon and endPolygon run in that
 * order, and a polygon counts only once endPolygon has recorded its start. Until then its corners
 * and its entries in layer 0's index arrays are provisional and can be rolled back together.
 */
#include "kfbxmesh.h"

#include <cmath>

#include "kfbxsdkmanager.h"

KFbxMesh* KFbxMesh::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxMesh(manager, name));
}

void KFbxMesh::beginPolygon(int material, int, int, bool)
{
    if (open)
        endPolygon();
    open = true;
    openStart = corners.size();
    KFbxLayer* layer = getLayer(0);
    KFbxLayerElementUV* uvs = layer ? layer->getUVs() : nullptr;
    openUvIndices = uvs ? uvs->getIndexArray().getCount() : 0;
    KFbxLayerElementMaterial* materials = layer ? layer->getMaterials() : nullptr;
    openMaterialIndices = materials ? materials->getIndexArray().getCount() : 0;
    // A negative material is stored as 0 rather than skipped, so that the entries stay in step
    // with the polygon numbers.
    if (materials && materials->getMappingMode() == KFbxLayerElement::eBY_POLYGON)
        materials->getIndexArray().add(material < 0 ? 0 : material);
}

void KFbxMesh::addPolygon(int controlPoint, int uvIndex)
{
    if (!open)
        return;
    corners.append(controlPoint);
    KFbxLayer* layer = getLayer(0);
    KFbxLayerElementUV* uvs = layer ? layer->getUVs() : nullptr;
    if (uvs && uvs->getMappingMode() == KFbxLayerElement::eBY_POLYGON_VERTEX &&
        uvs->getReferenceMode() == KFbxLayerElement::eINDEX_TO_DIRECT)
        uvs->getIndexArray().add(uvIndex);
}

void KFbxMesh::endPolygon()
{
    if (!open)
        return;
    // If the polygon began at corner 4 and there are now 6, it has only 2 corners and is undone.
    if (corners.size() - openStart < 3)
        rollBackOpenPolygon();
    else
        starts.append(openStart);
    open = false;
}

void KFbxMesh::rollBackOpenPolygon()
{
    corners.resize(openStart);
    KFbxLayer* layer = getLayer(0);
    // The arrays are only ever shortened here: setCount would pad an array that was cleared since
    // the polygon began.
    if (KFbxLayerElementUV* uvs = layer ? layer->getUVs() : nullptr)
        if (uvs->getIndexArray().getCount() > openUvIndices)
            uvs->getIndexArray().setCount(openUvIndices);
    if (KFbxLayerElementMaterial* materials = layer ? layer->getMaterials() : nullptr)
        if (materials->getIndexArray().getCount() > openMaterialIndices)
            materials->getIndexArray().setCount(openMaterialIndices);
}

int KFbxMesh::getPolygonSize(int polygon) const
{
    if (polygon < 0 || polygon >= starts.size())
        return -1;
    // The last finished polygon stops where an open one begins. With starts {0, 4}, 9 corners and
    // openStart 7, polygon 1 has 7 - 4 = 3 corners.
    const int end = polygon + 1 < starts.size() ? starts[polygon + 1] : (open ? openStart : corners.size());
    return end - starts[polygon];
}

int KFbxMesh::getPolygonVertex(int polygon, int corner) const
{
    const int size = getPolygonSize(polygon);
    // An unknown polygon has size -1, which rejects every corner before starts is indexed.
    if (corner < 0 || corner >= size)
        return -1;
    return corners[starts[polygon] + corner];
}

void KFbxMesh::computeVertexNormals(bool counterClockwise)
{
    const QVector<KFbxVector4>& points = getControlPoints();
    QVector<KFbxVector4> sums(points.size(), KFbxVector4(0, 0, 0, 0));
    // A polygon that is still open is not in starts and adds nothing to the normals.
    for (int p = 0; p < starts.size(); ++p) {
        const int size = getPolygonSize(p);
        // Newell's method: the polygon's normal scaled by twice its area.
        double n[3] = {0, 0, 0};
        for (int c = 0; c < size; ++c) {
            const int a = corners[starts[p] + c];
            const int b = corners[starts[p] + (c + 1) % size];
            // addPolygon stores control point numbers unchecked, so they are checked here before
            // they index points.
            if (a < 0 || a >= points.size() || b < 0 || b >= points.size())
                continue;
            const KFbxVector4& u = points[a];
            const KFbxVector4& v = points[b];
            n[0] += (u[1] - v[1]) * (u[2] + v[2]);
            n[1] += (u[2] - v[2]) * (u[0] + v[0]);
            // A counter-clockwise unit square from the origin in the XY plane ends with n = (0, 0,
            // 2): its edge from (1, 1) to (0, 1) adds (1 - 0) * (1 + 1).
            n[2] += (u[0] - v[0]) * (u[1] + v[1]);
        }
        const double sign = counterClockwise ? 1.0 : -1.0;
        for (int c = 0; c < size; ++c) {
            const int a = corners[starts[p] + c];
            if (a >= 0 && a < points.size())
                for (int k = 0; k < 3; ++k)
                    sums[a][k] += sign * n[k];
        }
    }
    if (getLayerCount() == 0)
        createLayer();
    auto* normals = new KFbxLayerElementNormal(QString());
    normals->setMappingMode(KFbxLayerElement::eBY_CONTROL_POINT);
    normals->setReferenceMode(KFbxLayerElement::eDIRECT);
    for (const KFbxVector4& sum : sums) {
        const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
        // A point that no polygon uses, or whose normals cancel out, gets a zero vector. This
        // avoids dividing by zero and keeps one entry per control point.
        normals->getDirectArray().add(length > 0 ? KFbxVector4(sum[0] / length, sum[1] / length, sum[2] / length, 0)
                                                 : KFbxVector4(0, 0, 0, 0));
    }
    getLayer(0)->setNormals(normals);
}
