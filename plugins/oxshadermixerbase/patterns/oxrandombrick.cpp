/*
 * Assigns random() to the single output, with a cast that names the output's type. The selector
 * acts only through valueChanged, which retypes the output and invalidates the shader; the code
 * itself is written from the output.
 */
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
    addMemberPointers(SectionMembers, {m->valueOut, m->typeSelector}, [this](short index, OxBase*) {
        // Index 1 is the selector's place in the list; a loaded selector has to be watched anew.
        if (index == 1)
            OxTypedInputs::watch(m->typeSelector, this, &OxRandomBrick::valueChanged);
    });
    m->valueOut = addOutParameter(OxBrickParam::Float, QStringLiteral("val"), tr("Value"), false);
    m->typeSelector = OxTypedInputs::addTypeSelector(*this, OxBrickParam::Point);
    OxTypedInputs::watch(m->typeSelector, this, &OxRandomBrick::valueChanged);
}

OxRandomBrick::~OxRandomBrick() = default;

OxShaderString* OxRandomBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // Reads the output, not the selector, so a stored type holds even where valueChanged was held
    // back during loading. Without an output the cast is float.
    const int outType = m->valueOut ? m->valueOut->getType() : int(OxBrickParam::Float);
    return new OxShaderString(QStringLiteral("%1 = %2 random();")
                                  .arg(getVarName(QStringLiteral("val"), varCallNames, varArgNames))
                                  .arg(OxBrickParam::typeToString(outType)));
}

void OxRandomBrick::valueChanged()
{
    if (!OxTypedInputs::mayRetype() || !m->valueOut || !m->typeSelector)
        return;
    // Point is the same third choice that the constructor gives to addTypeSelector; the two have
    // to match for the selector's value to map to the right type.
    m->valueOut->setParamType(OxTypedInputs::paramTypeOf(m->typeSelector->getValue(), OxBrickParam::Point));
    invalidateFiles();
}

OxEnumProperty* OxRandomBrick::getTypeSelectorProperty()
{
    return m->typeSelector;
}
