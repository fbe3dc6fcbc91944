/*
 * Keeps the mesh that evaluation starts from in step with the shape's geometry and materials, and
 * ties the shape to its simulation data. Change signals merely discard the working mesh, and
 * getEvaluationGeometry() builds it again on demand: the existing mesh when the materials ask for
 * nothing special, an altered copy otherwise. While loading, sections and pointers go either to
 * the shape or to its simulation data, and postLoadFile() then derives the cloth UV set and starts
 * watching the materials.
 */
#include "optclothshape.h"

#include "optclothmesh.h"
#include "optclothsimulationdata.h"
#include "optmeshcorners.h"
#include "oxapp.h"
#include "oxassertcast.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxmaterial.h"
#include "oxoutfile.h"
#include "oxvertexmap.h"

#include <QStringList>
#include <algorithm>

OptClothShape::OptClothShape()
{
    auto* mesh = new OptClothMesh;
    setPolyMesh(mesh);
    mesh->setOwner(this);
    connect(this, &OxShape::geomChanged, this, &OptClothShape::resetWorkingMesh);
    connect(this, &OxShape::smoothingChanged, this, &OptClothShape::updateClothSmoothing);
    connect(this, &OxShape::materialListChanged, this, &OptClothShape::watchMaterials);
}

OptClothShape::~OptClothShape() = default;

void OptClothShape::watchMaterials()
{
    resetWorkingMesh();
    // This runs on every change of the material list and after loading; the unique connection
    // keeps a material that stayed in the list from triggering the slot twice.
    for (int i = 0; i < getNumMaterials(); ++i)
        connect(getMaterial(i), &OxMaterial::uvsChanged, this, &OptClothShape::updateUVs, Qt::UniqueConnection);
}

void OptClothShape::resetWorkingMesh()
{
    // m_working may point at the copy, so it has to be cleared whenever the copy is freed.
    m_working = nullptr;
    m_workingCopy.reset();
}

void OptClothShape::updateClothSmoothing()
{
    resetWorkingMesh();
}

void OptClothShape::updateUVs()
{
    resetWorkingMesh();
}

OptClothShape::MaterialLooks OptClothShape::materialLooks() const
{
    MaterialLooks looks;
    for (int i = 0; i < getNumMaterials(); ++i) {
        const OxMaterial* material = getMaterial(i);
        const int set = material->getUVSetControl()->getValue();
        const float angle = material->isSmoothing() ? material->getSmoothingAngle() : 0.0f;
        looks.uvSets.push_back(set);
        looks.angles.push_back(angle);
        // A material using UV set 1 with smoothing off yields 1 and 0.0 and raises both flags; one
        // using set 0 at the default angle raises neither. A single deviating material is enough
        // to require a copy.
        looks.uvsDiffer |= set != 0;
        looks.smoothingDiffers |= !material->isSmoothing() || angle != OxMaterial::kDefaultSmoothingAngle;
    }
    return looks;
}

void OptClothShape::buildWorkingMesh()
{
    OptClothMesh* cloth = getClothMesh();
    const OxPolyMesh* geometry = cloth ? cloth->getModifiableGeom() : getPolyMesh();
    // Without UVs m_working stays null, so getEvaluationGeometry() falls back to the plain
    // geometry and tries again on its next call.
    if (!geometry || !geometry->getUVs())
        return;
    const MaterialLooks looks = materialLooks();
    if (!looks.uvsDiffer && !looks.smoothingDiffers) {
        m_working = cloth ? cloth : geometry;
        return;
    }
    // The qualified call bypasses virtual dispatch, so the base class's clone is used even when
    // the geometry is of a derived class.
    m_workingCopy.reset(static_cast<OxPolyMesh*>(geometry->OxPolyMesh::clone()));
    if (looks.uvsDiffer)
        applyMaterialUVSetsToWorkingMesh(*geometry, looks.uvSets);
    // Creases come after the UV step, because that step may replace m_workingCopy with another
    // mesh and they would be lost with the old one.
    if (looks.smoothingDiffers) {
        // smoothingDiffers implies at least one material, so front() is valid here. Angles {30,
        // 30} take the single-angle call, {30, 0} the per-material one.
        const bool oneAngle =
            std::all_of(looks.angles.begin(), looks.angles.end(), [&](float a) { return a == looks.angles.front(); });
        if (oneAngle)
            m_workingCopy->setCreaseAngle(looks.angles.front());
        else
            m_workingCopy->setCreaseAngles(looks.angles);
    }
    m_working = m_workingCopy.get();
}

