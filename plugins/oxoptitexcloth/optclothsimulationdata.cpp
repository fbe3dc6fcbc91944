/*
 * Holds a garment's panels, stitches, cloth map and engine parameters, and carries them between
 * the scene file and the cloth engine. Loading fills the stored values, bindToEngine() builds or
 * refreshes the engine side from them, and releaseEngine() copies the engine's values back before
 * the model is removed. While a model exists its parameters take precedence over the stored ones,
 * also when saving. Panels are data items of materials as well, so fixPanelOwners() moves them
 * when materials are replaced.
 */
#include "optclothsimulationdata.h"

#include "cclothmodel.h"
#include "cmesh3d.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "ocomodifier.h"
#include "opanel.h"
#include "optclothbodies.h"
#include "optclothengine.h"
#include "optclothlookups.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothsections.h"
#include "optiscene.h"
#include "optmapadoption.h"
#include "ostitch.h"
#include "oxapp.h"
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// One connection of a panel to the pane, made only when both ends exist and
// have the signal and slot (the pane's tabs may not offer every one).
struct SignalLink {
    QObject* sender;
    const char* signal;
    QObject* receiver;
    const char* slot;

    void apply(bool connecting) const
    {
        if (!sender || !receiver)
            return;
        // SIGNAL() and SLOT() put a one-digit code before the signature, which the meta-object
        // lookups do not expect: "2finishLayerEdit()" has to become "finishLayerEdit()". The
        // connect and disconnect calls below need the text with its digit.
        const QByteArray signalName = QMetaObject::normalizedSignature(signal + 1);
        const QByteArray slotName = QMetaObject::normalizedSignature(slot + 1);
        if (sender->metaObject()->indexOfSignal(signalName) < 0 || receiver->metaObject()->indexOfMethod(slotName) < 0)
            return;
        // Panels may be wired repeatedly; the unique flag keeps one connection for each pair.
        if (connecting)
            QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
        else
            QObject::disconnect(sender, signal, receiver, slot);
    }
};

SignalLink selectionLink(OxMaterial* material, QWidget* tab)
{
    return {material, SIGNAL(selectionStateChanged(OxMaterial*, bool)), tab, SLOT(PanelSelectionStateChanged(OxMaterial*, bool))};
}

} // namespace

// find() looks the item up under this name, so the two strings must stay equal.
OptClothSimulationData::OptClothSimulationData() : OxElementData(QStringLiteral("OptClothSimulationData")) {}

OptClothSimulationData::~OptClothSimulationData()
{
    // The model goes first, while the parent chain needed to find its modifiers still exists.
    removeModelFromGraph();
    for (OPanel* panel : getPanels()) {
        OxMaterial* material = panel->getMaterial();
        // The panel is taken out of its material before deletion, so the material keeps no pointer
        // to it. The comparison spares another item that merely has the same name.
        if (material && material->findDataItem(panel->getName()) == panel)
            material->takeDataItem(panel->getName());
        delete panel;
    }
}

OptClothSimulationData* OptClothSimulationData::find(const OxShape* shape)
{
    return shape ? qobject_cast<OptClothSimulationData*>(shape->findDataItem(QStringLiteral("OptClothSimulationData"))) : nullptr;
}

OptClothSimulationData* OptClothSimulationData::getCurrentSimulationData(const OxNode* node)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object ? find(object->getCurrentShape()) : nullptr;
}

OxNode* OptClothSimulationData::getOwningNode() const
{
    // Climbs from shape to object to node through the QObject parents; a break anywhere in the
    // chain gives null.
    const QObject* shape = getOwner();
    const QObject* object = shape ? shape->parent() : nullptr;
    return object ? qobject_cast<OxNode*>(object->parent()) : nullptr;
}

void OptClothSimulationData::setVertexBytes(const QByteArray& bytes)
{
    // The stored copy and a live model are updated together; without a model, the bytes wait for
    // the next bind.
    m_vertexBytes = bytes;
    if (m_model)
        m_model->SetVertexBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
}

