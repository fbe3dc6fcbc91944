/*
 * Declares the inputs and four outputs of a fresnel call and emits that call, finding each
 * variable by the name it was declared with.
 */
#include "oxfresnelbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvectorinputs.h"

#include <tuple>

OxFresnelBrick::OxFresnelBrick() : OxDescribedBrick({"Fresnel", "Math/"})
{
    OxUndoStackLock lock;
    OxVectorInputs::addIncidentAndNormal(*this);
    OxVectorInputs::addEta(*this);
    // Only the first entry spells out std::tuple; the list takes its element type from it, and the
    // braced entries after it convert to that type.
    for (const auto& [type, name, label] : {std::tuple{OxBrickParam::Float, "coReflect", "Coefficient of Reflection"},
                                            {OxBrickParam::Float, "coRefract", "Coefficient of Refraction"},
                                            {OxBrickParam::Vector, "reflectVec", "Reflected Vector"},
                                            {OxBrickParam::Vector, "refractVec", "Refracted Vector"}})
        addOutParameter(type, QLatin1String(name), tr(label), false);
}

OxShaderString* OxFresnelBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The statement assigns nothing itself: fresnel() writes its results into its last four
    // arguments, so the outputs must stay in this order.
    return new OxShaderString(QStringLiteral("fresnel(%1,%2,%3,%4,%5,%6,%7);")
                                  .arg(var("vecI"), var("vecNf"), var("eta"), var("coReflect"), var("coRefract"),
                                       var("reflectVec"), var("refractVec")));
}
