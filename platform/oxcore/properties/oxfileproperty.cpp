/*
 * Adds a type number and a filter string to a string property, saved in a section of their own
 * after the base data.
 */
#include "oxfileproperty.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxFileProperty::OxFileProperty(const QString& name, bool isUserProperty) : OxStringProperty(name, isUserProperty) {}

QString OxFileProperty::getWidgetClass() const
{
    return QStringLiteral("OxFilePropertyWgt");
}

void OxFileProperty::save(OxOutFile* file)
{
    OxStringProperty::save(file);
    file->startSection(SectionFile);
    file->writeInt(m_type);
    file->writeString(m_filter);
    file->endSection();
}

bool OxFileProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionFile)
        return OxStringProperty::loadSection(file, id);
    // Must read in the order save writes, the integer before the string.
    m_type = file->readInt();
    m_filter = file->readString();
    return true;
}