void OptClothSimulationData::appendStitch(OStitch* stitch)
{
    // A stitch is listed once, however often it is passed in.
    if (!stitch || m_stitches.contains(stitch))
        return;
    stitch->setParent(this);
    m_stitches.append(stitch);
    // By the time destroyed() is emitted the stitch is partly torn down, so its pointer serves
    // only for comparison and must not be dereferenced.
    connect(stitch, &QObject::destroyed, this, [this, stitch] { m_stitches.removeAll(stitch); });
}

QList<OPanel*> OptClothSimulationData::getPanels() const
{
    // Deleted panels are left out, so a position in this list need not match a material index.
    // Code that needs that match has to index m_panels, as bindPanels() does.
    QList<OPanel*> panels;
    for (const QPointer<OPanel>& panel : m_panels)
        if (panel)
            panels.append(panel);
    return panels;
}

void OptClothSimulationData::appendPanel(OPanel* panel)
{
    if (panel)
        m_panels.append(panel);
}

void OptClothSimulationData::setClothMap(OxMap* map)
{
    // Without this test, setting the current map again would delete it and then keep the dangling
    // pointer.
    if (map == m_clothMap)
        return;
    delete m_clothMap;
    m_clothMap = map;
    if (map)
        map->setParent(this);
}

void OptClothSimulationData::fixPanelOwners()
{
    // The panels stay where they are when there is no tab or owning shape.
    QWidget* tab = findClothPanelTab();
    auto* shape = qobject_cast<OxShape*>(getOwner());
    if (!tab || !shape)
        return;
    for (OPanel* panel : getPanels()) {
        OxMaterial* old = panel->getMaterial();
        // Materials are matched by name: a panel moves only if the shape now has a different
        // material object under the old one's name.
        OxMaterial* replacement = old ? shape->findMaterial(old->getName()) : nullptr;
        if (!replacement || replacement == old)
            continue;
        // The panel leaves its old material before it is offered to the new one, so that it is not
        // an item of both.
        if (old->findDataItem(panel->getName()) == panel)
            old->takeDataItem(panel->getName());
        if (!replacement->addDataItem(panel)) {
            // Detached, the panel stays this data's until it goes.
            panel->setParent(this);
            oxApp->log(tr("Error re-assigning OptiTex cloth panel after material change."));
            continue;
        }
        panel->setMaterial(replacement);
        // Only the selection link involves the material; the panel's other connections run between
        // panel, tab and node data and stay valid.
        selectionLink(old, tab).apply(false);
        selectionLink(replacement, tab).apply(true);
    }
}

void OptClothSimulationData::postLoadFile(OxInFile* file)
{
    OxElementData::postLoadFile(file);
    // Unique because ensureSimulationData() may have made this connection already when it created
    // the data during loading.
    if (auto* shape = qobject_cast<OxShape*>(getOwner()))
        connect(shape, &OxShape::materialListChanged, this, &OptClothSimulationData::fixPanelOwners, Qt::UniqueConnection);
}

bool OptClothSimulationData::isDataSection(short id)
{
    // The shape uses this list to route sections here, so it has to name every id that
    // loadSection() and setPointer() handle themselves.
    return id == SectionStitches || id == SectionParameters || id == SectionPanels || id == SectionVertexBytes ||
           id == SectionClothMap;
}

void OptClothSimulationData::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->writeByteArraySection(SectionVertexBytes, m_vertexBytes);
    // A bound model may have newer parameters than the stored set, which is refreshed only in
    // releaseEngine().
    writeEngineObjectSection(*file, m_model ? m_model->Params() : m_storedParameters);
    file->startSection(SectionStitches);
    for (int i = 0; i < m_stitches.size(); ++i)
        file->writePointer(m_stitches.at(i), short(i));
    file->endSection();
    // Gaps left by deleted panels are closed here, so the indices are written without holes.
    const QList<OPanel*> panels = getPanels();
    file->startSection(SectionPanels);
    for (int i = 0; i < panels.size(); ++i)
        file->writePointer(panels.at(i), short(i));
    file->endSection();
}

