/*
 * Emits an if/else statement in pieces, so that the code feeding each branch can be placed inside
 * it. Each value is a record of one output and two branch inputs, tied together by parameter names
 * such as "arg_0", "arg_0_then" and "arg_0_else". The shader code methods look variables up by
 * these names, and loading uses the name's ending to sort the inputs into their branches. A change
 * of the type selector retypes all records together.
 */
#include "oxifelsebrick.h"

#include "oxassertcast.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxinputlabels.h"
#include "oxinputrecords.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"

namespace {
// Must equal the number of entries in Input::pointers(), because adoptRecordPointer divides by it
// to find the record.
const int kPointersPerInput = 3;
} // namespace

struct OxIfElseBrick::Members {
    struct Input {
        OxOutParam* output = nullptr;
        OxBrickParam* thenInput = nullptr;
        OxBrickParam* elseInput = nullptr;
        bool isComplete() const { return output && thenInput && elseInput; }
        // The output has to come first: adoptRecordPointer takes every third pointer, starting at
        // 0, for an output.
        QList<const OxBase*> pointers() const { return {output, thenInput, elseInput}; }
    };
    QList<Input> inputs;
    OxEnumProperty* valueType = nullptr;
};

OxIfElseBrick::OxIfElseBrick()
    : OxVariableInputsBrick({"If Then Else", "Math/", 0, 0, true, 2},
                            {"IfElseBrickInputs", 0, "OxAddInputToIfElseAction", "OxRemoveInputToIfElseAction", SectionInputs,
                             kPointersPerInput, true}),
      m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    setRecords(m->inputs);
    rebuildOnLoad();
    addMemberPointers(SectionMembers, {m->valueType}, [this](short index, OxBase*) {
        // A selector that comes from a file is a new object, so the connection made in the
        // constructor does not cover it.
        if (index == 0)
            OxTypedInputs::watch(m->valueType, this, &OxIfElseBrick::valueChanged);
    });
    m->valueType = OxTypedInputs::addTypeSelector(*this, OxBrickParam::Normal);
    m->valueType->setLabel(tr("Type"));
    OxTypedInputs::watch(m->valueType, this, &OxIfElseBrick::valueChanged);
    addFloatParameter(QString(), QStringLiteral("if"), tr("If"), QStringLiteral("if"), 1.0f, 1.0f, 0.0f, 1.0f, true);
    // A new brick starts with one value. Inside a constructor this virtual call runs this class's
    // addInput, even for a derived brick.
    addInput(tr("Value"));
}

// Defined here because the unique_ptr needs the complete Members type to delete it, and the header
// only declares that type.
OxIfElseBrick::~OxIfElseBrick() = default;

int OxIfElseBrick::getNumInputs() const
{
    return m->inputs.size();
}

OxEnumProperty* OxIfElseBrick::getTypeSelector() const
{
    return m->valueType;
}

// A brick from a damaged file may lack its selector; its values are floats.
int OxIfElseBrick::valueParamType() const
{
    return OxTypedInputs::paramTypeOf(m->valueType ? m->valueType->getValue() : 0, OxBrickParam::Normal);
}

// The scope, 0 for "then" and 1 for "else", is the number by which getScopedShaderCodeCall tells
// the branches apart.
OxBrickParam* OxIfElseBrick::addBranchInput(const QString& name, const QString& label, int scope)
{
    OxBrickParam* input = OxTypedInputs::addInput(*this, valueParamType(), name, label);
    input->setScope(scope);
    return input;
}

void OxIfElseBrick::addInput(const QString& label)
{
    OxUndoStackLock lock;
    // The record count serves as the number: with two records the next is "arg_2". Names stay
    // unique because records are only removed from the end.
    const QString name = QStringLiteral("arg_%1").arg(m->inputs.size());
    Members::Input input;
    input.output = addOutParameter(valueParamType(), name, label, false);
    input.thenInput = addBranchInput(name + QStringLiteral("_then"), tr("Then ") + label, 0);
    input.elseInput = addBranchInput(name + QStringLiteral("_else"), tr("Else ") + label, 1);
    m->inputs.append(input);
}

