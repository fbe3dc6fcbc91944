/*
 * Builds a brick whose generated code is one call to the shader function OxGlossy_LocIllumGlossy.
 * The constructor names the fragment used as class code and declares the ports, and
 * getShaderCodeCall hands those ports to the call by name.
 */
#include "oxglossybrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxGlossyBrick::OxGlossyBrick() : OxDescribedBrick({"Glossy", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("oxglossybrick");
    addPorts({
        OxBrickPort::in(OxBrickParam::Normal, "Nf", "Nf", "Nf"),
        OxBrickPort::in(OxBrickParam::Vector, "V", "V", "V"),
        OxBrickPort::floatRange("roughness", "Roughness", 0.01f, 0.0f, 2.0f),
        OxBrickPort::floatRange("sharpness", "Sharpness", 0.4f, 0.0f, 2.0f),
        OxBrickPort::colorValue("colorIn", "Color", 255, 255, 255),
        OxBrickPort::floatRange("strength", "Strength", 1.0f, 0.0f, 100.0f, false),
        OxBrickPort::out(OxBrickParam::Color, "colorOut", "Glossy"),
    });
}

OxShaderString* OxGlossyBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Roughness comes before sharpness, and the output is last. Both are floats, so swapping them
    // would still compile but change the highlight.
    return OxPatternCall::make(*this, "OxGlossy_LocIllumGlossy",
                               {"Nf", "V", "roughness", "sharpness", "colorIn", "strength", "colorOut"}, varCallNames,
                               varArgNames);
}
