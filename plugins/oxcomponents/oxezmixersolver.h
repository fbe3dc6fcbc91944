#pragma once

#include <QPoint>
#include <QVector>

// Radial-basis weights of a shape mixer: each control's weight at the
// driver's position, reproducing constant and linear functions, so that on a
// control's centre that control weighs 1 and the others 0.
class OxEzMixerSolver {
public:
    // Fills `weights` with one weight per centre, in order, for the driver at
    // `driver`. Returns false and leaves `weights` empty when there are fewer
    // than two centres or the system is singular (coincident centres).
    static bool computeWeights(const QVector<QPoint>& centres, const QPoint& driver, QVector<float>& weights);

    // Distance between two pixel positions, in single precision.
    static float distance(const QPoint& a, const QPoint& b);
    // Whether every centre lies within the tolerance of the line through the first two.
    static bool isCollinear(const QVector<QPoint>& centres);
};
