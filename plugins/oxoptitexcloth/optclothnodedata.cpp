#include "optclothnodedata.h"

#include "cclothmodel.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothbodies.h"
#include "optclothcachefile.h"
#include "optclothengine.h"
#include "optclothlookups.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optnodelistproperty.h"
#include "oxapp.h"
#include "oxassertcast.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxmodifier.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <cstring>

namespace {

const QString kCollisionProperty = QStringLiteral("ClothCollisionObjectProp");

// Loads of one scene file share a batch: a garment's cache name is made
// unique among the garments that came with it, as it was when saved.
int g_loadBatch = 0;
bool g_loadBatchOpen = false;

// Calls a slot of one of the pane's tabs when the pane has it.
void invokeTab(QWidget* tab, const char* method, QGenericArgument argument = QGenericArgument())
{
    if (tab && tab->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(method)) >= 0) {
        const QByteArray name(method, int(std::strchr(method, '(') - method));
        QMetaObject::invokeMethod(tab, name.constData(), argument);
    }
}

CClothModel* modelOf(const OxShape* shape)
{
    const OptClothSimulationData* data = OptClothSimulationData::find(shape);
    return data ? data->getModel() : nullptr;
}

} // namespace

OptClothNodeData::OptClothNodeData() : OxElementData(QStringLiteral("OptClothNodeData")) {}

OptClothNodeData* OptClothNodeData::find(const OxElement* element)
{
    return element ? qobject_cast<OptClothNodeData*>(element->findDataItem(QStringLiteral("OptClothNodeData"))) : nullptr;
}

void OptClothNodeData::attach(OptClothNodeData* data, OxNode* node)
{
    if (!data || !node || !node->addDataItem(data))
        return;
    data->followNode();
    if (node->findProperty(kCollisionProperty))
        return;
    auto* property = new OptNodeListProperty(kCollisionProperty);
    property->setLabel(tr("Collide With"));
    property->setPath(QStringLiteral("/Dynamic Clothing/"));
    property->setHidden(true);
    if (node->addProperty(property) == OxElement::PropertyAdded)
        data->m_collisionProperty = property;
}

// The node's scene membership and moves; the scene's own signals stand in
// for the node's, for this node alone.
void OptClothNodeData::followNode()
{
    OxNode* node = getNode();
    if (m_followingNode || !node || !oxScene)
        return;
    m_followingNode = true;
    connect(oxScene, &OxScene::nodeAdded, this, [this](OxNode* added) {
        if (added == getNode())
            owningNodeAdded();
    });
    connect(oxScene, &OxScene::nodeRemoved, this, [this](OxNode* removed) {
        if (removed == getNode())
            owningNodeAboutToBeRemoved();
    });
    connect(node, &OxNode::transformChanged, this, &OptClothNodeData::oxaTransformChanged);
    if (oxScene->getNodeIndex(node) >= 0)
        connectSceneTime();
}

OxNode* OptClothNodeData::getNode() const
{
    return qobject_cast<OxNode*>(getOwner());
}

OCO* OptClothNodeData::getGarment() const
{
    return qobject_cast<OCO*>(getOwner());
}

CClothModel* OptClothNodeData::getClothModel() const
{
    const OptClothSimulationData* data = OptClothSimulationData::getCurrentSimulationData(getNode());
    return data ? data->getModel() : nullptr;
}

CSimParams* OptClothNodeData::getGarmentParams() const
{
    CClothModel* model = getClothModel();
    return model ? &model->Params() : nullptr;
}

OptNodeListProperty* OptClothNodeData::getCollisionProperty() const
{
    return m_collisionProperty;
}

OCOModifier* OptClothNodeData::getModifier() const
{
    if (m_modifier)
        return m_modifier;
    const OxNode* node = getNode();
    const OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return nullptr;
    for (QListIterator<OxModifier*> it = object->modifierIterator(); it.hasNext();)
        if (auto* modifier = qobject_cast<OCOModifier*>(it.next()))
            return modifier;
    return nullptr;
}

void OptClothNodeData::setModifier(OCOModifier* modifier)
{
    if (m_modifier)
        disconnect(m_modifier, nullptr, this, nullptr);
    m_modifier = modifier;
    if (modifier)
        connect(modifier, &OCOModifier::drapeCleared, this, &OptClothNodeData::markDrapeCleared, Qt::UniqueConnection);
}

