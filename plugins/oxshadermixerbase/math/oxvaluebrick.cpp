/*
 * Passes one input straight to an output of the same type, so its shader code is a plain
 * assignment. The type selector drives valueChanged, which adds an input of the new type, retypes
 * the output, then moves the links and deletes the old input. The members sit in a table that is
 * also registered as the brick's member section.
 */
#include "oxvaluebrick.h"

#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"

struct OxValueBrick::Members : OxMemberTable<OxBrickParam, OxOutParam, OxEnumProperty> {};

OxValueBrick::OxValueBrick() : OxDescribedBrick({"Value", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    // The callback watches the selector found in the slot at that time, since the connection made
    // below belongs to the constructor's own selector.
    addMemberTable(SectionMembers, *m, [this](short index, OxBase*) {
        if (index == TypeSelector)
            OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxValueBrick::valueChanged);
    });
    m->get<Out>() = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m->get<TypeSelector>() = addTypeSelector(*this, OxBrickParam::String);
    m->get<Value>() = addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value"));
    // Watching starts last, so setting up the selector during construction cannot run
    // valueChanged.
    OxTypedInputs::watch(m->get<TypeSelector>(), this, &OxValueBrick::valueChanged);
}

OxValueBrick::~OxValueBrick() = default;

OxShaderString* OxValueBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("%2 = %1;")
                                  .arg(getVarName(QStringLiteral("value"), varCallNames, varArgNames))
                                  .arg(getVarName(QStringLiteral("out"), varCallNames, varArgNames)));
}

void OxValueBrick::valueChanged()
{
    using namespace OxTypedInputs;
    if (!mayRetype() || !m->get<Out>())
        return;
    OxUndoStackLock lock;
    OxBrickParam* old = m->get<Value>();
    // The range runs to String here, while the Math 1 brick stops at Normal.
    const int type = paramTypeOf(m->get<TypeSelector>()->getValue(), OxBrickParam::String);
    m->get<Value>() = addInput(*this, type, QStringLiteral("value"), tr("Value"));
    m->get<Out>()->setParamType(type);
    replaceInputs(*this, {old}, {m->get<Value>()});
}

OxEnumProperty* OxValueBrick::getTypeSelectorProperty()
{
    return m->get<TypeSelector>();
}
