/*
 * Moves a UV set in and out of a geometry, with the added flag choosing the direction for undo and
 * redo.
 */
#include "oxuvsetundoitem.h"

#include "oxgeometry.h"
#include "oxmap.h"

OxUVSetUndoItem::OxUVSetUndoItem(OxGeometry* geometry, OxMap* uvSet, int index, bool added)
    : m_geometry(geometry), m_uvSet(uvSet), m_index(index), m_added(added)
{
    // A removed set becomes the keeper's child at once; a QObject deletes its children, so a set
    // still out dies with this record.
    if (!added && uvSet)
        uvSet->setParent(&m_keeper);
}

void OxUVSetUndoItem::putBack()
{
    if (!m_geometry || !m_uvSet)
        return;
    m_geometry->insertUVSetAt(m_uvSet, m_index);
}

void OxUVSetUndoItem::takeOut()
{
    if (!m_geometry || !m_uvSet)
        return;
    // A set the geometry no longer holds belongs to whoever holds it now.
    if (m_geometry->takeUVSet(m_uvSet))
        m_uvSet->setParent(&m_keeper);
}

void OxUVSetUndoItem::undo()
{
    m_added ? takeOut() : putBack();
}

void OxUVSetUndoItem::redo()
{
    m_added ? putBack() : takeOut();
}
