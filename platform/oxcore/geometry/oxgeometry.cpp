/*
 * Keeps the UV maps a geometry owns, and counts and announces its changes. Adding and removing a
 * map go through insertUVSetAt and takeUVSet, which set or clear the map's parent and end in
 * markChanged; an undo item is pushed after them when the stack accepts one. The change count
 * rises at once, while the signal waits until the outermost edit is closed.
 */
#include "oxgeometry.h"
#include "oxreaderror.h"

#include "oxinfile.h"
#include "oxmap.h"
#include "oxoutfile.h"
#include "oxundostack.h"
#include "oxuvsetundoitem.h"

OxGeometry::OxGeometry() = default;

OxGeometry::~OxGeometry()
{
    qDeleteAll(m_uvSets);
}

void OxGeometry::setUVList(OxMap* uvs)
{
    // Setting the active map again must stop here, since the exchange below would otherwise delete
    // the very map it installs.
    if (!uvs || m_uvSets.value(0) == uvs)
        return;
    uvs->setParent(this);
    if (m_uvSets.isEmpty())
        m_uvSets.append(uvs);
    else
        delete std::exchange(m_uvSets[0], uvs);
    markChanged();
}

int OxGeometry::addUVSet(OxMap* uvs)
{
    // A map held by a geometry already would be deleted twice.
    if (!uvs || m_uvSets.contains(uvs) || qobject_cast<OxGeometry*>(uvs->parent()))
        return -1;
    const int index = m_uvSets.size();
    insertUVSetAt(uvs, index);
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxUVSetUndoItem(this, uvs, index, true));
    return index;
}

int OxGeometry::findUVSetIndexByLabel(const QString& label) const
{
    for (int i = 0; i < m_uvSets.size(); ++i)
        if (m_uvSets.at(i)->getLabel() == label)
            return i;
    return -1;
}

bool OxGeometry::removeUVSet(int index)
{
    if (index < 0 || index >= m_uvSets.size())
        return false;
    OxMap* uvs = m_uvSets.at(index);
    takeUVSet(uvs);
    // The undo item is handed the map's pointer, so the map is deleted here only when no item is
    // pushed.
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxUVSetUndoItem(this, uvs, index, false));
    else
        delete uvs;
    return true;
}

void OxGeometry::insertUVSetAt(OxMap* uvs, int index)
{
    uvs->setParent(this);
    // An index outside the list is clamped: with two sets, 5 inserts at 2, the end.
    m_uvSets.insert(qBound(0, index, m_uvSets.size()), uvs);
    markChanged();
}

bool OxGeometry::takeUVSet(OxMap* uvs)
{
    if (!m_uvSets.removeOne(uvs))
        return false;
    uvs->setParent(nullptr);
    markChanged();
    return true;
}

void OxGeometry::copyUVSetsFrom(const OxGeometry& other)
{
    qDeleteAll(m_uvSets);
    m_uvSets.clear();
    // A copy is no edit: recording its sets would put them back into the
    // copy on a redo, beside the ones it already holds.
    for (const OxMap* map : other.m_uvSets)
        insertUVSetAt(map->clone(), m_uvSets.size());
}

void OxGeometry::beginEdit(bool)
{
    ++m_editDepth;
}

void OxGeometry::finishEdit()
{
    // Edits nest: at depth 2 the first call only lowers it to 1, the second reaches 0 and
    // announces. A call without an open edit does nothing.
    if (m_editDepth > 0 && --m_editDepth == 0)
        markChanged();
}

void OxGeometry::markChanged()
{
    // The count moves even inside an edit, and finishEdit adds one more: three changes within one
    // edit raise it by four but emit one signal.
    ++m_changeCount;
    if (m_editDepth == 0)
        emit geometryChanged();
}

void OxGeometry::save(OxOutFile* file)
{
    OxBase::save(file);
    saveUVSets(file);
}

void OxGeometry::saveUVSets(OxOutFile* file)
{
    file->startSection(SectionUVSets);
    for (OxMap* map : qAsConst(m_uvSets))
        file->writeObject(map);
    file->endSection();
}

bool OxGeometry::loadSection(OxInFile* file, short id)
{
    if (id != SectionUVSets)
        return OxBase::loadSection(file, id);
    qDeleteAll(m_uvSets);
    m_uvSets.clear();
    while (!file->atSectionEnd()) {
        OxBase* object = file->readObject();
        auto* map = qobject_cast<OxMap*>(object);
        if (!map) {
            delete object;
            throw OxReadError(QStringLiteral("A UV set of %1 is not a map").arg(getName()));
        }
        addUVSet(map);
    }
    return true;
}
