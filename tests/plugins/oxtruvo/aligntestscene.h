#pragma once

#include "oxvec3.h"

#include <QList>
#include <QString>

class OxNode;
class OxSkeleton;

namespace oxtest {

// A prop whose box runs from `lo` to `hi` about its origin, placed with its
// origin at `position`; the scene owns it.
OxNode* addAlignProp(const QString& name, const OxVec3& lo, const OxVec3& hi, const OxVec3& position);
// Selects exactly these nodes, in this order.
void selectInOrder(const QList<OxNode*>& nodes);
// The Poser test figure, imported through the staged importer; null when it
// did not come.
OxSkeleton* importPoserTestFigure();

} // namespace oxtest
