/*
 * Carries a kind of values and an operation, both fixed at construction, and applies them to
 * whatever nodes the base class passes to actOn(). The operation also decides the action's group
 * and default menu path.
 */
#include "oxnodevaluesaction.h"

OxNodeValuesAction::OxNodeValuesAction(const QString& text, const QString& description, Scope scope, OxNodeValues::Kind kind,
                                       OxNodeValues::Operation operation)
    : OxSceneScopeAction(text, description, scope), m_kind(kind), m_operation(operation)
{
}

QString OxNodeValuesAction::getActionGroup() const
{
    // Opposite operations share a group, such as Lock and Unlock. An operation not listed falls
    // through to the base class's group.
    switch (m_operation) {
    case OxNodeValues::Memorize:
        return tr("Memorize");
    case OxNodeValues::Restore:
        return tr("Restore");
    case OxNodeValues::Zero:
        return tr("Zero");
    case OxNodeValues::ClearKeys:
        return tr("Clear Animation");
    case OxNodeValues::LimitsOn:
    case OxNodeValues::LimitsOff:
        return tr("Limits");
    case OxNodeValues::Lock:
    case OxNodeValues::Unlock:
        return tr("Lock");
    }
    return OxSceneScopeAction::getActionGroup();
}

QString OxNodeValuesAction::getDefaultMenuPath() const
{
    if (m_operation == OxNodeValues::Memorize)
        return tr("Edit/Memorize");
    if (m_operation == OxNodeValues::Restore)
        return tr("Edit/Restore");
    // Other operations have no default place in the menus.
    return QString();
}

void OxNodeValuesAction::actOn(const QList<OxNode*>& nodes)
{
    // A temporary object is enough, since nothing is kept between runs.
    OxNodeValues(nodes, m_kind).apply(m_operation);
}
