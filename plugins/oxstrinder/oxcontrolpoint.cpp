/*
 * Keeps a control point's position and its time-sorted track of keys, which it owns. Edits of the
 * track end in addKey and removeKey, which push an undo item made from the key's values when the
 * stack accepts one. valueAt goes the other way and moves the point to where the track puts it.
 */
#include "oxcontrolpoint.h"

#include "oxcontrolinsertkeyundoitem.h"
#include "oxcontrolremovekeyundoitem.h"
#include "oxpointkey.h"
#include "oxundostack.h"

OxControlPoint::OxControlPoint(float x, float y) : m_x(x), m_y(y), m_self(std::make_shared<OxControlPoint*>(this)) {}

OxControlPoint::~OxControlPoint()
{
    // Deleting directly instead of through removeKey keeps destruction from pushing undo items.
    qDeleteAll(m_keys);
    m_keys.clear();
}

void OxControlPoint::setPosition(float x, float y)
{
    m_x = x;
    m_y = y;
}

void OxControlPoint::addKey(OxPointKey* key)
{
    // Replacing goes through removeKey, so it is undoable as a removal followed by an insertion.
    if (OxPointKey* existing = findKey(key->getTime()))
        removeKey(existing);
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxControlInsertKeyUndoItem(this, key->getX(), key->getY(), key->getTime()));
    m_keys.append(key);
    m_keys.sort();
}

void OxControlPoint::addKeyAt(OxTime time)
{
    addKey(new OxPointKey(m_x, m_y, time));
}

void OxControlPoint::removeKey(OxPointKey* key)
{
    // A key that is not on this track is neither deleted nor recorded.
    if (!m_keys.removeOne(key))
        return;
    // The undo item reads the key's values, so it has to be made before the delete.
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxControlRemoveKeyUndoItem(this, key->getX(), key->getY(), key->getTime()));
    delete key;
}

void OxControlPoint::removeKeyAt(OxTime time)
{
    if (OxPointKey* key = findKey(time))
        removeKey(key);
}

OxTimeRange OxControlPoint::keyRange() const
{
    if (m_keys.isEmpty())
        return OxTimeRange(0, 0);
    return OxTimeRange(m_keys.first()->getTime(), m_keys.last()->getTime());
}

void OxControlPoint::removeKeysIn(const OxTimeRange& range)
{
    // removeKey changes m_keys, so the loop walks a copy.
    const OxPointKeyList keys = m_keys;
    for (OxPointKey* key : keys)
        if (range.contains(key->getTime()))
            removeKey(key);
}

void OxControlPoint::valueAt(OxTime time)
{
    if (const OxPointKey* key = findKey(time)) {
        setPosition(key->getX(), key->getY());
        return;
    }
    int next = 0;
    while (next < m_keys.size() && m_keys.at(next)->getTime() <= time)
        ++next;
    if (next == m_keys.size())
        return;
    // Before the first key there is nothing to come from: hold the first key.
    if (next == 0) {
        setPosition(m_keys.first()->getX(), m_keys.first()->getY());
        return;
    }
    const OxPointKey* from = m_keys.at(next - 1);
    const OxPointKey* to = m_keys.at(next);
    // The search above leaves from <= time < to, so the divisor is not zero. With keys at 0 and
    // 100 and x of 2 and 6, time 25 gives f = 0.25 and x = 3.
    const double f = double(time - from->getTime()) / double(to->getTime() - from->getTime());
    setPosition(float(from->getX() + f * (to->getX() - from->getX())), float(from->getY() + f * (to->getY() - from->getY())));
}
