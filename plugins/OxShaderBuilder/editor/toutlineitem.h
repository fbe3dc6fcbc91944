#pragma once

#include "oxq3listitem.h"

#include <QtGlobal>

class TOutline;

// A row of a TOutline with two values of its owner's: an integer tag and a
// pointer-sized value (an object of the owner's or a second integer).
class TOutlineItem : public OxQ3ListItem {
public:
    // A top-level row; it sets the outline's row height.
    TOutlineItem(TOutline* outline, const QString& text, qint32 tag);
    TOutlineItem(TOutlineItem* parent, const QString& text, qint32 tag, quintptr value);

    qint32 tag;
    quintptr value;
};
