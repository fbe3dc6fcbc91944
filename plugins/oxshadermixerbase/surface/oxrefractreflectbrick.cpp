/*
 * Declares sixteen parameters and writes a single call to oxRefractAndReflectFunc that takes them
 * by position. Twelve inputs come first and four outputs last, and the results come back through
 * those output arguments rather than a return value. The order of the constructor's calls is
 * therefore part of the interface to the shader function.
 */
#include "oxrefractreflectbrick.h"

#include "oxdefaultinparam.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

// The parameters follow the order of oxRefractAndReflectFunc's arguments.
OxRefractReflectBrick::OxRefractReflectBrick() : OxDescribedBrick({"Reflect And Refract", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("refractfun");
    const QString noPath = QStringLiteral("");
    const QColor white(255, 255, 255, 255);
    // Uses one text for both the parameter's name and its argument, and one number for both value
    // arguments, so a float's entries cannot disagree.
    const auto addFloat = [&](const char* name, const QString& label, float value, float min, float max, bool clamped) {
        return addFloatParameter(noPath, QLatin1String(name), label, QLatin1String(name), value, value, min, max, clamped,
                                 noPath);
    };
    // Positions start here: reflectStrength is first, eta fifth and p tenth. Inserting or moving a
    // parameter shifts those behind it in the generated call, so the shader function's signature
    // has to change with it.
    addFloat("reflectStrength", tr("Reflection Strength"), 1.0f, 0.0f, 1.0f, true);
    addColorParameter(noPath, QStringLiteral("reflectTint"), tr("Reflection Tint"), QStringLiteral("reflectTint"), white, noPath);
    addFloat("refractStrength", tr("Refraction Strength"), 1.0f, 0.0f, 1.0f, true);
    addColorParameter(noPath, QStringLiteral("refractTint"), tr("Refract Tint"), QStringLiteral("refractTint"), white, noPath);
    // Neither bounded nor clamped, so an index below 1 is accepted too.
    addFloat("eta", tr("Index of Refraction"), 1.3f, -kUnbounded, kUnbounded, false);
    // Unlike the trace brick's, the cone reaches the tracer as given.
    addFloat("samplecone", tr("Sample Cone"), 0.0f, 0.0f, 180.0f, true);
    addFloat("maxdist", tr("Max Distance"), 1e30f, -kUnbounded, kUnbounded, false)->setVarying(false);
    addIntParameter(noPath, QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 1, 1, 1, 512, true, noPath)
        ->setVarying(false);
    addFloat("bias", tr("Bias"), -1.0f, -kUnbounded, kUnbounded, false)->setVarying(false);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("P"), QStringLiteral("P"));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("norm"), tr("Nn"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("inVec"), tr("In"), QStringLiteral("In"));
    addOutParameter(OxBrickParam::Color, QStringLiteral("reflectColor"), tr("Reflection Color"), false);
    // Spelt with one "s": scene files and the default-material conversion use this name.
    addOutParameter(OxBrickParam::Color, QStringLiteral("reflectTransmision"), tr("Reflection Transmission"), false);
    addOutParameter(OxBrickParam::Color, QStringLiteral("refractColor"), tr("Refraction Color"), false);
    addOutParameter(OxBrickParam::Color, QStringLiteral("refractTransmission"), tr("Refraction Transmission"), false);
}

// One argument per parameter, in parameter order, as the compiler lists them.
OxShaderString* OxRefractReflectBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList&) const
{
    // With the names a, b and c the text would be oxRefractAndReflectFunc(a,b,c); nothing is
    // looked up by name, so the second list is not needed.
    return new OxShaderString(QStringLiteral("oxRefractAndReflectFunc(") + varCallNames.join(QLatin1Char(',')) +
                              QStringLiteral(");"));
}