bool OptClothNodeData::prepareDrapeGeometry(bool prepare)
{
    if (!prepare)
        return true;
    OxNode* node = getNode();
    OxObject* object = node ? node->getObject() : nullptr;
    CClothModel* model = getClothModel();
    const OxVertexMesh* cached = object ? object->getCachedGeom(*node) : nullptr;
    if (!cached || !model || cached->getNumVertices() != model->VertexCount())
        return false;
    for (int i = 0; i < clothSceneGraph().ShapeCount(); ++i)
        if (clothSceneGraph().Shape(i)->Model() == model)
            return updateEngineVertices(object, clothSceneGraph().Shape(i), true, false, 0.0f);
    return false;
}

OptClothNodeData::DrapeState OptClothNodeData::saveDrapeState() const
{
    DrapeState state;
    state.resetBeforeDrape = m_resetBeforeDrape;
    if (CClothModel* model = getClothModel()) {
        const size_t count = 3 * size_t(model->VertexCount());
        state.positions.assign(model->Positions(), model->Positions() + count);
        state.velocities.assign(model->Velocities(), model->Velocities() + count);
        state.cache = model->Cache();
        state.timeStep = model->TimeStep();
    }
    if (const OCOModifier* modifier = getModifier())
        state.modifierEnabled = modifier->isEnabled();
    if (const OCO* garment = getGarment())
        state.drapeShown = garment->isDrapeGeometryShown();
    return state;
}

void OptClothNodeData::restoreDrapeState(const DrapeState& state)
{
    m_resetBeforeDrape = state.resetBeforeDrape;
    CClothModel* model = getClothModel();
    // Copied into place: the modifier holds pointers into the model's arrays.
    if (model && state.positions.size() == 3 * size_t(model->VertexCount())) {
        std::copy(state.positions.cbegin(), state.positions.cend(), model->Positions());
        std::copy(state.velocities.cbegin(), state.velocities.cend(), model->Velocities());
        model->Cache() = state.cache;
        model->SetTimeStep(state.timeStep);
        model->Refresh(1, true);
    }
    if (OCOModifier* modifier = getModifier())
        state.modifierEnabled ? modifier->enable() : modifier->disable();
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(state.drapeShown);
}

void OptClothNodeData::beginDrape()
{
    CClothModel* model = getClothModel();
    if (!model)
        return;
    model->SetDrapeRequest(true);
    prepareDrapeGeometry(true);
    if (m_resetBeforeDrape)
        model->ResetSolver();
    model->Refresh(1, true);
    invokeTab(findClothPhysicsTab(), "applyWind(OxNode*)", Q_ARG(OxNode*, getNode()));
    model->SetRun(true);
    model->SetActive(true);
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(false);
}

void OptClothNodeData::endDrape()
{
    enable();
}

bool OptClothNodeData::finishDrape()
{
    m_resetBeforeDrape = false;
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(true);
    enable();
    return true;
}

bool OptClothNodeData::goToCachedFrame(int frame)
{
    CClothModel* model = getClothModel();
    return model && model->GoToFrame(frame, true, true);
}

bool OptClothNodeData::hasCachedFrame(int frame) const
{
    const CClothModel* model = getClothModel();
    return model && model->HasFrame(frame);
}

void OptClothNodeData::getCollisionNodes(QList<OxNode*>& out, bool update) const
{
    out.clear();
    if (!m_collisionProperty)
        return;
    m_collisionProperty->getNodes(out);
    // Evaluation is not kept between calls: asking for the geometry is the update.
    if (update)
        for (OxNode* node : qAsConst(out))
            if (OxObject* object = node->getObject())
                object->getCachedGeom(*node);
}

void OptClothNodeData::connectSceneTime()
{
    if (!oxScene)
        return;
    connect(oxScene, &OxScene::timeChanged, this, &OptClothNodeData::oxaTimeChanged, Qt::UniqueConnection);
    connect(oxScene, &OxScene::playbackStarted, this, &OptClothNodeData::oxaPlaybackStarted, Qt::UniqueConnection);
    connect(oxScene, &OxScene::playbackFinished, this, &OptClothNodeData::oxaPlaybackFinished, Qt::UniqueConnection);
}

void OptClothNodeData::disconnectSceneTime()
{
    if (!oxScene)
        return;
    disconnect(oxScene, &OxScene::timeChanged, this, &OptClothNodeData::oxaTimeChanged);
    disconnect(oxScene, &OxScene::playbackStarted, this, &OptClothNodeData::oxaPlaybackStarted);
    disconnect(oxScene, &OxScene::playbackFinished, this, &OptClothNodeData::oxaPlaybackFinished);
}

