#pragma once

#include "oxpointkeylist.h"
#include "oxtime.h"

#include <memory>

class OxPointKey;

// The point a Strinder layer blends its pose dots at, with its keyed track of
// positions over scene time. Changes to the track are undoable while the
// undo stack accepts items.
class OxControlPoint {
public:
    OxControlPoint(float x, float y);
    ~OxControlPoint();
    OxControlPoint(const OxControlPoint&) = delete;
    OxControlPoint& operator=(const OxControlPoint&) = delete;

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    void setX(float x) { m_x = x; }
    void setY(float y) { m_y = y; }
    void setPosition(float x, float y);

    // Takes ownership of `key`; a key at the same time is replaced.
    void addKey(OxPointKey* key);
    // A key at `time` from the current position.
    void addKeyAt(OxTime time);
    // Removes `key` from the track and deletes it.
    void removeKey(OxPointKey* key);
    void removeKeyAt(OxTime time);
    OxPointKey* findKey(OxTime time) const { return m_keys.find(time); }
    const OxPointKeyList& getKeys() const { return m_keys; }
    // From the first key's time to the last's; (0, 0) without keys.
    OxTimeRange keyRange() const;
    // Removes the keys whose times lie in `range`, both ends included.
    void removeKeysIn(const OxTimeRange& range);
    // Moves the point to the track's position at `time`: interpolated between
    // keys, held at the first key before it; unchanged after the last key or
    // without keys.
    void valueAt(OxTime time);

    // Undo items hold this weakly; it expires with the control point.
    std::weak_ptr<OxControlPoint*> liveness() const { return m_self; }

private:
    float m_x;
    float m_y;
    OxPointKeyList m_keys;
    std::shared_ptr<OxControlPoint*> m_self;
};
