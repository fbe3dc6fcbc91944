#pragma once

#include "clothtest.h"

#include <QList>
#include <QString>

class OCO;
class OptStyleCategory;
class OxNode;

namespace oxtest {

// A garment of makeGarment with node data and one engine panel per layer
// given (in that order).
Garment makeLayeredGarment(const QString& name, const QList<int>& layers);
// "low-high" of the garment's layer range, or "none".
QString layerRange(const OxNode* node);
// The labels of `nodes`, joined by spaces.
QString labels(const QList<OxNode*>& nodes);

// A garment "Dress" with a second cloth shape and the categories "Length"
// (Short, Long; Long current) and "Colour" (Red, Blue; Red current): its
// first shape is filed under ::Long::Red, its second under ::Short::Red.
struct StyledGarment {
    Garment garment;
    OptStyleCategory* length = nullptr;
    OptStyleCategory* colour = nullptr;
};
StyledGarment makeStyledGarment();
OptStyleCategory* makeCategory(const QString& name, const QStringList& styles, int current);

} // namespace oxtest
