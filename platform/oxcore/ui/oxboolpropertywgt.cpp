/*
 * Carries a check box's state to the row's properties and back. A click goes through applyEdit(),
 * whose callback passes over properties of other types, and updateFromProperties() shows the first
 * property's value.
 */
#include "oxboolpropertywgt.h"

#include "oxboolproperty.h"

#include <QCheckBox>
#include <QSignalBlocker>

OxBoolPropertyWgt::OxBoolPropertyWgt(QWidget* parent, const QString& name)
    : OxBasicPropertyWgt(parent, name), m_checkBox(new QCheckBox)
{
    m_checkBox->setObjectName(QStringLiteral("PropertyCheckBox"));
    setControl(m_checkBox);
    // Uses clicked, which setChecked() does not emit, so refreshing the row never starts an edit.
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool on) {
        applyEdit([on](OxProperty* property) {
            if (auto* flag = qobject_cast<OxBoolProperty*>(property))
                flag->setBoolValue(on);
        });
    });
}

void OxBoolPropertyWgt::updateFromProperties()
{
    OxBasicPropertyWgt::updateFromProperties();
    const QSignalBlocker blocker(m_checkBox);
    if (const auto* flag = qobject_cast<const OxBoolProperty*>(getFirstProperty()))
        m_checkBox->setChecked(flag->getBoolValue());
}
