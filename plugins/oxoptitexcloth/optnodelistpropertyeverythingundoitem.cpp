/*
 * Sets the held everything value on the property, with one body for undo and redo.
 */
#include "optnodelistpropertyeverythingundoitem.h"

#include "optnodelistproperty.h"

OptNodeListPropertyEverythingUndoItem::OptNodeListPropertyEverythingUndoItem(OptNodeListProperty* property, bool everything)
    : m_property(property), m_everything(everything)
{
}

void OptNodeListPropertyEverythingUndoItem::undo()
{
    if (m_property)
        m_property->setEverything(m_everything);
    // With false held, undo sets false and then holds true for redo.
    m_everything = !m_everything;
}

void OptNodeListPropertyEverythingUndoItem::redo()
{
    undo();
}