bool OptClothShape::applyMaterialUVSetsToWorkingMesh(const OxPolyMesh& geometry, const std::vector<int>& uvSets)
{
    const OxPolyMesh* base = getPolyMesh();
    if (!getClothMesh() || !m_workingCopy || !base)
        return false;
    if (int(uvSets.size()) < m_workingCopy->getNumMaterialGroups()) {
        qWarning("UV Set iterator passed to OxPolyMesh::createAlternateUVMesh() must have at least as many items as the "
                 "material group list.");
        return false;
    }
    // Ordered to match corner.kind, which indexes this array. Facets at or past these counts are
    // not in the base mesh and keep the UVs they have: with 100 base triangles, triangle 99 uses
    // its material's set and triangle 100 uses ownUVs.
    const int ownCounts[3] = {base->getNumTris(), base->getNumQuads(), base->getNumPolys()};
    auto uvs = std::make_unique<OxVertexMap>(OxMap::Pnt2Map);
    // Each vertex starts with a value in the middle of the UV square, which stays if no corner
    // writes to it.
    for (int v = 0; v < m_workingCopy->getNumVertices(); ++v)
        uvs->appendPnt2Value(OxPnt2(0.5f, 0.5f));
    std::vector<char> written(size_t(m_workingCopy->getNumVertices()), 0);
    const OxMap* ownUVs = geometry.getUVs();
    forEachCorner(*m_workingCopy, [&](const OptMeshCorner& corner) {
        // The material index is clamped to the list: with three sets, -1 picks the first and 7 the
        // last.
        const OxMap* set = corner.kindIndex < ownCounts[corner.kind]
                               ? geometry.getUVSet(uvSets[size_t(qBound(0, corner.material, int(uvSets.size()) - 1))])
                               : ownUVs;
        // The geometry's active map is read by the corner's own UV index, other sets through
        // cornerValue(). A missing set leaves the vertex as it is.
        if (set)
            writeVertexValue(*uvs, written, corner, set == ownUVs ? ownUVs->getPnt2Value(corner.uv) : cornerValue(*set, corner));
    });
    // The current copy is replaced only once the new mesh exists, so a failure leaves it usable.
    std::unique_ptr<OxPolyMesh> remapped(m_workingCopy->createAlternateUVMesh(uvs.get()));
    if (!remapped)
        return false;
    m_workingCopy = std::move(remapped);
    return true;
}

OxVertexMap* OptClothShape::generateUVSetFromMap(OxMap* map)
{
    const OptClothMesh* mesh = getClothMesh();
    if (!mesh || !map || map->getNumValues() == 0)
        return nullptr;
    // The set starts with (0, 0) for every vertex; corners whose UV index lies outside the map are
    // skipped, so a vertex reached by no valid corner keeps that value.
    auto* set = new OxVertexMap(OxMap::Pnt2Map);
    for (int v = 0; v < mesh->getNumVertices(); ++v)
        set->appendPnt2Value(OxPnt2(0, 0));
    std::vector<char> written(size_t(mesh->getNumVertices()), 0);
    forEachCorner(*mesh, [&](const OptMeshCorner& corner) {
        if (corner.uv >= 0 && corner.uv < map->getNumValues())
            writeVertexValue(*set, written, corner, map->getPnt2Value(corner.uv));
    });
    return set;
}

void OptClothShape::rebuildBaseMap(int index)
{
    OxPolyMesh* mesh = getPolyMesh();
    if (!mesh) {
        oxApp->log(QStringLiteral("Null reference mesh passed to rebuild cloth map, no action taken."));
        return;
    }
    if (index < 0 || index >= mesh->getNumUVSets()) {
        oxApp->log(QStringLiteral("Invalid UV Set Index passed to rebuild cloth map, no action taken."));
        return;
    }
    OxMap* active = mesh->getUVs();
    const OxMap* set = mesh->getUVSet(index);
    if (!active || !set) {
        oxApp->log(QStringLiteral("Null reference uv map or uv set passed to rebuild cloth map, no action taken."));
        return;
    }
    // Facets numbered across triangles, quads and polygons, as the sets' lookups are.
    std::vector<std::pair<int, OxPnt2>> values;
    // All values are collected before any is written, because the chosen set can be the active map
    // itself and writing during the walk would change what later corners read. Where several
    // corners share a UV index, the last one collected wins.
    forEachCorner(*mesh, [&](const OptMeshCorner& corner) { values.emplace_back(corner.uv, cornerValue(*set, corner)); });
    for (const auto& value : values)
        if (value.first >= 0 && value.first < active->getNumValues())
            active->getPnt2ArrayPtr()[value.first] = value.second;
    mesh->markChanged();
}

