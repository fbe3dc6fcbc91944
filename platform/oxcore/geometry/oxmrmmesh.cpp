/*
 * Keeps several facet sets over one vertex array by swapping one set at a time into the storage
 * inherited from the polygon mesh. The swapped-in set is the held one, and its own slot in m_sets
 * stays empty meanwhile, so its data must be read from the mesh itself. hold does every such
 * exchange; building, saving, loading and checking call it to point the inherited functions at a
 * chosen set. Outside a build the held set is the active one, while during a build it may be the
 * new set being filled.
 */
#include "oxmrmmesh.h"
#include "oxreaderror.h"

#include "oxinfile.h"
#include "oxmap.h"
#include "oxoutfile.h"

const QString OxMRMMesh::kBaseSetName = QStringLiteral("Base");

OxMRMMesh::OxMRMMesh()
{
    m_sets.push_back({kBaseSetName, {}, {}});
}

OxMRMMesh::~OxMRMMesh()
{
    // The held set's slot lists no UV sets, so this deletes those of the sets waiting aside.
    for (FacetSet& set : m_sets)
        qDeleteAll(set.uvSets);
}

OxMRMMesh* OxMRMMesh::fromPolyMesh(const OxPolyMesh& mesh)
{
    auto* copy = new OxMRMMesh;
    copy->copyVerticesFrom(mesh);
    copy->copyFacetsFrom(mesh);
    return copy;
}

OxVertexMesh* OxMRMMesh::clone() const
{
    auto* copy = new OxMRMMesh;
    copy->copyVerticesFrom(*this);
    copy->copyFacetsFrom(*this);
    copy->m_sets.clear();
    for (const FacetSet& set : m_sets) {
        FacetSet& copied = copy->m_sets.emplace_back(FacetSet{set.name, set.facets, {}});
        for (const OxMap* map : set.uvSets) {
            OxMap* mapCopy = map->clone();
            mapCopy->setParent(copy);
            copied.uvSets.append(mapCopy);
        }
    }
    // The facets copied first belong to the set the source holds, which during a build may not be
    // the active one. m_held must therefore be taken over before hold runs, or they would be
    // stored in the wrong slot.
    copy->m_active = m_active;
    copy->m_held = m_held;
    copy->hold(m_active);
    return copy;
}

const OxMRMMesh::FacetSet* OxMRMMesh::facetSet(int index) const
{
    return index >= 0 && index < getNumFacetSets() ? &m_sets[size_t(index)] : nullptr;
}

QString OxMRMMesh::getFacetSetName(int index) const
{
    const FacetSet* set = facetSet(index);
    return set ? set->name : QString();
}

int OxMRMMesh::findFacetSet(const QString& name) const
{
    for (size_t i = 0; i < m_sets.size(); ++i)
        if (m_sets[i].name == name)
            return int(i);
    return -1;
}

bool OxMRMMesh::setActiveFacetSet(int index)
{
    if (!facetSet(index))
        return false;
    // Choosing the active set again succeeds without any signal, which also ends the round trip
    // between a control and the mesh.
    if (index == m_active)
        return true;
    m_active = index;
    // During a build the mesh keeps holding the build's target.
    if (m_target < 0 || getEditDepth() == 0)
        hold(index);
    markChanged();
    emit activeFacetSetChanged(index);
    return true;
}

bool OxMRMMesh::setActiveFacetSet(const QString& name)
{
    return setActiveFacetSet(findFacetSet(name));
}

int OxMRMMesh::getFacetSetNumUVSets(int index) const
{
    // The slot of the held set is empty, so its UV sets come from the mesh.
    if (index == m_held)
        return getNumUVSets();
    const FacetSet* set = facetSet(index);
    return set ? set->uvSets.size() : 0;
}

OxMap* OxMRMMesh::getFacetSetUVSet(int index, int uvSet) const
{
    if (index == m_held)
        return getUVSet(uvSet);
    const FacetSet* set = facetSet(index);
    return set ? set->uvSets.value(uvSet) : nullptr;
}

int OxMRMMesh::createFacetSet(const QString& name)
{
    m_sets.push_back({name, {}, {}});
    // Outside a build the target just waits here, and the next outermost beginEdit switches to it.
    m_target = getNumFacetSets() - 1;
    if (getEditDepth() > 0) {
        // A clearing beginEdit was meant for this new set, not the active one.
        if (m_hasCleared && m_held == m_active && getNumFacets() == 0)
            swapFacets(m_cleared);
        m_cleared = {};
        m_hasCleared = false;
        hold(m_target);
    }
    emit facetSetsChanged();
    return m_target;
}

