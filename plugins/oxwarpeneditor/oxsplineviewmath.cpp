/*
 * Does the work of gluPickMatrix and gluUnProject with Qt types and reads OpenGL selection
 * records, without any shared state.
 */
#include "oxsplineviewmath.h"

#include <QVector4D>

QMatrix4x4 OxSplineViewMath::pickRegion(const QPointF& centre, double size, const QRect& viewport)
{
    QMatrix4x4 region;
    if (size <= 0)
        return region;
    // For a width of 200, centre 50 and size 10, the shift is 10 and the scale 20. The centre, at
    // -0.5 in normalised coordinates, then lands on 0.
    region.translate(float((viewport.width() - 2.0 * (centre.x() - viewport.x())) / size),
                     float((viewport.height() - 2.0 * (centre.y() - viewport.y())) / size), 0.0f);
    region.scale(float(viewport.width() / size), float(viewport.height() / size), 1.0f);
    return region;
}

bool OxSplineViewMath::unProject(const QPointF& window, double depth, const QMatrix4x4& modelView, const QMatrix4x4& projection,
                                 const QRect& viewport, QVector3D& point)
{
    bool invertible = false;
    const QMatrix4x4 inverse = (projection * modelView).inverted(&invertible);
    if (!invertible || viewport.width() <= 0 || viewport.height() <= 0)
        return false;
    // Maps the window point and depth to the range -1 to 1 that the inverted matrices expect.
    const QVector4D normalised(float(2.0 * (window.x() - viewport.x()) / viewport.width() - 1.0),
                               float(2.0 * (window.y() - viewport.y()) / viewport.height() - 1.0), float(2.0 * depth - 1.0),
                               1.0f);
    const QVector4D scene = inverse * normalised;
    if (qFuzzyIsNull(scene.w()))
        return false;
    point = scene.toVector3D() / scene.w();
    return true;
}

int OxSplineViewMath::lastPickedName(const unsigned int* buffer, int bufferSize, int hits)
{
    int picked = -1;
    int at = 0;
    for (int hit = 0; hit < hits && at < bufferSize; ++hit) {
        const int names = int(buffer[at]);
        // Skips the count and the two depth values to reach the names. Later hits overwrite
        // earlier ones, so among overlapping points the one drawn last wins.
        at += 3;
        for (int i = 0; i < names && at < bufferSize; ++i, ++at)
            if (int(buffer[at]) >= 0)
                picked = int(buffer[at]);
    }
    return picked;
}
