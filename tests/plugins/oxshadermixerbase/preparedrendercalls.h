#pragma once

#include <QStringList>

class OxBrickSet;
class OxNode;

namespace oxtest {

// The renderer calls, as RIB lines, that `set` makes while preparing a beauty
// (or bake) pass for `node`, without the render context's own Begin and End.
QStringList preparedRenderCalls(OxBrickSet& set, OxNode* node = nullptr, bool bakePass = false);

} // namespace oxtest
