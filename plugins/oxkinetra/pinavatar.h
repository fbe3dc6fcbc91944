#pragma once

#include <QString>
#include <QVector>

#include "oxvec3.h"

// The built-in wireframe of the pin the physics posing tool draws at pinned
// bones ("PinAvatar"): a push-pin about 5 units tall, upright along y with
// its point at the bottom; 13 rings of 9 vertices and the point, joined by
// 108 quadrilaterals, 9 triangles and the 9-sided cap.
struct PinAvatar {
    QVector<OxVec3> vertices;
    // Vertex indices of each polygon.
    QVector<QVector<int>> polygons;

    // The mesh of that name, made once; null for any other name.
    static const PinAvatar* find(const QString& name);
};
