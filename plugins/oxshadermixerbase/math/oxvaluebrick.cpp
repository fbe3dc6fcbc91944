#include "oxvaluebrick.h"

#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"

struct OxValueBrick::Members {
    OxEnumProperty* typeSelector = nullptr;
    OxBrickParam* valueInput = nullptr;
    OxOutParam* valueOut = nullptr;
};

OxValueBrick::OxValueBrick() : OxDescribedBrick({"Value", "Math/"}), m(std::make_unique<Members>())
{
    using namespace OxTypedInputs;
    OxUndoStackLock lock;
    rebuildOnLoad();
    addMemberPointers(SectionMembers, {m->valueInput, m->valueOut, m->typeSelector}, [this](short index, OxBase*) {
        if (index == 2)
            OxTypedInputs::watch(m->typeSelector, this, &OxValueBrick::valueChanged);
    });
    m->valueOut = addOutParameter(OxBrickParam::Float, QStringLiteral("out"), tr("Out"), false);
    m->typeSelector = addTypeSelector(*this, OxBrickParam::String);
    m->valueInput = addInput(*this, OxBrickParam::Float, QStringLiteral("value"), tr("Value"));
    OxTypedInputs::watch(m->typeSelector, this, &OxValueBrick::valueChanged);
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
    if (!mayRetype() || !m->valueOut)
        return;
    OxUndoStackLock lock;
    OxBrickParam* old = m->valueInput;
    const int type = paramTypeOf(m->typeSelector->getValue(), OxBrickParam::String);
    m->valueInput = addInput(*this, type, QStringLiteral("value"), tr("Value"));
    m->valueOut->setParamType(type);
    replaceInputs(*this, {old}, {m->valueInput});
}

OxEnumProperty* OxValueBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}
