#include "oxnodeproperty.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxNodeProperty::OxNodeProperty(const QString& name, bool isUserProperty) : OxProperty(name, false, isUserProperty) {}

QString OxNodeProperty::getWidgetClass() const
{
    return QStringLiteral("OxNodePropertyWgt");
}

bool OxNodeProperty::setValue(OxNode* node)
{
    if (node && ((!m_nodeClass.isEmpty() && !node->inherits(m_nodeClass)) || node == m_excluded))
        return false;
    if (node == m_node)
        return true;
    const QVariant before = shouldRecordUndo() ? getUndoState() : QVariant();
    m_node = node;
    valueStateChanged(before);
    return true;
}

QVariant OxNodeProperty::getUndoState() const
{
    return QVariant::fromValue(m_node);
}

void OxNodeProperty::setUndoState(const QVariant& state)
{
    m_node = state.value<QPointer<OxNode>>();
    emit currentValueChanged();
}

void OxNodeProperty::save(OxOutFile* file)
{
    OxProperty::save(file);
    file->startSection(SectionNode);
    file->writeString(m_nodeClass);
    file->writePointer(m_node, 0);
    file->endSection();
}

bool OxNodeProperty::loadSection(OxInFile* file, short id)
{
    if (id != SectionNode)
        return OxProperty::loadSection(file, id);
    m_nodeClass = file->readString();
    file->readPointer();
    return true;
}

void OxNodeProperty::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionNode)
        m_node = OxAssertCast<OxNode>(object);
    else
        OxProperty::setPointer(file, id, index, object);
}