void OxIfElseBrick::removeLastInput()
{
    if (m->inputs.isEmpty())
        return;
    // The record leaves the list before its parameters are deleted, so the list never holds
    // pointers to deleted parameters.
    const Members::Input input = m->inputs.takeLast();
    // The cast gives the braced list a single element type; the other two pointers are
    // OxBrickParam already.
    for (OxBrickParam* param : {static_cast<OxBrickParam*>(input.output), input.thenInput, input.elseInput})
        if (param)
            deleteParam(param);
}

// Retypes every value: outputs in place, branch inputs rebuilt at the end of
// the list with their links; never while a scene loads.
void OxIfElseBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype())
        return;
    OxUndoStackLock lock;
    const int type = valueParamType();
    QList<OxBrickParam*> oldInputs;
    QList<OxBrickParam*> newInputs;
    for (Members::Input& input : m->inputs) {
        input.output->setParamType(type);
        // Old and new inputs are listed in the same order, "else" before "then", so that entries
        // at equal positions belong together in replaceInputs.
        oldInputs << input.elseInput << input.thenInput;
        OxBrickParam* newThen = addBranchInput(input.thenInput->getParamName(false), input.thenInput->getLabel(), 0);
        OxBrickParam* newElse = addBranchInput(input.elseInput->getParamName(false), input.elseInput->getLabel(), 1);
        newInputs << newElse << newThen;
        input.thenInput = newThen;
        input.elseInput = newElse;
    }
    // Comes last, when the records already point to the new inputs and no longer to those being
    // replaced.
    replaceInputs(*this, oldInputs, newInputs);
}

// Puts a loaded pointer into its record. Index 4 gives record 1 and remainder 1, a branch input;
// index 3 gives record 1 and remainder 0, its output.
void OxIfElseBrick::adoptRecordPointer(short index, OxBase* object)
{
    const int record = index / kPointersPerInput;
    // The negative case needs its own test, since -1 / 3 truncates to 0 and would pass for record
    // 0.
    if (index < 0 || record >= m->inputs.size())
        return;
    Members::Input& input = m->inputs[record];
    if (index % kPointersPerInput == 0) {
        input.output = OxAssertCast<OxOutParam>(object);
        return;
    }
    // Which branch an input belongs to is told by its name, not its place.
    auto* param = OxAssertCast<OxBrickParam>(object);
    if (param && param->getParamName(false).endsWith(QStringLiteral("_else")))
        input.elseInput = param;
    else
        input.thenInput = param;
}

// Takes the outputs' labels because they are plain; addInput puts "Then " and "Else " in front
// again when it rebuilds the inputs.
QStringList OxIfElseBrick::inputLabels() const
{
    QStringList labels;
    for (const Members::Input& input : m->inputs)
        labels << input.output->getLabel();
    return labels;
}

// Leaves its brace open. The scoped code for 0 and then 1 must follow: for one value the whole
// reads if(c!=0){ out=a; } else{ out=b; }.
OxShaderString* OxIfElseBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("\nif(%1!=0){").arg(getVarName(QStringLiteral("if"), varCallNames, varArgNames)));
}

// Scope 0 always ends with "else{", so that the text stays balanced even
// without value inputs.
OxShaderString* OxIfElseBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                       int scope) const
{
    OxScript script{QString()};
    for (const Members::Input& input : m->inputs) {
        const OxBrickParam* source = scope == 0 ? input.thenInput : scope == 1 ? input.elseInput : nullptr;
        if (source)
            script.addLine(QStringLiteral("%1=%2;").arg(getVarName(input.output->getParamName(false), varCallNames, varArgNames),
                                                        getVarName(source->getParamName(false), varCallNames, varArgNames)),
                           0);
    }
    // Closes the branch of the current scope, for scope 1 also the "else{" that scope 0 opened.
    script.addLine(QStringLiteral("}"), 0);
    script.addLine(scope == 0 ? QStringLiteral("else{") : QString(), 0);
    return new OxShaderString(script.getCode());
}
