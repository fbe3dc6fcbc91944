#pragma once

#include "oxtime.h"

// One key of a control point's track: a position in layer coordinates at a
// scene time.
class OxPointKey {
public:
    OxPointKey(float x, float y, OxTime time) : m_x(x), m_y(y), m_time(time) {}

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    OxTime getTime() const { return m_time; }

private:
    float m_x;
    float m_y;
    OxTime m_time;
};
