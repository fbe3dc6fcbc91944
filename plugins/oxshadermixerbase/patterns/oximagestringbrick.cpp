#include "oximagestringbrick.h"

#include "math/oxtypedinputs.h"
#include "oximageparamtype.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxImageStringBrick::OxImageStringBrick() : OxDescribedBrick({"Image String", "Constructed/Helpers"})
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m_image, m_stringOut, m_valueOut, m_type}, [this](short index, OxBase* previous) {
        if (index == 3 && previous)
            disconnect(previous, nullptr, this, nullptr);
        if (index == 3)
            watchType();
    });
    m_type = OxImageParamType::addTypeSelector(this);
    watchType();
    m_stringOut = addOutParameter(OxBrickParam::String, QStringLiteral("imageString"), tr("Image String"), false);
    m_valueOut = addOutParameter(OxBrickParam::Color, QStringLiteral("value"), tr("Value"), false);
    m_image = OxImageParamType::addImage(this, tr("Image"));
}

OxShaderString* OxImageStringBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    OxScript script;
    script.addLine(QStringLiteral("%1=%2;").arg(var("imageString"), var("image")), 0);
    script.addLine(QStringLiteral("%1=%2;").arg(var("value"), var("color")), 0);
    return new OxShaderString(script.getCode());
}

void OxImageStringBrick::watchType()
{
    if (m_type)
        connect(m_type, &OxProperty::currentValueChanged, this, &OxImageStringBrick::typeChanged, Qt::UniqueConnection);
}

// The value output follows the image parameter: a float strength or a colour.
void OxImageStringBrick::typeChanged()
{
    if (!m_type)
        return;
    const int type = m_type->getValue();
    if (!OxImageParamType::exchange(this, m_image, type))
        return;
    if (m_valueOut)
        m_valueOut->setType(type == 0 ? OxBrickParam::Color : OxBrickParam::Float);
    emit paramRemoved();
    emit paramAdded();
    emit invalidateFiles();
}