OptClothMesh* OptClothShape::getClothMesh() const
{
    return qobject_cast<OptClothMesh*>(getGeometry());
}

OptClothSimulationData* OptClothShape::getSimulationData() const
{
    return OptClothSimulationData::find(this);
}

OptClothSimulationData* OptClothShape::ensureSimulationData()
{
    if (OptClothSimulationData* existing = getSimulationData())
        return existing;
    auto* data = new OptClothSimulationData;
    addDataItem(data);
    // Data that arrives from a file makes this same connection in its own postLoadFile().
    connect(this, &OxShape::materialListChanged, data, &OptClothSimulationData::fixPanelOwners);
    return data;
}

void OptClothShape::rebuildGeometry()
{
    emit geomChanged();
}

const OxVertexMesh* OptClothShape::getEvaluationGeometry()
{
    if (!m_working)
        buildWorkingMesh();
    OptClothMesh* cloth = getClothMesh();
    // The cloth mesh builds its drape geometry anew each time.
    if (cloth && m_working == cloth)
        return cloth->getModifiableGeom();
    return m_working ? m_working : getGeometry();
}

QString OptClothShape::labelFromName(const QString& name)
{
    QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() >= 2 && parts.last().toLower() == QLatin1String("shape")) {
        // This refers to an element of parts, so it must not be used after the removals below. An
        // empty element passes the digit test too: "Dress__shape" splits into "Dress", "" and
        // "shape" and gives "Dress".
        const QString& number = parts.at(parts.size() - 2);
        if (std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); })) {
            parts.removeLast();
            parts.removeLast();
            return parts.join(QLatin1Char('_'));
        }
    }
    // A name that is just "shape", in any case, gives an empty label.
    return name.toLower() == QLatin1String("shape") ? QString() : name;
}

void OptClothShape::save(OxOutFile* file)
{
    OxPolyShape::save(file);
    // Only the link is written here; the data writes its own sections in its save().
    file->writePointerSection(SectionSimulationData, getSimulationData(), 0);
}

// Earlier files kept the simulation data's own sections in the shape.
bool OptClothShape::loadSection(OxInFile* file, short id)
{
    // The data is created by the first such section and found again by those that follow.
    if (OptClothSimulationData::isDataSection(id))
        return ensureSimulationData()->loadSection(file, id);
    if (id != SectionSimulationData)
        return OxPolyShape::loadSection(file, id);
    file->readPointers();
    return true;
}

void OptClothShape::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    // Has to divide the section ids as loadSection() does, so that pointers reach the object that
    // read their section.
    if (OptClothSimulationData::isDataSection(id)) {
        ensureSimulationData()->setPointer(file, id, index, object);
        return;
    }
    if (id != SectionSimulationData) {
        OxPolyShape::setPointer(file, id, index, object);
        return;
    }
    // Usually the data item read with the shape; one stored on its own is
    // taken when the shape has none.
    auto* data = OxAssertCast<OptClothSimulationData>(object);
    // An item with a parent already belongs to something, and a shape that has data keeps it.
    if (data && !data->parent() && !getSimulationData())
        addDataItem(data);
}

void OptClothShape::postLoadFile(OxInFile* file)
{
    OxPolyShape::postLoadFile(file);
    OptClothSimulationData* data = ensureSimulationData();
    OptClothMesh* mesh = getClothMesh();
    if (mesh)
        mesh->setOwner(this);
    // Only the generic label, in any case, is replaced; other labels are kept.
    if (getLabel().toLower() == QLatin1String("shape"))
        setLabel(labelFromName(getName()));
    // The null test on the mesh is part of this expression, so inside the branch the mesh is known
    // to exist. Without a cloth map, or with an empty one, no set is made.
    if (OxVertexMap* clothUVs = mesh ? generateUVSetFromMap(data->getClothMap()) : nullptr) {
        clothUVs->setName(QStringLiteral("optitexUVSet"));
        clothUVs->setLabel(QStringLiteral("Optitex UVs"));
        mesh->setClothUVMap(clothUVs);
    }
    watchMaterials();
}
