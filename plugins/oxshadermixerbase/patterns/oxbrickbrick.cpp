/*
 * Declares the ports of a brick wall pattern and turns them into a call of the shader function
 * oxbrick. The port names tie the two methods together: the constructor registers them and
 * getShaderCodeCall() lists the same ones for OxPatternCall::make().
 */
#include "oxbrickbrick.h"

#include "oxbrickparam.h"
#include "oxpatterncall.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxBrickBrick::OxBrickBrick() : OxDescribedBrick({"Brick", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("brick");
    // The first string of a port is the name used in the call, the second its label. Unconnected s
    // and t fall back to the shader variables of the same names.
    addPorts({
        OxBrickPort::in(OxBrickParam::Float, "s", "S", "s"),
        OxBrickPort::in(OxBrickParam::Float, "t", "T", "t"),
        OxBrickPort::colorValue("brickColor", "Brick Color", 128, 0, 0),
        OxBrickPort::colorValue("mortarColor", "Mortar Color", 128, 128, 128),
        OxBrickPort::floatValue("jagged", "Jagged", 0.006f),
        OxBrickPort::floatValue("brickvary", "Brick Variance", 0.3f),
        OxBrickPort::floatValue("brickWidth", "Brick Width", 0.25f),
        OxBrickPort::floatValue("brickHeight", "Brick Height", 0.08f),
        OxBrickPort::floatValue("mortarThickness", "Mortar Thickness", 0.01f),
        OxBrickPort::floatValue("rowVary", "Row Variance", 0.25f),
        OxBrickPort::out(OxBrickParam::Color, "outColor", "Color"),
    });
}

OxShaderString* OxBrickBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Inputs come first and the output last, in the order of the ports above. A port renamed there
    // must be renamed here.
    return OxPatternCall::make(*this, "oxbrick",
                               {"s", "t", "brickColor", "mortarColor", "jagged", "brickvary", "brickWidth", "brickHeight",
                                "mortarThickness", "rowVary", "outColor"},
                               varCallNames, varArgNames);
}
