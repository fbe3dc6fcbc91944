/*
 * Ties a line edit to the text properties of a row: finished input is written to them as one edit,
 * and updateFromProperties puts the first property's value back in the field.
 */
#include "oxstringpropertywgt.h"

#include "oxstringproperty.h"

#include <QLineEdit>
#include <QSignalBlocker>

OxStringPropertyWgt::OxStringPropertyWgt(QWidget* parent, const QString& name)
    : OxBasicPropertyWgt(parent, name), m_edit(new QLineEdit)
{
    m_edit->setObjectName(QStringLiteral("PropertyText"));
    setControl(m_edit);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        const QString text = m_edit->text();
        const auto* first = qobject_cast<const OxStringProperty*>(getFirstProperty());
        // Leaving the field also ends editing, so unchanged text must not create an edit.
        if (!first || first->getValue() == text)
            return;
        applyEdit([text](OxProperty* property) {
            if (auto* string = qobject_cast<OxStringProperty*>(property))
                string->setValue(text);
        });
    });
}

void OxStringPropertyWgt::updateFromProperties()
{
    OxBasicPropertyWgt::updateFromProperties();
    // Refreshing the field must not look like a change to those listening to it.
    const QSignalBlocker blocker(m_edit);
    if (const auto* string = qobject_cast<const OxStringProperty*>(getFirstProperty()))
        m_edit->setText(string->getValue());
}
