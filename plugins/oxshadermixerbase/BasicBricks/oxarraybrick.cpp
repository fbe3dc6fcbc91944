/*
 * Gathers typed inputs into a shader array whose length follows their number. The output is
 * parameter 0, so loops over the inputs start at 1. Adding or removing an input ends in
 * updateArraySize, while a change of the type selector reaches valueChanged, which retypes the
 * output and swaps the inputs for new ones. The input labels are saved by getAttributes and
 * restored by setAttributes.
 */
#include "oxarraybrick.h"

#include "math/oxinputlabels.h"
#include "math/oxtypedinputs.h"
#include "oxassertcast.h"
#include "oxenumproperty.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kArrayInputsGroup = QStringLiteral("ArrayBrickInputs");
}

struct OxArrayBrick::Members {
    OxEnumProperty* typeSelector = nullptr;
    OxOutParam* array = nullptr;
};

OxArrayBrick::OxArrayBrick() : OxDescribedBrick({"Array", "Math/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m->typeSelector, m->array}, [this](short index, OxBase*) {
        // Index 0 is the selector's place in the list above, so it must stay first. When that
        // pointer is set anew the watch is attached again, or changes of the new selector would
        // not reach valueChanged.
        if (index == 0)
            OxTypedInputs::watch(m->typeSelector, this, &OxArrayBrick::valueChanged);
    });
    m->typeSelector = OxTypedInputs::addTypeSelector(*this, OxBrickParam::Normal);
    OxTypedInputs::watch(m->typeSelector, this, &OxArrayBrick::valueChanged);
    // Must be added before the first input: the rest of the class counts on the output being
    // parameter 0, and addInput then names its first input "param_1".
    m->array = addOutParameter(OxBrickParam::Float, QStringLiteral("array"), tr("Array"), false);
    m->array->setIsArray(true);
    m->array->setArraySize(1);
    addInput(tr("Value"));
}

OxArrayBrick::~OxArrayBrick() = default;

OxEnumProperty* OxArrayBrick::getTypeSelector() const
{
    return m->typeSelector;
}

OxOutParam* OxArrayBrick::getArray() const
{
    return m->array;
}

// An array holds at least one element, even without inputs.
void OxArrayBrick::updateArraySize()
{
    // The output is not counted: four parameters give size 3, and the output alone gives 0, which
    // is raised to 1.
    if (m->array)
        m->array->setArraySize(qMax(getNumParameters() - 1, 1));
}

OxBrickParam* OxArrayBrick::createNewParam(const QString& name, const QString& label)
{
    // Without a selector the value 0 is looked up instead.
    const int type = OxTypedInputs::paramTypeOf(m->typeSelector ? m->typeSelector->getValue() : 0, OxBrickParam::Normal);
    return OxTypedInputs::addInput(*this, type, name, label);
}

void OxArrayBrick::addInput(const QString& label)
{
    OxUndoStackLock lock;
    createNewParam(QStringLiteral("param_%1").arg(getNumParameters()), label);
    updateArraySize();
}

void OxArrayBrick::removeLastInput()
{
    const int last = getNumParameters() - 1;
    // Index 0 is the output and is never deleted, so a call without inputs changes nothing.
    if (last > 0)
        deleteParam(last);
    updateArraySize();
}

// Every input is rebuilt for the new type in place, with its name, label and
// links; never while a scene loads.
void OxArrayBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->typeSelector)
        return;
    OxUndoStackLock lock;
    if (m->array)
        m->array->setType(paramTypeOf(m->typeSelector->getValue(), OxBrickParam::Normal));
    QList<OxBrickParam*> oldInputs;
    QList<OxBrickParam*> newInputs;
    // Counted before the loop because createNewParam adds parameters as it goes; a live count
    // would make the loop run on into the new inputs.
    const int count = getNumParameters();
    for (int i = 1; i < count; ++i) {
        OxBrickParam* old = getParameter(i);
        oldInputs << old;
        newInputs << createNewParam(old->getArgName(0), old->getLabel());
    }
    // The two lists are matched by position, so each old input needs its successor at the same
    // index.
    replaceInputs(*this, oldInputs, newInputs);
}

OxElement* OxArrayBrick::setAttributes(const OxSettings* settings)
{
    // The inputs come back first, so that the base class applies its settings to a brick that
    // already has them.
    OxInputLabels::restore(settings, kArrayInputsGroup, *this);
    return OxShaderBrick::setAttributes(settings);
}

void OxArrayBrick::getAttributes(OxSettings* settings)
{
    QStringList labels;
    for (int i = 1; i < getNumParameters(); ++i)
        labels << getParameter(i)->getLabel();
    OxInputLabels::write(settings, kArrayInputsGroup, labels, 1);
    OxShaderBrick::getAttributes(settings);
}

bool OxArrayBrick::writeConnectionsAsIndexes() const
{
    return true;
}

QStringList OxArrayBrick::getBrickActionList() const
{
    return OxInputLabels::withInputActions(OxShaderBrick::getBrickActionList(), QStringLiteral("OxAddInputToArrayAction"),
                                           QStringLiteral("OxRemoveInputToArrayAction"));
}

// Without inputs element 0 still gets a neutral value, so that the array is
// never read unset.
OxShaderString* OxArrayBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString array = getVarName(QStringLiteral("array"), varCallNames, varArgNames);
    if (getNumParameters() <= 1) {
        // The neutral value has to suit the element type: an empty string literal for strings, 0
        // for the others.
        const bool isString = m->array && m->array->getType() == OxBrickParam::String;
        return new OxShaderString(
            QStringLiteral("%1[0] = %2;").arg(array, isString ? QStringLiteral("\"\"") : QStringLiteral("0")));
    }
    OxScript script;
    // Inputs x and y on an array a give a[0]=x; and a[1]=y; on lines of their own.
    for (int i = 1; i < getNumParameters(); ++i)
        script.addLine(
            QStringLiteral("%1[%2]=%3;")
                .arg(array, QString::number(i - 1), getVarName(getParameter(i)->getArgName(0), varCallNames, varArgNames)),
            0);
    return new OxShaderString(script.getCode());
}
