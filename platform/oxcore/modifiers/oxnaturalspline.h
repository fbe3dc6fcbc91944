#pragma once

#include "oxcore_export.h"

#include <QVector>

// A natural cubic spline through points sorted by x (second derivative zero at
// both ends); outside the points it holds the end values.
class OXCORE_EXPORT OxNaturalSpline {
public:
    int getNumPoints() const { return m_x.size(); }
    float getX(int index) const { return m_x.value(index); }
    float getY(int index) const { return m_y.value(index); }
    void clear();
    // Inserts in x order (a point with an existing x replaces its y); returns the index.
    int insertPoint(float x, float y);
    void setY(int index, float y);
    bool deletePoint(int index);
    float getValue(float x) const;
    // The range of the y values.
    void getMinMax(float& min, float& max) const;
    bool operator==(const OxNaturalSpline& other) const { return m_x == other.m_x && m_y == other.m_y; }

private:
    void solve() const;
    QVector<float> m_x;
    QVector<float> m_y;
    mutable QVector<float> m_second;
    mutable bool m_solved = false;
};