bool OptClothSimulationData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionStitches:
    case SectionPanels:
    case SectionClothMap:
        // Only the references are read at this point; the objects arrive through setPointer().
        file->readPointers();
        return true;
    case SectionParameters:
        // A set that cannot be read leaves the stored parameters unchanged, and the section still
        // counts as handled so that loading goes on.
        readEngineObjectSection(*file, m_storedParameters);
        return true;
    case SectionVertexBytes:
        // Refused whole when the stated length passes the section's end.
        m_vertexBytes = file->readByteArray();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}

void OptClothSimulationData::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionStitches:
        // A null pointer is tolerated here and for panels, since both append methods ignore it.
        appendStitch(OxAssertCast<OStitch>(object));
        return;
    case SectionPanels:
        appendPanel(OxAssertCast<OPanel>(object));
        return;
    case SectionClothMap:
        setClothMap(adoptLoadedMap(OxAssertCast<OxMap>(object), this));
        return;
    default:
        OxElementData::setPointer(file, id, index, object);
    }
}

void OptClothSimulationData::removeModelFromGraph()
{
    // The member is cleared at once, so a second call, such as the destructor's after
    // releaseEngine(), finds nothing to do.
    CClothModel* model = std::exchange(m_model, nullptr);
    if (!model || !clothSceneGraphExists())
        return;
    // Modifiers that read the model's vertices stop. Plain parents: this runs
    // while the shape is being destroyed too.
    const QObject* shape = parent();
    // Only modifiers reading this model's array are reset. It has to happen before the engine
    // shape is removed, because the array address is taken from the model.
    if (QObject* object = shape ? shape->parent() : nullptr)
        for (OCOModifier* modifier : object->findChildren<OCOModifier*>(QString(), Qt::FindDirectChildrenOnly))
            if (modifier->getEngineVertices() == model->VertexArray())
                modifier->setEngineVertices(nullptr, 0);
    CSceneGraph3d& graph = clothSceneGraph();
    for (int i = 0; i < graph.ShapeCount(); ++i)
        if (graph.Shape(i)->Model() == model) {
            // Removal changes the list being walked, so the loop ends here.
            graph.RemoveShape(graph.Shape(i));
            return;
        }
}

void OptClothSimulationData::bindToEngine(OxShape* shape)
{
    auto* object = shape ? qobject_cast<OxObject*>(shape->parent()) : nullptr;
    auto* mesh = shape ? qobject_cast<OxPolyMesh*>(shape->getGeometry()) : nullptr;
    // The shape has to sit under an object and have polygon geometry; otherwise nothing is
    // touched.
    if (!object || !mesh)
        return;
    auto* clothMesh = qobject_cast<OptClothMesh*>(mesh);
    // The drape geometry is switched off while the engine reads the mesh and switched on again
    // near the end if it was shown. A return added in between would leave it off.
    const bool drapeShown = clothMesh && clothMesh->isDrapeGeometryShown();
    if (clothMesh)
        clothMesh->setDrapeGeometry(false, true);
    if (oxScene)
        OptiScene::findOrCreate(oxScene);
    CSceneGraph3d& graph = clothSceneGraph();
    const std::string name = shape->getName().toStdString();
    // The shape's name is the key in the graph. If an engine shape with this name exists, its
    // vertices are updated and panels and stitches are not bound again.
    if (CShape* known = graph.FindShape(name)) {
        updateEngineVertices(object, known, true, false, 0.0f);
    } else {
        CShape* engineShape = nullptr;
        // A model that is already held is reused. A new one gets the stored parameters before its
        // mesh is built from the object.
        if (!m_model) {
            engineShape = new CShape(&graph);
            graph.AddShape(engineShape);
            engineShape->SetName(name);
            m_model = engineShape->CreateModel();
            m_model->SetParams(m_storedParameters);
            m_model->SetBindFlag(1);
            m_model->SetFileName(name + "_File");
            buildEngineShapeMesh(object, engineShape, false, m_model, false, false);
        }
        bindPanels(*shape, *mesh);
        // Needs the model's mesh to be built, because stitch points are checked against its vertex
        // count.
        const int stitchedPoints = bindStitches();
        // With no stored bytes the call is left out, so the model keeps what it has.
        if (!m_vertexBytes.isEmpty())
            m_model->SetVertexBytes(reinterpret_cast<const unsigned char*>(m_vertexBytes.constData()), m_vertexBytes.size());
        m_model->SetStitchedPointTotal(stitchedPoints);
        graph.RegisterModel(m_model);
        connectPanelsToPane();
    }
    // Looked up again by name because the shape may have been found or newly created above.
    if (CShape* bound = graph.FindShape(name); bound && bound->Mesh())
        bound->Mesh()->Refresh(1, true);
    graph.UpdateAllMeshes();
    graph.ResetCollisionBounds();
    if (drapeShown)
        clothMesh->setDrapeGeometry(true, false);
    // Comes last, once the meshes and collision bounds are up to date. The model can be null when
    // the engine shape was already known.
    if (m_model)
        m_model->SetReady(true, true);
}

