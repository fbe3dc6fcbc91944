/*
 * Runs a brick set's prepareRender on a test renderer while the shared call log records, then
 * returns the logged requests other than Begin and End as RIB lines in call order.
 */
#include "preparedrendercalls.h"

#include "dlcalllog.h"
#include "oxbrickset.h"
#include "testbrickrenderer.h"

namespace oxtest {

QStringList preparedRenderCalls(OxBrickSet& set, OxNode* node, bool bakePass)
{
    OxTestBrickRenderer renderer;
    renderer.node = node;
    DlCallLog::clear();
    DlCallLog::enable();
    renderer.begin();
    set.prepareRender(&renderer, false, bakePass);
    renderer.end();
    DlCallLog::disable();
    QStringList lines;
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name != "Begin" && request.name != "End")
            lines << QString::fromStdString(request.toRib());
    return lines;
}

} // namespace oxtest
