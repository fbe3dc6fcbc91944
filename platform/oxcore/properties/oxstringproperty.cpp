/*
 * Stores a text value and its default, and routes value changes through the base class so that
 * they are recorded for undo and announced. Saving and settings extend the base versions, which
 * handle the common parts first.
 */
#include "oxstringproperty.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertysettings.h"

OxStringProperty::OxStringProperty(const QString& name, bool isUserProperty) : OxProperty(name, false, isUserProperty) {}

QString OxStringProperty::getWidgetClass() const
{
    return QStringLiteral("OxStringPropertyWgt");
}

void OxStringProperty::setValue(const QString& value)
{
    // Setting an equal text leaves no undo record and emits nothing.
    if (value == m_value)
        return;
    changeValueState([&] { m_value = value; });
}

void OxStringProperty::setUndoState(const QVariant& state)
{
    // Assigns directly instead of calling setValue, so restoring a state records no new undo item.
    m_value = state.toString();
    emit currentValueChanged();
}

void OxStringProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->startSection(SectionString);
    file->writeString(m_value);
    file->writeString(m_default);
    file->endSection();
}

bool OxStringProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionString)
        return OxProperty::loadSection(file, id);
    // Value and default are read in the order save writes them.
    m_value = file->readString();
    m_default = file->readString();
    return true;
}

void OxStringProperty::getAttributes(OxPropertySettings* settings) const
{
    if (!settings)
        return;
    OxProperty::getAttributes(settings);
    settings->setStringValue(QStringLiteral("Value"), m_value);
}

void OxStringProperty::setAttributes(const OxPropertySettings* settings)
{
    if (!settings)
        return;
    OxProperty::setAttributes(settings);
    const QString key = QStringLiteral("Value");
    if (settings->getValueType(key) == OxSettings::StringValue)
        setValue(settings->getStringValue(key));
}
