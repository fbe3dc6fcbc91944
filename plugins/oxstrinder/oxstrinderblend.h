#pragma once

#include "oxdensematrix.h"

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
    // Solves a x = b by Gaussian elimination with scaled partial pivoting on
    // its own copies; returns the determinant. A zero pivot (a singular
    // system) gives x filled with NaN and the determinant 0.
    static double solveLinearSystem(OxDenseMatrix a, OxDenseMatrix b, OxDenseMatrix& x);
    // Makes the rotation part (upper left 3 x 3) of `m` orthonormal again.
    static void orthonormalize(OxMatrix4& m);

private:
    // The system eliminated once: the multipliers in place of the eliminated
    // entries and the pivot order, for every right-hand side of the blend.
    struct Elimination {
        OxDenseMatrix factors;
        QVector<int> order;
        double determinant = 0.0;
        bool singular = false;
    };
    static Elimination eliminate(OxDenseMatrix a);
    // Applies the elimination to `b` and solves by back substitution.
    static void substitute(const Elimination& elimination, OxDenseMatrix b, OxDenseMatrix& x);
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
    Elimination m_elimination;
};
