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
    m_type = new OxEnumProperty(QStringLiteral("type"));
    m_type->addItem(QStringLiteral("Color"));
    m_type->addItem(QStringLiteral("Float"));
    addProperty(m_type);
    watchType();
    m_stringOut = addOutParameter(OxBrickParam::String, QStringLiteral("imageString"), tr("Image String"), false);
    m_valueOut = addOutParameter(OxBrickParam::Color, QStringLiteral("value"), tr("Value"), false);
    m_image = addColorParameter(QStringLiteral(""), QStringLiteral("color"), tr("Image"), QStringLiteral("color"),
                                QColor(255, 255, 255, 255), QStringLiteral("image"));
    m_image->setVarying(false);
}

bool OxImageStringBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxImageStringBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    if (index == 3 && m_type)
        disconnect(m_type, nullptr, this, nullptr);
    OxTypedInputs::adoptMemberPointer(index, object, m_image, m_stringOut, m_valueOut, m_type);
    if (index == 3)
        watchType();
}

void OxImageStringBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    OxTypedInputs::writeMemberPointers(file, SectionMembers, {m_image, m_stringOut, m_valueOut, m_type});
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
