#pragma once

#include <QVector>

// A dense matrix of doubles addressed from 1: (r, c) for 1 <= r <= rows and
// 1 <= c <= columns. Column vectors are N x 1 matrices.
class OxDenseMatrix {
public:
    OxDenseMatrix() : OxDenseMatrix(1, 1) {}
    OxDenseMatrix(int rows, int columns) : m_rows(rows), m_columns(columns), m_values(rows * columns, 0.0) {}

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    double& operator()(int row, int column) { return m_values[(row - 1) * m_columns + (column - 1)]; }
    double operator()(int row, int column) const { return m_values[(row - 1) * m_columns + (column - 1)]; }
    void fill(double value) { m_values.fill(value); }

private:
    int m_rows;
    int m_columns;
    QVector<double> m_values;
};