void OptClothNodeData::activateCurrentModel()
{
    const OxNode* node = getNode();
    const OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return;
    for (int i = 0; i < object->getNumShapes(); ++i)
        if (CClothModel* model = modelOf(object->getShape(i)))
            model->SetActive(false);
    if (CClothModel* model = getClothModel())
        model->SetActive(true);
}

void OptClothNodeData::oxaTimeChanged(OxTime)
{
    CClothModel* model = getClothModel();
    if (!model || !oxScene)
        return;
    const int frame = oxScene->getFrame();
    if (OCO* garment = getGarment())
        garment->updateAutoRigForFrame(frame);
    if (m_animating || !model->HasFrame(frame))
        return;
    model->GoToFrame(frame, false, true);
    if (OCO* garment = getGarment()) {
        garment->setDrapeGeometry(false);
        if (!oxScene->isPlaying())
            garment->setDrapeGeometry(true);
    }
    if (OCOModifier* modifier = getModifier())
        modifier->forceEnable();
}

void OptClothNodeData::oxaPlayRangeChanged(OxTimeRange) {}

void OptClothNodeData::oxaAnimRangeChanged(OxTimeRange) {}

void OptClothNodeData::oxaPlaybackStarted()
{
    if (OCO* garment = getGarment()) {
        garment->setDrapeGeometry(false);
        garment->captureAutoRigState();
    }
}

void OptClothNodeData::oxaPlaybackFinished()
{
    OCO* garment = getGarment();
    if (garment)
        garment->restoreAutoRigState();
    OxNode* node = getNode();
    OxObject* object = node ? node->getObject() : nullptr;
    CClothModel* model = getClothModel();
    if (!object || !model || !oxScene || !model->HasFrame(oxScene->getFrame()))
        return;
    if (garment)
        garment->setDrapeGeometry(true);
    enable();
    oxScene->update();
}

void OptClothNodeData::owningNodeAboutToBeRemoved()
{
    CClothModel* model = getClothModel();
    if (!model)
        return;
    model->SetActive(false);
    disconnectSceneTime();
}

void OptClothNodeData::owningNodeAdded()
{
    connectSceneTime();
    activateCurrentModel();
}

void OptClothNodeData::clearDrape()
{
    if (OCOModifier* modifier = getModifier())
        modifier->disable();
    m_resetBeforeDrape = true;
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(false);
}

void OptClothNodeData::doDeleteCacheAnim()
{
    if (CClothModel* model = getClothModel())
        model->ClearCache();
    disable();
}

void OptClothNodeData::oxaTransformChanged()
{
    m_resetBeforeDrape = true;
    disable();
}

void OptClothNodeData::markDrapeCleared()
{
    m_resetBeforeDrape = true;
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(false);
}

void OptClothNodeData::enable()
{
    if (OCOModifier* modifier = getModifier())
        modifier->enable();
}

void OptClothNodeData::disable()
{
    if (OCOModifier* modifier = getModifier())
        modifier->disable();
}

void OptClothNodeData::watchObject()
{
    OxNode* node = getNode();
    if (!node)
        return;
    connect(node, &OxNode::objectChanged, this, &OptClothNodeData::objectChanged, Qt::UniqueConnection);
    watchObjectSignals(node->getObject(), true);
    modifierStackChanged();
}

void OptClothNodeData::watchObjectSignals(OxObject* object, bool watching)
{
    if (!object)
        return;
    if (watching) {
        connect(object, &OxObject::currentShapeSwitched, this, &OptClothNodeData::shapeSwitched, Qt::UniqueConnection);
        connect(object, &OxObject::modifierStackChanged, this, &OptClothNodeData::modifierStackChanged, Qt::UniqueConnection);
    } else {
        disconnect(object, &OxObject::currentShapeSwitched, this, &OptClothNodeData::shapeSwitched);
        disconnect(object, &OxObject::modifierStackChanged, this, &OptClothNodeData::modifierStackChanged);
    }
}

void OptClothNodeData::objectChanged(OxNode*, OxObject* oldObject, OxObject* newObject)
{
    watchObjectSignals(oldObject, false);
    if (!newObject)
        return;
    watchObjectSignals(newObject, true);
    modifierStackChanged();
}

void OptClothNodeData::modifierStackChanged()
{
    disconnect(m_autoRigConnection);
    const OxNode* node = getNode();
    const OxObject* object = node ? node->getObject() : nullptr;
    if (OxModifier* rig = object ? object->findModifier(QStringLiteral("OxAutoRiggerModifier")) : nullptr)
        m_autoRigConnection = connect(rig, &OxModifier::modifierChanged, this, &OptClothNodeData::disable);
}

