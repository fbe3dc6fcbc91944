/*
 * Shows a property's node as a check box and writes each click back through applyEdit. m_released
 * is a guarded pointer to the node last seen, shared by the click handler and the refresh, so a
 * released node can be taken back unless it has been deleted.
 */
#include "oxnumericnodepropertywgt.h"

#include "oxnumericnodeproperty.h"

#include <QCheckBox>
#include <QSignalBlocker>

OxNumericNodePropertyWgt::OxNumericNodePropertyWgt(QWidget* parent, const QString& name)
    : OxBasicPropertyWgt(parent, name), m_checkBox(new QCheckBox)
{
    m_checkBox->setObjectName(QStringLiteral("PropertyNodeCheckBox"));
    setControl(m_checkBox);
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool on) {
        // The node must be noted before the edit, because unticking sets the property to null and
        // nothing else here remembers it.
        const auto* held = qobject_cast<const OxNumericNodeProperty*>(getFirstProperty());
        if (held && held->getNode())
            m_released = held->getNode();
        OxNode* node = on ? m_released.data() : nullptr;
        applyEdit([node](OxProperty* property) {
            if (auto* target = qobject_cast<OxNumericNodeProperty*>(property))
                target->setNode(node);
        });
        updateFromProperties();
    });
}

void OxNumericNodePropertyWgt::updateFromProperties()
{
    OxBasicPropertyWgt::updateFromProperties();
    const QSignalBlocker blocker(m_checkBox);
    const auto* held = qobject_cast<const OxNumericNodeProperty*>(getFirstProperty());
    OxNode* node = held ? held->getNode() : nullptr;
    if (node)
        m_released = node;
    m_checkBox->setChecked(node != nullptr);
    // With no node held and none left to take back, ticking could set nothing, so the box is
    // disabled and reads "None".
    m_checkBox->setEnabled(node || m_released);
    m_checkBox->setText(node ? node->getLabel() : m_released ? m_released->getLabel() : tr("None"));
}
