/*
 * Emits a clamp, smoothstep or filterstep statement, taking its text from a table row picked by
 * the operation selector and a template picked by the type selector. A change of type makes
 * valueChanged() build three new inputs and retype the result, while a change of operation makes
 * opChanged() retype the result only. Both selector values pass through
 * OxTypedInputs::tableIndex() before they index the table.
 */
#include "oxclampbrick.h"

#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"
#include "surface/oxnamedmarkers.h"

#include <iterator>

namespace {

// One operation: its item name, the result type for each input type (float
// to normal) and its statement for floats, colours and triples. %1 is the
// result, %2 the minimum, %3 the maximum, %4 the value.
struct ClampOp {
    const char* name;
    // Indexed by typeIndex() and passed to setParamType(); in all three rows index 0 gives 1 and
    // index 4 gives 5, so no operation changes the type.
    int resultTypes[5];
    const char* floatTemplate;
    const char* colorTemplate;
    // May hold %type, which is filled with the type name of the inputs so that one text serves
    // points, vectors and normals.
    const char* tripleTemplate;
};

// The operation selector's value indexes this table, so moving a row changes what a given value
// computes. The argument order belongs to each function: clamp takes the value first, smoothstep
// takes it last.
const ClampOp clampOps[] = {
    {"Clamp", {1, 2, 3, 4, 5}, "%1= clamp(%4,%2,%3);", "%1= clamp(%4,%2,%3);", "%1= clamp(%4,%2,%3);"},
    {"Smooth Step",
     {1, 2, 3, 4, 5},
     "%1 = smoothstep(%2,%3,%4);",
     "%1 = color(smoothstep(comp(%2,0),comp(%3,0),comp(%4,0)),smoothstep(comp(%2,1),comp(%3,1),comp(%4,1)),"
     "smoothstep(comp(%2,2),comp(%3,2),comp(%4,2)));",
     "%1 = %type(smoothstep(xcomp(%2),xcomp(%3),xcomp(%4)),smoothstep(ycomp(%2),ycomp(%3),ycomp(%4)),"
     "smoothstep(zcomp(%2),zcomp(%3),zcomp(%4)));"},
    {"Filter Step",
     {1, 2, 3, 4, 5},
     "%1 = filterstep(%4,%2,%3);",
     "%1 = color(filterstep(comp(%4,0),comp(%2,0),comp(%3,0)),filterstep(comp(%4,1),comp(%2,1),comp(%3,1)),"
     "filterstep(comp(%4,2),comp(%2,2),comp(%3,2)));",
     "%1 = %type(filterstep(xcomp(%4),xcomp(%2),xcomp(%3)),filterstep(ycomp(%4),ycomp(%2),ycomp(%3)),"
     "filterstep(zcomp(%4),zcomp(%2),zcomp(%3)));"},
};

const int kValueTypes = 5;

// Index 0 takes the float text and 1 the colour text; 2 to 4 share the triple text.
const char* templateFor(const ClampOp& op, int valueType)
{
    return valueType == 0 ? op.floatTemplate : valueType == 1 ? op.colorTemplate : op.tripleTemplate;
}

} // namespace

// The three inputs, which valueChanged() replaces together so that they keep one common type.
struct OxClampBrick::Members {
    OxBrickParam* minParam = nullptr;
    OxBrickParam* maxParam = nullptr;
    OxBrickParam* valueParam = nullptr;
};

// A missing selector counts as value 0, the float type.
int OxClampBrick::typeIndex() const
{
    return OxTypedInputs::tableIndex(typeSelector() ? typeSelector()->getValue() : 0, kValueTypes,
                                     QStringLiteral("Clamp And Step type"));
}

int OxClampBrick::operationIndex() const
{
    return OxTypedInputs::tableIndex(operationSelector() ? operationSelector()->getValue() : 0, int(std::size(clampOps)),
                                     QStringLiteral("Clamp And Step operation"));
}

OxClampBrick::OxClampBrick() : OxOperatorBrick({"Clamp And Step", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    addOperatorMembers(
        this, {m->minParam, m->maxParam, resultMember(), typeSelectorMember(), operationSelectorMember(), m->valueParam});
    addResult();
    addSelectors(clampOps);
    m->minParam = addInput(*this, OxBrickParam::Float, QStringLiteral("min"), tr("Min"));
    m->maxParam = addInput(*this, OxBrickParam::Float, QStringLiteral("max"), tr("Max"));
    m->valueParam = addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value"));
    watchSelectors(this);
}

OxClampBrick::~OxClampBrick() = default;

OxShaderString* OxClampBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString min = var("min");
    const QString max = var("max");
    const QString value = var("value");
    const QString result = var("result");
    const ClampOp& op = clampOps[operationIndex()];
    // QString::arg() fills the lowest-numbered marker, here %1, and leaves the others for the fill
    // below. With r, a, b and v as result, minimum, maximum and value, the float form of Smooth
    // Step becomes "r = smoothstep(a,b,v);".
    const QString code = QLatin1String(templateFor(op, typeIndex())).arg(result);
    // The minimum stands for all three inputs here, since they are always retyped together.
    const QString type = m->minParam ? OxBrickParam::typeToString(m->minParam->getType()) : QString();
    return new OxShaderString(OxNamedMarkers::fill(code, {{"%2", min}, {"%3", max}, {"%4", value}, {"%type", type}}));
}

void OxClampBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !result())
        return;
    // Taken before the members are overwritten, in the order minimum, maximum, value that the new
    // list repeats.
    const QList<OxBrickParam*> old{m->minParam, m->maxParam, m->valueParam};
    const int type = paramTypeOf(typeSelector()->getValue(), OxBrickParam::Normal);
    m->minParam = addInput(*this, type, QStringLiteral("min"), tr("Min"));
    m->maxParam = addInput(*this, type, QStringLiteral("max"), tr("Max"));
    m->valueParam = addInput(*this, type, QStringLiteral("value"), tr("Value"));
    result()->setParamType(type);
    replaceInputs(*this, old, {m->minParam, m->maxParam, m->valueParam});
}

// The result type depends on both selectors: Filter Step with type index 2 gives 3. The files are
// invalidated even when there is no result to retype, because the statement itself has changed.
void OxClampBrick::opChanged()
{
    if (result())
        result()->setParamType(clampOps[operationIndex()].resultTypes[typeIndex()]);
    emit invalidateFiles();
}

OxBrickParam* OxClampBrick::getMin()
{
    return m->minParam;
}

OxBrickParam* OxClampBrick::getMax()
{
    return m->maxParam;
}

OxBrickParam* OxClampBrick::getValue()
{
    return m->valueParam;
}