void OptClothNodeData::shapeSwitched()
{
    OxNode* node = getNode();
    OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return;
    oxApp->setBusyCursor();
    for (int i = 0; i < object->getNumShapes(); ++i)
        if (OptClothSimulationData* data = OptClothSimulationData::find(object->getShape(i)))
            data->releaseEngine();
    OxShape* current = object->getCurrentShape();
    if (OptClothSimulationData* data = OptClothSimulationData::find(current)) {
        data->rebuildStitchEngineObjects();
        data->bindToEngine(current);
    }
    disable();
    if (OCOModifier* modifier = getModifier()) {
        CClothModel* model = getClothModel();
        modifier->setEngineVertices(model ? model->VertexArray() : nullptr, model ? model->VertexCount() : 0);
    }
    activateCurrentModel();
    if (oxScene)
        oxScene->update();
    if (OCO* garment = getGarment())
        garment->refreshCurrentStyle();
    invokeTab(findClothGarmentTab(), "repackLayerList()");
    oxApp->clearBusyCursor();
}

bool OptClothNodeData::getLayerRange(int& min, int& max) const
{
    CClothModel* model = getClothModel();
    if (!model)
        return false;
    bool seen = false;
    for (int i = 0; i < model->SubShapeCount(); ++i) {
        const CMesh3d* mesh = model->SubShape(i)->Mesh();
        if (!mesh || mesh->IsStitch())
            continue;
        const int layer = mesh->Params().SimLevel;
        min = seen ? qMin(min, layer) : layer;
        max = seen ? qMax(max, layer) : layer;
        seen = true;
    }
    return true;
}

void OptClothNodeData::shiftLayers(int delta)
{
    CClothModel* model = getClothModel();
    if (!model)
        return;
    int min = 1, max = 1;
    getLayerRange(min, max);
    const int shift = min + delta > 0 ? delta : 1 - min;
    model->ShiftLayers(shift);
    if (min < 1)
        model->ReinitSolver();
    for (int i = 0; i < model->SubShapeCount(); ++i) {
        CMesh3d* mesh = model->SubShape(i)->Mesh();
        if (!mesh || mesh->IsStitch())
            continue;
        mesh->SetLayer(mesh->Params().SimLevel);
        mesh->ReapplyParams();
    }
    if (OptClothSimulationData* data = OptClothSimulationData::getCurrentSimulationData(getNode()))
        data->refreshPanelsFromEngine();
    invokeTab(findClothPanelTab(), "UpdateUISimParams()");
}

void OptClothNodeData::layersChanged()
{
    invokeTab(findClothGarmentTab(), "updateLayerList()");
}

QString OptClothNodeData::cacheFileForSave(const QString& sceneFile) const
{
    const QString folder = m_cacheFolder.isEmpty() ? QFileInfo(sceneFile).absolutePath() : m_cacheFolder;
    return QStringLiteral("%1/%2_%3.ccd").arg(folder, cacheSceneBaseName(sceneFile), uniqueCacheLabel(false));
}

QString OptClothNodeData::cacheFileForLoad() const
{
    const QString folder = m_cacheFolder.isEmpty() ? QFileInfo(m_sceneFileName).absolutePath() : m_cacheFolder;
    return QStringLiteral("%1/%2_%3.ccd").arg(folder, cacheSceneBaseName(m_sceneFileName), uniqueCacheLabel(true));
}

// Garments of one label share no file: the second in scene order takes
// "_2", the third "_3" and so on, counting on load only those loaded together.
QString OptClothNodeData::uniqueCacheLabel(bool loading) const
{
    const OxNode* node = getNode();
    if (!node)
        return safeCacheLabel(QString());
    const QString label = safeCacheLabel(node->getLabel());
    int same = 0;
    if (oxScene)
        for (const OxNode* other : oxScene->getNodeList()) {
            if (other == node)
                break;
            const OptClothNodeData* data = find(other);
            if (data && (!loading || data->m_loadBatch == m_loadBatch) && safeCacheLabel(other->getLabel()) == label)
                ++same;
        }
    return same == 0 ? label : QStringLiteral("%1_%2").arg(label).arg(same + 1);
}

void OptClothNodeData::writeCache(OxOutFile* file)
{
    CClothModel* model = getClothModel();
    if (!model || !model->HasCachedFrames() || model->FirstFrame() < 0 || model->LastFrame() < 0)
        return;
    const int current = model->CurrentFrame();
    if (!m_cacheFolder.isEmpty())
        file->writeStringSection(SectionCacheFolder, m_cacheFolder);
    const QString path = cacheFileForSave(file->getFileName());
    QString error;
    if (!writeDrapeCache(*model, path, error)) {
        const QString text = tr("The drape cache %1 could not be written: %2").arg(path, error);
        oxApp->log(text);
        oxApp->warning(text);
    }
    model->GoToFrame(current, false, true);
}

