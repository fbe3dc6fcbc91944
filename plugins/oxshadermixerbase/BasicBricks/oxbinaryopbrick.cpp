/*
 * Writes shader code for a two-operand operation picked by two selectors. tableCell bounds the
 * selectors to a valid cell, which getShaderCodeCall uses to find the code template and opChanged
 * to find the result's type. A new value type goes through valueChanged, which rebuilds both
 * inputs; a new operation goes through opChanged, which keeps the inputs and retypes the result.
 * Members holds the current inputs, so its pointers must be renewed whenever the inputs are.
 */
#include "oxbinaryopbrick.h"

#include "math/oxtypedinputs.h"
#include "oxapp.h"
#include "oxbinaryoptable.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "surface/oxnamedmarkers.h"

#include <QtGlobal>

struct OxBinaryOpBrick::Members {
    OxBrickParam* value = nullptr;
    OxBrickParam* value2 = nullptr;
    // A selector out of the table's range (a damaged file) is reported once.
    bool reportedOutOfRange = false;
};

OxBinaryOpBrick::OxBinaryOpBrick() : OxOperatorBrick({"Math 2", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    addOperatorMembers(this, {m->value, m->value2, resultMember(), typeSelectorMember(), operationSelectorMember()});
    addSelectors(OxBinaryOpTable::operations());
    addResult();
    m->value = addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value"));
    m->value2 = addInput(*this, OxBrickParam::Float, QStringLiteral("value2"), tr("Value 2"));
    // Comes last, so that setting up the selectors and inputs does not call the change handlers on
    // a half-built brick.
    watchSelectors(this);
}

OxBinaryOpBrick::~OxBinaryOpBrick() = default;

// The selectors offer only the table's cells, but a damaged or hand-edited
// file may hold any value: it is clamped to the table, and said once.
OxBinaryOpBrick::TableCell OxBinaryOpBrick::tableCell() const
{
    using namespace OxBinaryOpTable;
    const int operation = operationSelector() ? operationSelector()->getValue() : 0;
    const int valueType = typeSelector() ? typeSelector()->getValue() : 0;
    // With sixteen operations the valid range is 0 to 15, so 20 becomes 15 and -3 becomes 0. A
    // missing selector counts as 0, which is in range and gives no warning.
    const TableCell cell{qBound(0, operation, kOperationCount - 1), qBound(0, valueType, kValueTypeCount - 1)};
    if ((cell.operation != operation || cell.valueType != valueType) && !m->reportedOutOfRange) {
        // Allowed in a const method because the flag lives behind the m pointer.
        m->reportedOutOfRange = true;
        if (oxApp)
            oxApp->warning(QStringLiteral("A Math 2 brick holds operation %1 and value type %2, outside its table; "
                                          "operation %3 and value type %4 are used.")
                               .arg(operation)
                               .arg(valueType)
                               .arg(cell.operation)
                               .arg(cell.valueType));
    }
    return cell;
}

// The variable is declared with the result's parameter type; the result type
// records the choice for the brick.
void OxBinaryOpBrick::setResultType(int type)
{
    if (!result())
        return;
    result()->setResultType(type);
    result()->setType(type);
}

void OxBinaryOpBrick::startLoad(OxInFile* file)
{
    // Cleared before the base class loads, so that a bad value in the newly loaded file is
    // reported again.
    m->reportedOutOfRange = false;
    OxOperatorBrick::startLoad(file);
}

OxShaderString* OxBinaryOpBrick::getBrickClassShaderCode() const
{
    OxScript script;
    script.addLine(QStringLiteral("float oxBinaryOpBias(varying float val,bias)"), 0);
    script.addLine(QStringLiteral("{"), 0);
    // The exponent is the logarithm of bias to base 0.5: a bias of 0.5 gives 1 and leaves the
    // value alone, while 0.25 gives 2 and turns 0.5 into 0.25. The test keeps log away from zero
    // and negative numbers.
    script.addLine(QStringLiteral("return (bias>0) ? pow(val,log(bias,0.5)) : 0;"), 1);
    script.addLine(QStringLiteral("}"), 0);
    script.addLine(QString(), 0);
    script.addLine(QStringLiteral("float oxBinaryOpGain(float val,gain)"), 0);
    script.addLine(QStringLiteral("{"), 0);
    // Calls the bias function, which is therefore written first. Each half of the range is scaled
    // to 0..1 and mirrored around 0.5: with a gain of 0.5, 0.25 stays 0.5 * 0.5 = 0.25 and 0.75
    // stays 0.5 * (2 - 0.5) = 0.75.
    script.addLine(QStringLiteral("return 0.5 * ((val<0.5) ? oxBinaryOpBias( 2*val,1-gain) : ( 2 - "
                                  "oxBinaryOpBias(2 - (2*val),1-gain)));"),
                   1);
    script.addLine(QStringLiteral("}"), 0);
    script.addLine(QString(), 0);
    return new OxShaderString(script.getCode());
}

OxShaderString* OxBinaryOpBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString p = getVarName(QStringLiteral("value"), varCallNames, varArgNames);
    const QString q = getVarName(QStringLiteral("value2"), varCallNames, varArgNames);
    const QString r = getVarName(QStringLiteral("result"), varCallNames, varArgNames);
    const TableCell cell = tableCell();
    // arg() replaces the lowest-numbered marker, so each template must contain %1; without it the
    // result's name would land in %2, which belongs to the first operand.
    const QString code = QLatin1String(OxBinaryOpTable::codeTemplate(cell.operation, cell.valueType)).arg(r);
    // The first input speaks for both, as they are created with the same type.
    const QString type = m->value ? OxBrickParam::typeToString(m->value->getType()) : QString();
    return new OxShaderString(OxNamedMarkers::fill(code, {{"%2", p}, {"%3", q}, {"%type", type}}));
}

// The result takes the value type itself, not the table's type for the
// operation, until the operation next changes.
void OxBinaryOpBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !typeSelector())
        return;
    const int type = paramTypeOf(typeSelector()->getValue(), OxBrickParam::Normal);
    // The old pointers must be taken before the members are overwritten below, since replaceInputs
    // needs them to pair each old input with its new one.
    const QList<OxBrickParam*> oldInputs{m->value, m->value2};
    m->value = addInput(*this, type, QStringLiteral("value"), tr("Value"));
    m->value2 = addInput(*this, type, QStringLiteral("value2"), tr("Value 2"));
    setResultType(type);
    replaceInputs(*this, oldInputs, {m->value, m->value2});
}

void OxBinaryOpBrick::opChanged()
{
    const TableCell cell = tableCell();
    // Indexing with the bounded cell keeps the lookup inside the table even when a selector holds
    // a stray value.
    setResultType(OxBinaryOpTable::operations()[cell.operation].resultTypes[cell.valueType]);
    // Emitted even if the result's type stays the same, because the code template is chosen by the
    // operation too.
    emit invalidateFiles();
}

OxBrickParam* OxBinaryOpBrick::getValue()
{
    return m->value;
}

OxBrickParam* OxBinaryOpBrick::getValue2()
{
    return m->value2;
}
