/*
 * Builds a shading brick whose generated code is one call to the shader function oxLocIllumClay.
 * The constructor names the "clay" fragment as class code and declares the ports.
 * getShaderCodeCall then lists those same ports as the call's arguments, so the two lists have to
 * agree.
 */
#include "oxclaybrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxClayBrick::OxClayBrick() : OxDescribedBrick({"Clay", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("clay");
    addPorts({
        OxBrickPort::in(OxBrickParam::Normal, "n", "N", "Nf"),
        OxBrickPort::in(OxBrickParam::Vector, "v", "V", "V"),
        OxBrickPort::floatRange("roughness", "Roughness", 0.1f, 0.0f, 2.0f),
        // Clay starts as a dark olive rather than white.
        OxBrickPort::colorValue("colorIn", "Color", 55, 55, 0),
        OxBrickPort::floatRange("strength", "Strength", 1.0f, 0.0f, 100.0f, false),
        OxBrickPort::out(OxBrickParam::Color, "colorOut", "Color Out"),
    });
}

OxShaderString* OxClayBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The names are the argument names given to addPorts, with the output last. Renaming a port
    // there means renaming it here.
    return OxPatternCall::make(*this, "oxLocIllumClay", {"n", "v", "roughness", "colorIn", "strength", "colorOut"}, varCallNames,
                               varArgNames);
}