void OptClothSimulationData::bindPanels(const OxShape& shape, const OxPolyMesh& mesh)
{
    // The model's faces: the triangles one each, then the quads two each.
    const EngineMeshCounts counts = engineMeshCounts(mesh);
    const int groups = mesh.getNumMaterialGroups();
    for (int index = 0; index < shape.getNumMaterials(); ++index) {
        // Panel, material and material group share one index. A deleted panel leaves a null entry
        // in m_panels, so those after it keep their places.
        OPanel* panel = index < m_panels.size() ? m_panels.at(index).data() : nullptr;
        if (index >= groups || !panel)
            continue;
        std::vector<int> faces;
        for (int t = 0; t < counts.tris; ++t)
            if (mesh.getTrisPtr()[t].material == index)
                faces.push_back(t);
        // Quad faces are numbered after all triangles: with 10 triangles, quad 3 becomes faces 16
        // and 17.
        for (int q = 0; q < counts.quads; ++q)
            if (mesh.getQuadsPtr()[q].material == index)
                faces.insert(faces.end(), {counts.tris + 2 * q, counts.tris + 2 * q + 1});
        auto* enginePanel = new CShape(m_model->Graph());
        CMesh3d* panelMesh = enginePanel->CreateMesh(CMesh3d::KindPanel);
        enginePanel->SetName(shape.getMaterial(index)->getName().toStdString());
        panelMesh->SetParams(panel->getParameters());
        // The face list is moved into the panel mesh, so faces must not be used after this line.
        panelMesh->SetPanel(m_model, std::move(faces));
        m_model->AddPanel(enginePanel);
        panel->setEnginePanel(enginePanel);
    }
}

int OptClothSimulationData::bindStitches()
{
    int total = 0;
    for (OStitch* stitch : qAsConst(m_stitches)) {
        // A stitch takes part only if its engine object has been built; others add nothing to the
        // total.
        if (!stitch->getEngineStitch())
            continue;
        CShape* engineStitch = stitch->takeEngineStitch();
        CMesh3d* stitchMesh = engineStitch->Mesh();
        // Point indices come from the file: those past the model are dropped.
        std::vector<CStitchPoint>& points = stitchMesh->StitchPoints().points;
        // With 500 vertices, index 499 stays and 500 goes. remove_if moves the kept points forward
        // in their order, and the tail is cut off by the erase below.
        const auto beyond = std::remove_if(points.begin(), points.end(), [this](const CStitchPoint& point) {
            return point.vertex >= uint32_t(m_model->VertexCount());
        });
        if (beyond != points.end()) {
            // Logged before the erase, while the distance to the end still gives the number
            // dropped.
            oxApp->log(QStringLiteral("Stitch %1: %2 point(s) past the garment's %3 vertices were dropped.")
                           .arg(stitch->getName())
                           .arg(int(points.end() - beyond))
                           .arg(m_model->VertexCount()));
            points.erase(beyond, points.end());
        }
        m_model->AddStitch(engineStitch);
        stitchMesh->SetParams(stitch->getParameters());
        engineStitch->SetName(stitch->getName().toStdString());
        // Counted after the erase, so the total passed to the model covers only points that exist.
        total += int(points.size());
        CDisplayMaterial& display = stitchMesh->DisplayMaterial();
        std::copy(std::begin(stitch->displayColors), std::end(stitch->displayColors), display.colors);
        std::copy(std::begin(stitch->displayValues), std::end(stitch->displayValues), display.values);
        if (stitch->isButton()) {
            const OxVec3& first = stitch->buttonVectors[0];
            const OxVec3& second = stitch->buttonVectors[1];
            const float vector1[3] = {first.x, first.y, first.z};
            const float vector2[3] = {second.x, second.y, second.z};
            engineStitch->SetButtonValues(stitch->buttonValues[0], stitch->buttonValues[1], stitch->buttonValues[2], vector1,
                                          vector2);
        }
        // Remembered so that releaseEngine() can copy the engine's parameters back to the stitch.
        m_boundStitches.append({stitch, engineStitch});
    }
    return total;
}

