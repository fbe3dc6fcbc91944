/*
 * Declares the ports of a cloth pattern and writes one call of ox_weave, which the class fragment
 * set in the constructor provides.
 */
#include "oxweavebrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickparam.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxWeaveBrick::OxWeaveBrick() : OxDescribedBrick({"Weave", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("weave");
    // Registers a section without pointers, so the section id stays in use although the brick has
    // no members to store.
    addMemberPointers(SectionEmpty, {});
    addPorts({
        OxBrickPort::out(OxBrickParam::Float, "weave", "Weave"),
        OxBrickPort::floatValue("xfreq", "XFreq", 2.0f),
        OxBrickPort::floatValue("yfreq", "YFreq", 2.0f),
        OxBrickPort::floatValue("z", "Height", 2.0f),
        OxBrickPort::in(OxBrickParam::Float, "s", "S", "s"),
        OxBrickPort::in(OxBrickParam::Float, "t", "T", "t"),
    });
}

// The arguments follow the function's order, not that of the ports: coordinates, frequencies, the
// two constants, then z, which is shown as Height. The constants use up %6 and %7, so dropping
// either would move z to the wrong place.
OxShaderString* OxWeaveBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The fragment's bias and gain are passed as 1: they leave the density alone.
    return new OxShaderString(QStringLiteral("%1 = ox_weave(%2,%3,%4,%5,%6,%7,%8);")
                                  .arg(var("weave"))
                                  .arg(var("s"))
                                  .arg(var("t"))
                                  .arg(var("xfreq"))
                                  .arg(var("yfreq"))
                                  .arg(QStringLiteral("1"))
                                  .arg(QStringLiteral("1"))
                                  .arg(var("z")));
}
