/*
 * Takes a modifier off an object's stack or puts it back at the recorded index, with the added
 * flag choosing the direction for undo and redo.
 */
#include "oxmodifierundoitem.h"

#include "oxmodifier.h"
#include "oxobject.h"

OxModifierUndoItem::OxModifierUndoItem(OxObject* object, OxModifier* modifier, int index, bool added)
    : m_object(object), m_modifier(modifier), m_index(index), m_added(added), m_ownsModifier(!added)
{
}

OxModifierUndoItem::~OxModifierUndoItem()
{
    // Deletes the modifier only while this record owns it and no QObject parent has claimed it.
    if (m_ownsModifier && m_modifier && !m_modifier->parent())
        delete m_modifier.data();
}

void OxModifierUndoItem::putBack()
{
    if (!m_object || !m_modifier)
        return;
    m_object->insertModifierAt(m_modifier, m_index);
    m_ownsModifier = false;
}

void OxModifierUndoItem::takeOut()
{
    if (!m_object || !m_modifier)
        return;
    m_object->takeModifier(m_modifier);
    m_ownsModifier = true;
}

void OxModifierUndoItem::undo()
{
    m_added ? takeOut() : putBack();
}

void OxModifierUndoItem::redo()
{
    m_added ? putBack() : takeOut();
}