void OptClothNodeData::save(OxOutFile* file)
{
    OxElementData::save(file);
    if (OCOModifier* modifier = getModifier())
        file->writePointerSection(SectionModifier, modifier, 0);
    writeCache(file);
    file->writePointerSection(SectionCollisionProperty, m_collisionProperty, 0);
}

bool OptClothNodeData::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionCacheFolder:
        m_cacheFolder = file->readString();
        return true;
    case SectionModifier:
    case SectionCollisionProperty:
        file->readPointer();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}

void OptClothNodeData::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionModifier:
        setModifier(OxAssertCast<OCOModifier>(object));
        return;
    case SectionCollisionProperty:
        m_collisionProperty = OxAssertCast<OptNodeListProperty>(object);
        m_collisionPropertyRestored = true;
        return;
    default:
        OxElementData::setPointer(file, id, index, object);
    }
}

void OptClothNodeData::postLoadFile(OxInFile* file)
{
    OxElementData::postLoadFile(file);
    m_sceneFileName = file->getFileName();
    if (!g_loadBatchOpen) {
        ++g_loadBatch;
        g_loadBatchOpen = true;
    }
    m_loadBatch = g_loadBatch;
    // The nodes are still in the load's own scene: the rest waits for them
    // to reach the open one.
    if (oxScene && !m_awaitingScene) {
        m_awaitingScene = true;
        connect(oxScene, &OxScene::sceneLoaded, this, &OptClothNodeData::postLoadFinal, Qt::UniqueConnection);
    }
}

void OptClothNodeData::postLoadFinal()
{
    OxNode* node = getNode();
    if (!oxScene || !node || oxScene->getNodeIndex(node) < 0)
        return;
    g_loadBatchOpen = false;
    m_awaitingScene = false;
    disconnect(oxScene, &OxScene::sceneLoaded, this, &OptClothNodeData::postLoadFinal);
    followNode();
    OxObject* object = node->getObject();
    auto* shape = object ? qobject_cast<OptClothShape*>(object->getCurrentShape()) : nullptr;
    if (OptClothSimulationData* data = OptClothSimulationData::find(shape))
        data->bindToEngine(shape);
    activateCurrentModel();
    readCache();
    for (const char* legacy : {"ClothRedrapeActionProp", "ClothCacheActionProp", "ClothDelteCacheActionProp"})
        node->removeProperty(QString::fromLatin1(legacy));
    takeCollisionProperty();
    CClothModel* model = getClothModel();
    if (OCOModifier* modifier = m_modifier.data(); model && modifier) {
        modifier->setEngineVertices(model->VertexArray(), model->VertexCount());
        modifier->restoreSavedVertices();
    }
    if (model)
        model->Refresh(1, true);
    watchObject();
}

void OptClothNodeData::readCache()
{
    if (!m_cacheFolder.isEmpty() && !QFileInfo(m_cacheFolder).isDir()) {
        oxApp->log(tr("The drape cache folder %1 does not exist; the scene's folder is used.").arg(m_cacheFolder));
        m_cacheFolder.clear();
    }
    const QString path = cacheFileForLoad();
    if (!getClothModel() || !QFileInfo::exists(path))
        return;
    if (!clothSceneGraph().ReadCache(QDir::toNativeSeparators(path).toStdString(), true)) {
        const QString text =
            tr("The drape cache %1 could not be read: it is damaged or belongs to another garment. The garment shows its shape "
               "before the drape.")
                .arg(path);
        oxApp->warning(text); // logged as well
        return;
    }
    if (!goToCachedFrame(oxScene->getFrame()))
        return;
    // The loaded frame shows as the scene's time would show it.
    if (OCOModifier* modifier = getModifier())
        modifier->forceEnable();
    if (OCO* garment = getGarment())
        garment->setDrapeGeometry(true);
}

void OptClothNodeData::takeCollisionProperty()
{
    if (m_collisionPropertyRestored)
        return;
    OxNode* node = getNode();
    OxProperty* property = node ? node->findProperty(kCollisionProperty) : nullptr;
    m_collisionProperty = nullptr;
    if (property && property->metaObject() == &OptNodeListProperty::staticMetaObject) {
        m_collisionProperty = static_cast<OptNodeListProperty*>(property);
        m_collisionProperty->setHidden(true);
    }
}
