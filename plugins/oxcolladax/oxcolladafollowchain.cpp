/*
 * Logs the first looping follow chain of an export: for A, B, C, B the message names A, B and C,
 * and later loops stay silent.
 */
#include "oxcolladafollowchain.h"

#include "oxapp.h"
#include "oxbase.h"
#include "oxoxacolladaexporterprivate.h"

void OxColladaFollowChain::reportCycle(const OxBase* start, const OxBase* repeated, const OxBase* end)
{
    if (d.followCycleReported)
        return;
    d.followCycleReported = true;
    if (oxApp)
        oxApp->log(QStringLiteral("COLLADA export: the follow chain from %1 comes back to %2; it ends at %3")
                       .arg(start->getName(), repeated->getName(), end->getName()));
}
