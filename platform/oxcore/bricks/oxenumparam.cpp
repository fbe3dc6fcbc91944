/*
 * Turns the item chosen in an enum property into shader code by using the property's value as an
 * index into a list of code pieces, and stores that list with the parameter.
 */
#include "oxenumparam.h"

#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderliteral.h"

OxEnumParam::OxEnumParam(int type, const QString& argName, const QString& label, const QStringList& values)
    : OxPropertyParam(type, argName, label), m_values(values)
{
}

QString OxEnumParam::valueExpression() const
{
    const auto* list = qobject_cast<const OxEnumProperty*>(getParamProperty());
    const int index = list ? list->getValue() : 0;
    // With two values, index 1 gives the second; index 2 falls back to the literal of the property
    // itself.
    if (index < 0 || index >= m_values.size())
        return OxPropertyParam::valueExpression();
    // String items are plain words; other items are code of their type.
    return getType() == String ? OxShaderLiteral::string(m_values[index]) : m_values[index];
}

void OxEnumParam::save(OxOutFile* file)
{
    OxPropertyParam::save(file);
    file->startSection(SectionValues);
    for (const QString& value : m_values)
        file->writeString(value);
    file->endSection();
}

bool OxEnumParam::loadSection(OxInFile* file, short id)
{
    if (id != SectionValues)
        return OxPropertyParam::loadSection(file, id);
    // The stored list replaces the constructor's instead of extending it.
    m_values.clear();
    while (!file->atSectionEnd())
        m_values << file->readString();
    return true;
}
