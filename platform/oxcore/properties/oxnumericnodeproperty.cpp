#include "oxnumericnodeproperty.h"

#include "oxassertcast.h"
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
    if (node && !m_nodeClass.isEmpty() && !node->inherits(m_nodeClass))
        return false;
    if (node == m_node)
        return true;
    const QVariant before = shouldRecordUndo() ? getUndoState() : QVariant();
    m_node = node;
    valueStateChanged(before);
    emit nodeChanged(node);
    return true;
}

QVariant OxNumericNodeProperty::getUndoState() const
{
    return QVariantList{OxFloatProperty::getUndoState(), QVariant::fromValue(m_node)};
}

void OxNumericNodeProperty::setUndoState(const QVariant& state)
{
    const QVariantList parts = state.toList();
    if (parts.size() != 2)
        return;
    m_node = parts.at(1).value<QPointer<OxNode>>();
    OxFloatProperty::setUndoState(parts.at(0));
}

void OxNumericNodeProperty::save(OxOutFile* file)
{
    OxFloatProperty::save(file);
    file->startSection(SectionNode);
    file->writeString(m_nodeClass);
    file->writeBool(m_mustHaveNode);
    file->writePointer(m_node, 0);
    file->endSection();
}

bool OxNumericNodeProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionNode)
        return OxFloatProperty::loadSection(file, id);
    m_nodeClass = file->readString();
    m_mustHaveNode = file->readBool();
    file->readPointer();
    return true;
}

void OxNumericNodeProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionNode)
        m_node = OxAssertCast<OxNode>(object);
    else
        OxFloatProperty::setPointer(file, id, index, object);
}
