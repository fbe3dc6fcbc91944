#pragma once

#include "oxdensematrix.h"

#include <QVector>

// A square system A x = b eliminated once by Gaussian elimination with scaled
// partial pivoting (rows addressed through a pivot order, never moved), then
// solved for any number of right-hand sides. Elimination does not depend on
// b, so every solve gives exactly what eliminating A together with that b
// gives.
class OxPivotedElimination {
public:
    explicit OxPivotedElimination(OxDenseMatrix a);

    // A zero pivot against its row's scale: two equal rows, or a zero row.
    bool isSingular() const { return m_singular; }
    // 0 when singular.
    double determinant() const { return m_determinant; }
    // Fills x (N x 1) with the solution for `b` (N x 1). Returns false and
    // fills x with NaN when the system is singular or the solution is not
    // finite.
    bool solve(OxDenseMatrix b, OxDenseMatrix& x) const;

    // Solves a x = b on copies; returns the determinant (0 when singular, x
    // then NaN).
    static double solveLinearSystem(const OxDenseMatrix& a, const OxDenseMatrix& b, OxDenseMatrix& x);

private:
    // The eliminated matrix with the multipliers in place of the eliminated
    // entries.
    OxDenseMatrix m_factors;
    QVector<int> m_order;
    double m_determinant = 0.0;
    bool m_singular = false;
};