// Going from set 0 to set 2, the first pair of swaps puts the mesh's data into slot 0 and leaves
// the mesh empty; the second pair brings in set 2 and leaves slot 2 empty. No signal is sent, so
// callers announce a change themselves.
void OxMRMMesh::hold(int index)
{
    if (index == m_held)
        return;
    FacetSet& from = m_sets[size_t(m_held)];
    swapFacets(from.facets);
    swapUVSets(from.uvSets);
    FacetSet& to = m_sets[size_t(index)];
    swapFacets(to.facets);
    swapUVSets(to.uvSets);
    m_held = index;
}

void OxMRMMesh::beginEdit(bool clear)
{
    const bool starting = getEditDepth() == 0;
    // The base class is not asked to clear, because the facets may have to be given back and are
    // swapped out below instead.
    OxPolyMesh::beginEdit(false);
    if (starting && m_target >= 0)
        hold(m_target);
    if (!clear)
        return;
    // A new set's facets are dropped for good when the local store goes out of scope. Those of the
    // active set are kept in m_cleared until createFacetSet or finishEdit settles their fate.
    if (m_held == m_target) {
        FacetStore dropped;
        swapFacets(dropped);
    } else if (!m_hasCleared) {
        swapFacets(m_cleared);
        m_hasCleared = true;
    }
}

void OxMRMMesh::finishEdit()
{
    // Depth 1 means the outermost edit is closing. The active set is brought back before the base
    // class finishes, so that what the base does then works on the active level and not on the
    // build's target.
    if (getEditDepth() == 1) {
        m_cleared = {};
        m_hasCleared = false;
        m_target = -1;
        hold(m_active);
    }
    OxPolyMesh::finishEdit();
}

void OxMRMMesh::save(OxOutFile* file)
{
    OxPolyMesh::save(file);
    file->startSection(SectionFacetSets);
    file->writeInt(m_active);
    for (const FacetSet& set : m_sets)
        file->writeString(set.name);
    file->endSection();
    for (int i = 0; i < getNumFacetSets(); ++i) {
        // The base class has already written the held set through the mesh's own sections.
        if (i == m_held)
            continue;
        file->writeIntSection(SectionFacetSetData, i);
        // Each inactive set is written through the mesh's own sections, which
        // name no set: they belong to the set named just before them.
        const int held = m_held;
        hold(i);
        saveUVSets(file);
        saveFacets(file);
        // Restoring the held set on each pass keeps the test against m_held above valid for the
        // next index.
        hold(held);
    }
}

bool OxMRMMesh::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionFacetSets: {
        // m_loaded is filled once the list has been read, so a non-empty one means a second list.
        if (m_loaded.size())
            throw OxReadError(QStringLiteral("Mesh %1 lists its levels twice").arg(getName()));
        const int active = file->readInt();
        std::vector<FacetSet> sets;
        // No count is stored; the names run to the end of the section.
        while (!file->atSectionEnd())
            sets.push_back({file->readString(), {}, {}});
        if (active < 0 || size_t(active) >= sets.size())
            throw OxReadError(QStringLiteral("The active level %1 of mesh %2 names no level").arg(active).arg(getName()));
        // What the mesh holds so far is the active set.
        m_sets = std::move(sets);
        m_active = m_held = active;
        m_loaded.assign(m_sets.size(), false);
        m_loaded[size_t(active)] = true;
        return true;
    }
    case SectionFacetSetData: {
        const int index = file->readInt();
        // m_loaded is empty until the list of sets is read, so facet data that comes before the
        // list is refused here too.
        if (index < 0 || size_t(index) >= m_loaded.size() || m_loaded[size_t(index)])
            throw OxReadError(
                QStringLiteral("Mesh %1 holds facets of the unknown or repeated level %2").arg(getName()).arg(index));
        m_loaded[size_t(index)] = true;
        // The facet and UV sections that follow are read by the base class into whichever set is
        // held, so this line directs them to the named set.
        hold(index);
        return true;
    }
    default:
        return OxPolyMesh::loadSection(file, id);
    }
}

int OxMRMMesh::finishLoad(OxInFile* file)
{
    m_loaded.clear();
    for (int i = 0; i < getNumFacetSets(); ++i) {
        // isValid looks at the mesh's own facets, so each set has to be held in turn to be
        // checked. The active set is put back on both ways out, before the throw as well.
        hold(i);
        QString problem;
        if (!isValid(&problem)) {
            hold(m_active);
            throw OxReadError(
                QStringLiteral("Level %1 of mesh %2 is inconsistent: %3").arg(getFacetSetName(i), getName(), problem));
        }
    }
    hold(m_active);
    return OxPolyMesh::finishLoad(file);
}
