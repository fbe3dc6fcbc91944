#include "oxnodeproperty.h"

#include "oxnode.h"

OxNodeProperty::OxNodeProperty(const QString& name, bool isUserProperty) : OxProperty(name, false, isUserProperty) {}

QString OxNodeProperty::getWidgetClass() const
{
    return QStringLiteral("OxNodePropertyWgt");
}

bool OxNodeProperty::setValue(OxNode* node)
{
    if (!m_node.fits(node) || (node && node == m_excluded))
        return false;
    if (node == m_node.get())
        return true;
    changeValueState([&] { m_node.set(node); });
    return true;
}

QVariant OxNodeProperty::getUndoState() const
{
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
}

bool OxNodeProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionNode)
        return OxProperty::loadSection(file, id);
    m_node.load(file);
    return true;
}

void OxNodeProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (!m_node.setPointer(id, SectionNode, object))
        OxProperty::setPointer(file, id, index, object);
}
