/*
 * Keeps a chosen node and a default node, both checked by accepts before a setter stores them.
 * Undo and loading write the references directly, without that check. Each reference has its own
 * section, and its node arrives in setPointer.
 */
#include "oxnodeproperty.h"

#include "oxnode.h"

OxNodeProperty::OxNodeProperty(const QString& name, bool isUserProperty) : OxProperty(name, false, isUserProperty) {}

QString OxNodeProperty::getWidgetClass() const
{
    return QStringLiteral("OxNodePropertyWgt");
}

bool OxNodeProperty::accepts(const OxNode* node) const
{
    // Null is accepted even when m_excluded is null, hence the test of node before the comparison.
    // The class checked is that of m_node, for the default too.
    return m_node.fits(node) && !(node && node == m_excluded);
}

bool OxNodeProperty::setValue(OxNode* node)
{
    if (!accepts(node))
        return false;
    if (node == m_node.get())
        return true;
    changeValueState([&] { m_node.set(node); });
    return true;
}

bool OxNodeProperty::setDefaultValue(OxNode* node)
{
    if (!accepts(node))
        return false;
    m_default.set(node);
    return true;
}

QVariant OxNodeProperty::getUndoState() const
{
    // The weak pointer turns null if the node is deleted while the record exists.
    return QVariant::fromValue(QPointer<OxNode>(m_node.get()));
}

void OxNodeProperty::setUndoState(const QVariant& state)
{
    m_node.set(state.value<QPointer<OxNode>>());
    emit currentValueChanged();
}

void OxNodeProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    m_node.save(file, SectionNode);
    if (m_default.get())
        m_default.save(file, SectionDefaultNode);
}

bool OxNodeProperty::loadSection(OxInFile* file, short id)
{
    if (id == SectionNode)
        m_node.load(file);
    else if (id == SectionDefaultNode)
        m_default.load(file);
    else
        return OxProperty::loadSection(file, id);
    return true;
}

void OxNodeProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    // Each reference takes only its own section id; an id neither knows goes to the base class.
    if (!m_node.setPointer(id, SectionNode, object) && !m_default.setPointer(id, SectionDefaultNode, object))
        OxProperty::setPointer(file, id, index, object);
}
