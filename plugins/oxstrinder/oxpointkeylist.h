#pragma once

#include "oxtime.h"

#include <QList>

class OxPointKey;

// The keys of a control point in ascending time order. Keys with the same
// time count as equal. The list never deletes its keys; its owner does.
class OxPointKeyList : public QList<OxPointKey*> {
public:
    // Orders the keys by time; keys of equal time keep their order.
    void sort();
    // The first key at `time`, or null.
    OxPointKey* find(OxTime time) const;
};
