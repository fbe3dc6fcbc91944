#pragma once

#include "oxpnt2.h"
#include "oxvec3.h"

#include <QString>
#include <QVector>

// A material of a mesh the modeller sent back, as the record holds it.
struct OxBridgeMaterialRecord {
    QString name;
    float diffuse[3] = {0, 0, 0};
    QString diffuseMap;
    float specular[3] = {0, 0, 0};
    float glossiness = 0;
    float transparency = 0;
    float bumpStrength = 0;
    QString bumpMap;
};

// One face: its corners are `count` entries of the record's corner arrays
// from `first`.
struct OxBridgeFaceRecord {
    int material = 0;
    int first = 0;
    int count = 0;
};

// A mesh the modeller sent back, checked: every index lies inside its arrays
// (a UV index of -1 is none), every material index below the materials the
// shape gets (one "default" when the record has none).
struct OxBridgeRecord {
    QString label;
    QVector<OxVec3> vertices;
    QVector<OxPnt2> uvs;
    QVector<OxBridgeMaterialRecord> materials;
    QVector<OxBridgeFaceRecord> faces;
    QVector<int> cornerVertices;
    QVector<int> cornerUVs;
    QString text;
};
