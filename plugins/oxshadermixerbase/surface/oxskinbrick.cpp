/*
 * Declares the colours, index and thickness of a layered skin model and writes a call to
 * ox_subsurfaceSkin, which takes the output colour as an argument too.
 */
#include "oxskinbrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxSkinBrick::OxSkinBrick() : OxDescribedBrick({"Skin", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("skin");
    // Colours are given from 0 to 255: the scatter default of 204, 36, 15 is about 0.8, 0.14,
    // 0.06, so red dominates.
    addPorts({
        OxBrickPort::in(OxBrickParam::Vector, "In", "In", "In"),
        OxBrickPort::in(OxBrickParam::Normal, "Nn", "Nn", "Nn"),
        OxBrickPort::colorValue("skinColor", "Skin Color", 255, 255, 255),
        OxBrickPort::colorValue("sheenColor", "Sheen Color", 102, 102, 102),
        OxBrickPort::colorValue("scatterColor", "Scatter Color", 204, 36, 15),
        OxBrickPort::floatRange("eta", "ETA", 1.4f, 0.0f, 10.0f),
        OxBrickPort::floatValue("thickness", "Thickness", 0.25f),
        OxBrickPort::out(OxBrickParam::Color, "colorOut", "Color"),
    });
}

OxShaderString* OxSkinBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Repeats the port names in port order with the output last; a port renamed above has to be
    // renamed here as well.
    return OxPatternCall::make(*this, "ox_subsurfaceSkin",
                               {"In", "Nn", "skinColor", "sheenColor", "scatterColor", "eta", "thickness", "colorOut"},
                               varCallNames, varArgNames);
}
