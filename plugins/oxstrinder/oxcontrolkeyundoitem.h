#pragma once

#include "oxtime.h"
#include "oxundoitem.h"

#include <memory>

class OxControlPoint;

// A key of a control point's track that an undo step puts back or takes away.
// It holds the control point weakly: once the point is gone, nothing happens.
class OxControlKeyUndoItem : public OxUndoItem {
public:
    OxControlKeyUndoItem(OxControlPoint* point, float x, float y, OxTime time);

protected:
    void insertKey();
    void removeKey();

private:
    std::weak_ptr<OxControlPoint*> m_point;
    float m_x;
    float m_y;
    OxTime m_time;
};
