/*
 * Applies a selected function to one value, whose type a second selector sets. valueChanged swaps
 * the input and retypes the result, while opChanged leaves the parameters alone and only emits
 * invalidateFiles. getShaderCodeCall picks a template by type and a table row by operation, then
 * fills in the result, value, function and type.
 */
#include "oxunaryopbrick.h"

#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"
#include "surface/oxnamedmarkers.h"

#include <iterator>

namespace {

struct UnaryOp {
    const char* name;
    const char* function;
};

// Indexed by the operation selector's value.
const UnaryOp unaryOps[] = {
    {"Sine", "sin"},
    {"ArcSin", "asin"},
    {"Cosine", "cos"},
    {"ArcCosine", "acos"},
    {"Tangent", "tan"},
    {"ArcTangent", "atan"},
    {"Square Root", "sqrt"},
    {"Inverse Square", "inversesqrt"},
    {"Exp", "exp"},
    {"Natural Log", "log"},
    {"Sign", "sign"},
    {"Absolute", "abs"},
    {"Floor", "floor"},
    {"Ceiling", "ceil"},
    {"Round", "round"},
    {"To Radians", "radians"},
    {"To Degrees", "degrees"},
    {"Du", "Du"},
    {"Dv", "Dv"},
};

// Indexed by the type selector's value: float, colour, then the three triples.
const char* const unaryTemplates[] = {
    "%1 = %fun(%2);",
    "%1 = color( %fun( comp(%2,0) ),%fun( comp(%2,1) ),%fun( comp(%2,2) ) );",
    "%1 = %type( %fun( xcomp(%2) ),%fun( ycomp(%2) ),%fun( zcomp(%2) ) );",
    "%1 = %type( %fun( xcomp(%2) ),%fun( ycomp(%2) ),%fun( zcomp(%2) ) );",
    "%1 = %type( %fun( xcomp(%2) ),%fun( ycomp(%2) ),%fun( zcomp(%2) ) );",
};

} // namespace

// Holds only the value input; the result and both selectors are reached through the base class.
struct OxUnaryOpBrick::Members {
    OxBrickParam* valueParam = nullptr;
};

OxUnaryOpBrick::OxUnaryOpBrick() : OxOperatorBrick({"Math 1", "Math/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    rebuildOnLoad();
    addOperatorMembers(this, {m->valueParam, resultMember(), typeSelectorMember(), operationSelectorMember()});
    addResult();
    addSelectors(unaryOps);
    m->valueParam = OxTypedInputs::addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value"));
    watchSelectors(this);
}

// Defined here, where Members is complete, as unique_ptr needs in order to delete it.
OxUnaryOpBrick::~OxUnaryOpBrick() = default;

// The derivatives take the whole value whatever its type.
OxShaderString* OxUnaryOpBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    using OxTypedInputs::tableIndex;
    const QString value = getVarName(QStringLiteral("value"), varCallNames, varArgNames);
    const QString result = getVarName(QStringLiteral("result"), varCallNames, varArgNames);
    // A missing selector counts as 0, and a value outside the table is logged and replaced by 0.
    const int t = tableIndex(typeSelector() ? typeSelector()->getValue() : 0, int(std::size(unaryTemplates)),
                             QStringLiteral("Math 1 type"));
    const int o = tableIndex(operationSelector() ? operationSelector()->getValue() : 0, int(std::size(unaryOps)),
                             QStringLiteral("Math 1 operation"));
    const QString function = QLatin1String(unaryOps[o].function);
    const bool derivative = function == QLatin1String("Du") || function == QLatin1String("Dv");
    // arg() fills %1 and leaves the other markers. With a colour, Square Root, result r and value
    // v the final code is r = color( sqrt( comp(v,0) ),sqrt( comp(v,1) ),sqrt( comp(v,2) ) ); and
    // with Du it is r = Du(v);.
    const QString code = QLatin1String(unaryTemplates[derivative ? 0 : t]).arg(result);
    // The name comes from the input and not from the selector, so the constructor in the code
    // agrees with the input's actual type.
    const QString type = m->valueParam ? OxBrickParam::typeToString(m->valueParam->getType()) : QString();
    return new OxShaderString(OxNamedMarkers::fill(code, {{"%2", value}, {"%fun", function}, {"%type", type}}));
}

void OxUnaryOpBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !result())
        return;
    OxBrickParam* old = m->valueParam;
    // Normal is the last type allowed, so a value beyond it makes a float input.
    const int type = paramTypeOf(typeSelector()->getValue(), OxBrickParam::Normal);
    m->valueParam = addInput(*this, type, QStringLiteral("value"), tr("Value"));
    result()->setParamType(type);
    replaceInputs(*this, {old}, {m->valueParam});
}

void OxUnaryOpBrick::opChanged()
{
    emit invalidateFiles();
}

// Each type change that is carried out puts a new input here, so a pointer kept from before is out
// of date.
OxBrickParam* OxUnaryOpBrick::getValue()
{
    return m->valueParam;
}
