/*
 * Copies a file name parameter to a string output in the shader. Two properties, a dialog mode and
 * a filter, do not appear in the generated code; their slots pass each change on to the file
 * parameter's own property. The watched properties may be replaced, and the member callback then
 * moves the connections over.
 */
#include "oxfilestringbrick.h"

#include "math/oxtypedinputs.h"
#include "oxfileproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
// Used for the filter property and for the file parameter, so the two start out equal.
const QString kAnyFile = QStringLiteral("Any File(*.*)");
}

OxFileStringBrick::OxFileStringBrick() : OxDescribedBrick({"File String", "Constructed/Helpers"})
{
    OxUndoStackLock lock;
    addMemberPointers(SectionMembers, {m_file, m_fileOut, m_type, m_filter}, [this](short index, OxBase* previous) {
        // Positions in the list above: 2 is m_type and 3 is m_filter. The file and output
        // parameters need no connections here.
        if (index != 2 && index != 3)
            return;
        // Without this a replaced property that still exists would go on calling the slots.
        if (previous)
            disconnect(previous, nullptr, this, nullptr);
        watchSelectors();
    });
    m_type = new OxEnumProperty(QStringLiteral("type"));
    // The order fixes the mode number that typeChanged() hands on: 0 for Save, 1 for Open, 2 for
    // Dir.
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

OxShaderString* OxFileStringBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    // With names that resolve to a and b the line reads "a=b;".
    script.addLine(QStringLiteral("%1=%2;").arg(getVarName(QStringLiteral("outFile"), varCallNames, varArgNames),
                                                getVarName(QStringLiteral("file"), varCallNames, varArgNames)),
                   0);
    return new OxShaderString(script.getCode());
}

void OxFileStringBrick::watchSelectors()
{
    // Both properties are handled on each call; the unique connection leaves one that is already
    // attached as it is.
    if (m_type)
        connect(m_type, &OxProperty::currentValueChanged, this, &OxFileStringBrick::typeChanged, Qt::UniqueConnection);
    if (m_filter)
        connect(m_filter, &OxProperty::currentValueChanged, this, &OxFileStringBrick::filterChanged, Qt::UniqueConnection);
}

void OxFileStringBrick::typeChanged()
{
    // The result is null if the parameter is gone or its property is of another class, and the
    // change is then dropped.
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