void OptClothSimulationData::releaseEngine()
{
    // Everything is read back before the model is removed at the end, since the stitches and
    // panels visited here were added to that model. Pairs without a stitch or an engine mesh are
    // passed over.
    for (const auto& bound : qAsConst(m_boundStitches))
        if (bound.first && bound.second->Mesh())
            bound.first->setParameters(bound.second->Mesh()->Params());
    m_boundStitches.clear();
    for (OPanel* panel : getPanels()) {
        if (!panel->getEnginePanel())
            continue;
        // The panel reads its values from the engine panel, so this has to come before the pointer
        // is cleared.
        panel->refreshFromEngine();
        panel->setEnginePanel(nullptr);
    }
    // Done even without a model, so the pane stops addressing these panels in either case.
    disconnectPanelsFromPane();
    if (!m_model)
        return;
    m_storedParameters = m_model->Params();
    const std::vector<unsigned char>& bytes = m_model->VertexBytes();
    // QByteArray copies the bytes here; the vector belongs to the model and cannot be relied on
    // after the removal below. The next bind hands the copy to the model again.
    m_vertexBytes = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    removeModelFromGraph();
}

void OptClothSimulationData::rebuildStitchEngineObjects()
{
    // bindStitches() skips stitches without an engine object, so this has to run before a bind
    // that should include them.
    for (OStitch* stitch : qAsConst(m_stitches))
        stitch->buildEngineStitch();
}

void OptClothSimulationData::refreshPanelsFromEngine()
{
    // Unlike releaseEngine(), this leaves the panels attached to their engine panels.
    for (OPanel* panel : getPanels())
        panel->refreshFromEngine();
}

void OptClothSimulationData::connectPanelsToPane()
{
    wirePanels(true);
}

void OptClothSimulationData::disconnectPanelsFromPane()
{
    wirePanels(false);
}

void OptClothSimulationData::wirePanels(bool connecting)
{
    QWidget* tab = findClothPanelTab();
    if (!tab)
        return;
    OxNode* node = getOwningNode();
    OptClothNodeData* nodeData = node ? OptClothNodeData::find(node) : nullptr;
    for (OPanel* panel : getPanels()) {
        // Connecting and disconnecting use the same table, so a link added here is also undone. A
        // panel without a material, or a node without cloth data, gives a null end, and apply()
        // skips that link alone.
        const QList<SignalLink> links = {{panel->getMaterial(), SIGNAL(selectionStateChanged(OxMaterial*, bool)), tab,
                                          SLOT(PanelSelectionStateChanged(OxMaterial*, bool))},
                                         {tab, SIGNAL(SimParamsChanged(CSimParams*)), panel, SLOT(UpdateSimParams(CSimParams*))},
                                         {panel, SIGNAL(panelSimParamsChanged()), tab, SLOT(UpdateUISimParams())},
                                         {tab, SIGNAL(finishLayerEdit()), panel, SLOT(panelFinishLayerEdit())},
                                         {tab, SIGNAL(startLayerEdit()), panel, SLOT(panelStartLayerEdit())},
                                         {panel, SIGNAL(simLevelChanged()), nodeData, SLOT(layersChanged())}};
        for (const SignalLink& link : links)
            link.apply(connecting);
    }
}
