/*
 * Replays the insertion or removal of one key on a control point's track. The key is kept as plain
 * values, since the track deletes its key objects; each insertion builds a new one.
 */
#include "oxcontrolkeyundoitem.h"

#include "oxcontrolpoint.h"
#include "oxpointkey.h"

OxControlKeyUndoItem::OxControlKeyUndoItem(OxControlPoint* point, float x, float y, OxTime time)
    : m_point(point->liveness()), m_x(x), m_y(y), m_time(time)
{
}

void OxControlKeyUndoItem::insertKey()
{
    if (const std::shared_ptr<OxControlPoint*> point = m_point.lock())
        (*point)->addKey(new OxPointKey(m_x, m_y, m_time));
}

void OxControlKeyUndoItem::removeKey()
{
    if (const std::shared_ptr<OxControlPoint*> point = m_point.lock())
        (*point)->removeKeyAt(m_time);
}
