#pragma once

#include "oxdensematrix.h"
#include "oxpivotedelimination.h"

#include <QList>
#include <QVector>

class OxMatrix4;
class OxStrinderPose;

// The radial-basis system that blends the values stored in pose dots at a
// control point: kernel phi(r) = r on integer dot positions plus an affine
// part (a line when the dots lie on one, else a plane).
class OxStrinderBlend {
public:
    // The system of `poses` (the enabled ones, at least two) for the control
    // point (x, y).
    OxStrinderBlend(const QList<OxStrinderPose*>& poses, float x, float y);

    const OxDenseMatrix& matrix() const { return m_matrix; }
    bool isCollinear() const { return m_collinear; }
    // The control point's coordinate along the dots' line (collinear only).
    double along() const { return m_along; }

    // The interpolant through `values` (one per pose, in order) at the
    // control point; NaN when the system is singular (two dots at one
    // integer position).
    double interpolate(const QVector<double>& values) const;

    // The kernel's distance: coordinates truncated to integers first.
    static double distance(float px, float py, float qx, float qy);
    // Makes the rotation part (upper left 3 x 3) of `m` orthonormal again.
    static void orthonormalize(OxMatrix4& m);

private:
    // Fills the positions, the collinear flag and the matrix; returns the matrix.
    const OxDenseMatrix& buildSystem(const QList<OxStrinderPose*>& poses);
    void buildKernel();
    void buildCollinear();
    void buildPlanar();

    QVector<float> m_x;
    QVector<float> m_y;
    float m_controlX;
    float m_controlY;
    bool m_collinear = true;
    double m_along = 0.0;
    OxDenseMatrix m_matrix;
    // Eliminated once for every quantity of the blend; declared last, as it
    // is built from the members above.
    OxPivotedElimination m_elimination;
};
