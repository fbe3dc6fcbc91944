#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QRect>
#include <QVector3D>

// The arithmetic of the spline view's picking, kept apart from OpenGL.
class OxSplineViewMath {
public:
    // The matrix that, multiplied before a projection, narrows it to a
    // `size` × `size` pixel region centred on `centre` (window coordinates,
    // y up) of `viewport`.
    static QMatrix4x4 pickRegion(const QPointF& centre, double size, const QRect& viewport);
    // The scene point that window point `window` (y up) at window depth
    // `depth` shows; false when the matrices cannot be inverted.
    static bool unProject(const QPointF& window, double depth, const QMatrix4x4& modelView, const QMatrix4x4& projection,
                          const QRect& viewport, QVector3D& point);
    // The last non-negative name in a selection buffer of `hits` records
    // (count, depth range, names); -1 for none.
    static int lastPickedName(const unsigned int* buffer, int bufferSize, int hits);
};
