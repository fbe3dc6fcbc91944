/*
 * Writes the stored before or after state into the property; if the property has been deleted,
 * both calls do nothing.
 */
#include "oxpropertyundoitem.h"

#include "oxproperty.h"

OxPropertyUndoItem::OxPropertyUndoItem(OxProperty* property, const QVariant& before, const QVariant& after)
    : m_property(property), m_before(before), m_after(after)
{
}

void OxPropertyUndoItem::undo()
{
    if (m_property)
        m_property->setUndoState(m_before);
}

void OxPropertyUndoItem::redo()
{
    if (m_property)
        m_property->setUndoState(m_after);
}
