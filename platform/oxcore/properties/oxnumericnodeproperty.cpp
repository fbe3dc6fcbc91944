/*
 * Pairs an inherited animated float with a node reference. Both are changed, undone and saved
 * together: the undo state nests the float's state beside the node, and the file gets the float's
 * sections followed by one for the node.
 */
#include "oxnumericnodeproperty.h"

#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxNumericNodeProperty::OxNumericNodeProperty(const QString& name, bool canAnimate, bool isUserProperty)
    : OxFloatProperty(name, canAnimate, isUserProperty)
{
}

QString OxNumericNodeProperty::getWidgetClass() const
{
    return QStringLiteral("OxNumericNodePropertyWgt");
}

bool OxNumericNodeProperty::setNode(OxNode* node)
{
    if (!m_node.fits(node))
        return false;
    if (node == m_node.get())
        return true;
    changeValueState([&] { m_node.set(node); });
    emit nodeChanged(node);
    return true;
}

QVariant OxNumericNodeProperty::getUndoState() const
{
    // The float's state stays one nested element, so there are always two parts however many keys
    // it has.
    return QVariantList{OxFloatProperty::getUndoState(), QVariant::fromValue(QPointer<OxNode>(m_node.get()))};
}

void OxNumericNodeProperty::setUndoState(const QVariant& state)
{
    const QVariantList parts = state.toList();
    if (parts.size() != 2)
        return;
    // The node goes first because the base call emits currentValueChanged, and listeners should
    // then find both parts restored.
    m_node.set(parts.at(1).value<QPointer<OxNode>>());
    OxFloatProperty::setUndoState(parts.at(0));
}

void OxNumericNodeProperty::save(OxOutFile* file)
{
    OxFloatProperty::save(file);
    // The flag lies between class name and pointer; loadSection reads it at the same place.
    m_node.save(file, SectionNode, [&] { file->writeBool(m_mustHaveNode); });
}

bool OxNumericNodeProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionNode)
        return OxFloatProperty::loadSection(file, id);
    m_node.load(file, [&] { m_mustHaveNode = file->readBool(); });
    return true;
}

void OxNumericNodeProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (!m_node.setPointer(id, SectionNode, object))
        OxFloatProperty::setPointer(file, id, index, object);
}
