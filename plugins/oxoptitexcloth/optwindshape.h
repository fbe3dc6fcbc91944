#pragma once

#include "oxvec3.h"

#include <QString>
#include <QVector>

// A built-in outline the wind node draws: points and faces (each a loop of
// point indices), in the node's space, twenty units (centimetres) across.
struct OptWindShape {
    QVector<OxVec3> points;
    QVector<QVector<int>> faces;

    // The outline named `name` ("fan"), or null for a name of none.
    static const OptWindShape* find(const QString& name);
};
