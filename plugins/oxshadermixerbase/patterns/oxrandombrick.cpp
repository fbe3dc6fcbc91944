#include "oxrandombrick.h"

#include "math/oxtypedinputs.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

struct OxRandomBrick::Members {
    OxEnumProperty* typeSelector = nullptr;
    OxOutParam* valueOut = nullptr;
};

OxRandomBrick::OxRandomBrick() : OxDescribedBrick({"Random", "Patterns/"}), m(std::make_unique<Members>())
{
    OxUndoStackLock lock;
    m->valueOut = addOutParameter(OxBrickParam::Float, QStringLiteral("val"), tr("Value"), false);
    m->typeSelector = OxTypedInputs::addTypeSelector(*this, OxBrickParam::Point);
    connectTypeSelector();
}

OxRandomBrick::~OxRandomBrick() = default;

void OxRandomBrick::connectTypeSelector()
{
    connect(m->typeSelector, &OxProperty::currentValueChanged, this, &OxRandomBrick::valueChanged, Qt::UniqueConnection);
}

bool OxRandomBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    file->readPointer();
    file->readPointer();
    return true;
}

void OxRandomBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    OxTypedInputs::adoptMemberPointer(index, object, m->valueOut, m->typeSelector);
    if (index == 1)
        connectTypeSelector();
}

void OxRandomBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    OxTypedInputs::writeMemberPointers(file, SectionMembers, {m->valueOut, m->typeSelector});
}

OxShaderString* OxRandomBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const int outType = m->valueOut ? m->valueOut->getType() : int(OxBrickParam::Float);
    return new OxShaderString(QStringLiteral("%1 = %2 random();")
                                  .arg(getVarName(QStringLiteral("val"), varCallNames, varArgNames))
                                  .arg(OxBrickParam::typeToString(outType)));
}

void OxRandomBrick::valueChanged()
{
    if (!OxTypedInputs::mayRetype() || !m->valueOut || !m->typeSelector)
        return;
    m->valueOut->setParamType(OxTypedInputs::paramTypeOf(m->typeSelector->getValue(), OxBrickParam::Point));
    invalidateFiles();
}

OxEnumProperty* OxRandomBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}
