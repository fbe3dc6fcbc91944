#include "oxfilestringbrick.h"

#include "math/oxtypedinputs.h"
#include "oxfileproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kAnyFile = QStringLiteral("Any File(*.*)");
}

OxFileStringBrick::OxFileStringBrick() : OxDescribedBrick({"File String", "Constructed/Helpers"})
{
    OxUndoStackLock lock;
    m_type = new OxEnumProperty(QStringLiteral("type"));
    for (const char* mode : {"Save", "Open", "Dir"})
        m_type->addItem(QLatin1String(mode));
    addProperty(m_type);
    m_filter = new OxStringProperty(QStringLiteral("filter"), false);
    m_filter->setValue(kAnyFile);
    addProperty(m_filter);
    watchSelectors();
    m_fileOut = addOutParameter(OxBrickParam::String, QStringLiteral("outFile"), tr("Out File"), false);
    // Mode 0 matches the selector's first item, "Save".
    m_file = addFileParameter(QStringLiteral(""), QStringLiteral("file"), tr("File"), QStringLiteral("file"), kAnyFile, 0,
                              QStringLiteral(""), QStringLiteral(""));
    m_file->setVarying(false);
}

bool OxFileStringBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    while (file->readPointer() == 0) {
    }
    return true;
}

void OxFileStringBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMembers) {
        OxShaderBrick::setPointer(file, id, index, object);
        return;
    }
    if (index == 2) {
        if (m_type)
            disconnect(m_type, nullptr, this, nullptr);
    } else if (index == 3) {
        if (m_filter)
            disconnect(m_filter, nullptr, this, nullptr);
    }
    OxTypedInputs::adoptMemberPointer(index, object, m_file, m_fileOut, m_type, m_filter);
    if (index == 2)
        watchSelectors();
    else if (index == 3)
        watchSelectors();
}

void OxFileStringBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    OxTypedInputs::writeMemberPointers(file, SectionMembers, {m_file, m_fileOut, m_type, m_filter});
}

OxShaderString* OxFileStringBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    script.addLine(QStringLiteral("%1=%2;").arg(getVarName(QStringLiteral("outFile"), varCallNames, varArgNames),
                                                getVarName(QStringLiteral("file"), varCallNames, varArgNames)),
                   0);
    return new OxShaderString(script.getCode());
}

void OxFileStringBrick::watchSelectors()
{
    if (m_type)
        connect(m_type, &OxProperty::currentValueChanged, this, &OxFileStringBrick::typeChanged, Qt::UniqueConnection);
    if (m_filter)
        connect(m_filter, &OxProperty::currentValueChanged, this, &OxFileStringBrick::filterChanged, Qt::UniqueConnection);
}

void OxFileStringBrick::typeChanged()
{
    auto* file = m_file ? qobject_cast<OxFileProperty*>(m_file->getParamProperty()) : nullptr;
    if (file && m_type)
        file->setType(m_type->getValue());
}

void OxFileStringBrick::filterChanged()
{
    auto* file = m_file ? qobject_cast<OxFileProperty*>(m_file->getParamProperty()) : nullptr;
    if (file && m_filter)
        file->setFilter(m_filter->getValue());
}
