#pragma once

#include <QVector>

#include "kfbxgeometry.h"

// A polygon mesh. Polygons are built corner by corner; while one is open,
// its material number goes to layer 0's material element (by polygon) and
// each corner's UV index to layer 0's UV element (by polygon vertex, index
// to direct), when layer 0 has them.
class FBXSDK_EXPORT KFbxMesh : public KFbxGeometry {
public:
    static KFbxMesh* create(KFbxSdkManager* manager, const QString& name);
    EAttributeType getAttributeType() const override { return eMESH; }

    // Texture and group numbers are accepted for the callers' sake; the
    // files carry no per-polygon texture or group. A polygon still open is ended first.
    void beginPolygon(int material = -1, int texture = -1, int group = -1, bool legacy = true);
    // A corner of the open polygon; ignored when none is open.
    void addPolygon(int controlPoint, int uvIndex = -1);
    // Ends the open polygon; one with fewer than three corners is dropped.
    void endPolygon();

    int getPolygonCount() const { return starts.size(); }
    int getPolygonSize(int polygon) const;
    int getPolygonVertex(int polygon, int corner) const;
    int getPolygonVertexCount() const { return corners.size(); }

    // Sets layer 0's normals (made when missing) to one normal per control
    // point: the normalised sum of the area-weighted normals of the polygons
    // that use it, their corners taken as counter-clockwise (or clockwise).
    void computeVertexNormals(bool counterClockwise = true);

private:
    using KFbxGeometry::KFbxGeometry;
    void rollBackOpenPolygon();

    QVector<int> starts;
    QVector<int> corners;
    // The open polygon: its first corner and the lengths of layer 0's index arrays when it began.
    bool open = false;
    int openStart = 0;
    int openUvIndices = 0;
    int openMaterialIndices = 0;
};
