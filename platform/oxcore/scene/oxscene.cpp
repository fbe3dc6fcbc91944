/*
 * Holds the nodes, selection, time and playback state of a scene, and saves and loads them.
 * Structural edits go through addNode and removeNode, which update m_nodes, push an undo item when
 * the stack accepts one, and then emit their signals. Selection edits build a new list and primary
 * and hand both to applySelection, which compares, stores and announces them. A load fills a
 * detached scene through loadSection and setPointer, and takeContentsFrom then moves the result
 * over. The selection, primary and highlight are plain node pointers, so code that takes a node
 * out must clear them too.
 */
#include "oxscene.h"
#include "oxreaderror.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxbackdrop.h"
#include "oxcamera.h"
#include "oxelementdata.h"
#include "oxfunctionundoitem.h"
#include "oxinfile.h"
#include "oxlight.h"
#include "oxnode.h"
#include "oxnodeundoitem.h"
#include "oxoutfile.h"
#include "oxscenesound.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxundostacklock.h"

#include <QFileInfo>
#include <QPointer>
#include <limits>

OxScene* oxScene = nullptr;

// The sound object gets the scene while it is still under construction. m_sound is declared last,
// so the other members exist by then, but the two ranges are set later, in the body.
OxScene::OxScene(QObject* parent)
    : OxElement(QStringLiteral("Scene"), parent), m_backdrop(std::make_unique<OxBackdrop>()),
      m_sound(std::make_unique<OxSceneSound>(this))
{
    m_animRange = OxTimeRange(0, 30 * m_timeStep);
    m_playRange = m_animRange;
}

OxScene::~OxScene()
{
    // Done in the body, while the members are still alive, rather than left to QObject, which
    // deletes children after the members are gone.
    deleteAllNodes();
}

// Emits no signals and records no undo step itself; clear() makes the announcements. The members
// are emptied before the first deletion, so code that runs while a node is destroyed no longer
// finds it in the scene.
void OxScene::deleteAllNodes()
{
    m_selection.clear();
    m_primary = nullptr;
    m_highlight = nullptr;
    const QList<OxNode*> nodes = m_nodes;
    m_nodes.clear();
    // Children first, so no node outlives a parent that points to it.
    for (int i = nodes.size() - 1; i >= 0; --i)
        nodes.at(i)->setParent(nullptr);
    qDeleteAll(nodes);
}

bool OxScene::addNode(OxNode* node)
{
    if (!node)
        return false;
    // Both tests are needed: a node can report this scene and still be absent from the list, and
    // then it has to be added.
    if (node->getScene() == this && m_nodes.contains(node))
        return true;
    // A node belongs to one scene at a time, so it leaves its old one first, together with its
    // descendants.
    if (OxScene* other = node->getScene(); other && other != this)
        other->removeNode(node);
    QList<OxNode*> added{node};
    node->getNodeChildren(added, true);
    for (OxNode* n : qAsConst(added)) {
        if (m_nodes.contains(n))
            continue;
        n->setParent(this);
        m_nodes.append(n);
    }
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxNodeUndoItem(this, node, true, nullptr, -1));
    // Signals go out after the whole subtree is listed and the undo item is pushed, so a listener
    // sees the finished scene and anything it records comes after the addition.
    for (OxNode* n : qAsConst(added)) {
        emit nodeAdded(n);
        if (auto* skeleton = qobject_cast<OxSkeleton*>(n))
            emit skeletonAdded(skeleton);
    }
    emit nodeListChanged();
    return true;
}

bool OxScene::removeNode(OxNode* node)
{
    if (!node || !m_nodes.contains(node))
        return false;
    QList<OxNode*> removed{node};
    node->getNodeChildren(removed, true);
    // List positions and the index under the parent are read before anything changes; once the
    // node is detached they could not be worked out again for undo.
    const auto positions = subtreePositions(node);
    OxNode* formerParent = node->getNodeParent();
    const int formerIndex = formerParent ? formerParent->getNodeChildIndex(node) : -1;
    {
        // The hierarchy change is part of the removal's own undo record.
        OxUndoStackLock lock;
        if (formerParent)
            formerParent->removeNodeChild(node, false);
    }
    // Works on copies, so that listeners hear of one selection change for the whole subtree. A
    // removed primary is not replaced by another selected node here, unlike in selectNode.
    QList<OxNode*> selection = m_selection;
    OxNode* primary = m_primary;
    for (OxNode* n : qAsConst(removed)) {
        selection.removeOne(n);
        if (primary == n)
            primary = nullptr;
        if (m_highlight == n)
            m_highlight = nullptr;
    }
    if (selection != m_selection || primary != m_primary) {
        // Must run while m_selection still holds the removed nodes, and before the node item is
        // pushed: undo runs backwards, so the nodes return first and are selected afterwards.
        recordReselection(removed);
        applySelection(selection, primary);
    }
    for (OxNode* n : qAsConst(removed)) {
        m_nodes.removeOne(n);
        n->setParent(nullptr);
    }
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxNodeUndoItem(this, node, false, formerParent, formerIndex, positions));
    for (OxNode* n : qAsConst(removed)) {
        emit nodeRemoved(n);
        if (auto* skeleton = qobject_cast<OxSkeleton*>(n))
            emit skeletonRemoved(skeleton);
    }
    emit nodeListChanged();
    return true;
}

bool OxScene::deleteNode(OxNode* node)
{
    // Read before the removal, with the same test removeNode uses to decide whether to push a
    // record, so that exactly one side ends up responsible for the nodes.
    const bool recording = oxUndoStack && oxUndoStack->canPushItems();
    if (!removeNode(node))
        return false;
    // Without an undo record nobody else holds the removed nodes.
    if (!recording)
        OxNode::deleteOutOfScene(node);
    return true;
}

// Pairs each node with its index in m_nodes. The weak pointers let reinsertNodes skip a node that
// has been deleted in the meantime.
QVector<QPair<int, QPointer<OxNode>>> OxScene::subtreePositions(OxNode* node) const
{
    QList<OxNode*> subtree{node};
    node->getNodeChildren(subtree, true);
    QVector<QPair<int, QPointer<OxNode>>> positions;
    for (OxNode* n : qAsConst(subtree))
        if (m_nodes.contains(n))
            positions.append({m_nodes.indexOf(n), n});
    std::sort(positions.begin(), positions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return positions;
}

void OxScene::reinsertNodes(const QVector<QPair<int, QPointer<OxNode>>>& positions)
{
    // Relies on ascending positions. If B and C were taken from A, B, C, D, the list is A, D; B
    // goes in at 1 and C at 2, which restores the order. Inserting C first would give A, B, D, C.
    for (const auto& position : positions) {
        OxNode* node = position.second;
        if (!node || m_nodes.contains(node))
            continue;
        node->setParent(this);
        // The position is clamped because the list may be shorter than it was at removal; the node
        // then goes to the end.
        m_nodes.insert(qBound(0, position.first, m_nodes.size()), node);
        emit nodeAdded(node);
    }
    emit nodeListChanged();
}

// Drops the scene's references to a node without touching the node itself: no undo item, no change
// of parent and no nodeRemoved signal.
void OxScene::forgetNode(OxNode* node)
{
    m_nodes.removeOne(node);
    if (m_selection.removeOne(node))
        emit nodeSelectionListChanged();
    if (m_primary == node) {
        m_primary = nullptr;
        emit primarySelectionChanged(nullptr);
    }
    if (m_highlight == node)
        m_highlight = nullptr;
}

// Names need not be unique: the node that was added first wins. Gives null when none matches.
OxNode* OxScene::findNode(const QString& name) const
{
    for (OxNode* node : m_nodes)
        if (node->getName() == name)
            return node;
    return nullptr;
}

OxNode* OxScene::findNodeByLabel(const QString& label) const
{
    for (OxNode* node : m_nodes)
        if (node->getLabel() == label)
            return node;
    return nullptr;
}

// Gives -1 for a node that is not in the scene.
int OxScene::getNodeIndex(const OxNode* node) const
{
    return m_nodes.indexOf(const_cast<OxNode*>(node));
}

// Builds a new list on each call by scanning m_nodes, and subclasses of T count as well. Loops
// over many nodes should fetch the list once instead of calling an indexed getter each time round.
template <class T> QList<T*> OxScene::nodesOfClass() const
{
    QList<T*> list;
    for (OxNode* node : m_nodes)
        if (T* typed = qobject_cast<T*>(node))
            list.append(typed);
    return list;
}

template <class T> QList<T*> OxScene::selectedNodesOfClass() const
{
    QList<T*> list;
    for (OxNode* node : m_selection)
        if (T* typed = qobject_cast<T*>(node))
            list.append(typed);
    return list;
}

int OxScene::getNumSkeletons() const
{
    return nodesOfClass<OxSkeleton>().size();
}

// The index counts skeletons, not nodes: with camera, skeleton, light, skeleton in the scene,
// index 1 is the fourth node. An index out of range gives null, as in the other indexed getters.
OxSkeleton* OxScene::getSkeleton(int index) const
{
    return nodesOfClass<OxSkeleton>().value(index);
}

OxSkeleton* OxScene::findSkeletonByLabel(const QString& label) const
{
    for (OxSkeleton* skeleton : nodesOfClass<OxSkeleton>())
        if (skeleton->getLabel() == label)
            return skeleton;
    return nullptr;
}

QList<OxSkeleton*> OxScene::getSkeletonList() const
{
    return nodesOfClass<OxSkeleton>();
}

QListIterator<OxSkeleton*> OxScene::skeletonListIterator() const
{
    // The iterator keeps its own copy of the list, so it may be built from a temporary and is
    // unaffected by later changes to the scene.
    return QListIterator<OxSkeleton*>(nodesOfClass<OxSkeleton>());
}

int OxScene::getNumLights() const
{
    return nodesOfClass<OxLight>().size();
}

OxLight* OxScene::getLight(int index) const
{
    return nodesOfClass<OxLight>().value(index);
}

QList<OxLight*> OxScene::getLightList() const
{
    return nodesOfClass<OxLight>();
}

int OxScene::getNumCameras() const
{
    return nodesOfClass<OxCamera>().size();
}

OxCamera* OxScene::getCamera(int index) const
{
    return nodesOfClass<OxCamera>().value(index);
}

OxCamera* OxScene::findCamera(const QString& name) const
{
    for (OxCamera* camera : nodesOfClass<OxCamera>())
        if (camera->getName() == name)
            return camera;
    return nullptr;
}

QList<OxCamera*> OxScene::getCameraList() const
{
    return nodesOfClass<OxCamera>();
}

int OxScene::getNumSelectedSkeletons() const
{
    return selectedNodesOfClass<OxSkeleton>().size();
}

OxSkeleton* OxScene::getSelectedSkeleton(int index) const
{
    return selectedNodesOfClass<OxSkeleton>().value(index);
}

int OxScene::getNumSelectedLights() const
{
    return selectedNodesOfClass<OxLight>().size();
}

OxLight* OxScene::getSelectedLight(int index) const
{
    return selectedNodesOfClass<OxLight>().value(index);
}

QList<OxLight*> OxScene::getSelectedLightList() const
{
    return selectedNodesOfClass<OxLight>();
}

int OxScene::getNumSelectedCameras() const
{
    return selectedNodesOfClass<OxCamera>().size();
}

OxCamera* OxScene::getSelectedCamera(int index) const
{
    return selectedNodesOfClass<OxCamera>().value(index);
}

QList<OxCamera*> OxScene::getSelectedCameraList() const
{
    return selectedNodesOfClass<OxCamera>();
}

void OxScene::removeAllLights()
{
    // Walks a snapshot, as deleteNode changes m_nodes. Deleting one light takes its descendants
    // along, so a later entry may already be gone; the contains test compares the pointer without
    // following it.
    for (OxLight* light : nodesOfClass<OxLight>())
        if (m_nodes.contains(light))
            deleteNode(light);
}

void OxScene::removeAllCameras()
{
    for (OxCamera* camera : nodesOfClass<OxCamera>())
        if (m_nodes.contains(camera))
            deleteNode(camera);
}

bool OxScene::isNodeSelected(const OxNode* node) const
{
    return m_selection.contains(const_cast<OxNode*>(node));
}

// Ignores null, nodes outside the scene and requests that change nothing. The first node selected
// becomes primary; when the primary is deselected, the first remaining node takes over, so
// dropping A from A, B, C makes B primary.
void OxScene::selectNode(OxNode* node, bool select)
{
    if (!node || !m_nodes.contains(node) || isNodeSelected(node) == select)
        return;
    QList<OxNode*> selection = m_selection;
    OxNode* primary = m_primary;
    if (select) {
        selection.append(node);
        if (!primary)
            primary = node;
    } else {
        selection.removeOne(node);
        if (primary == node)
            primary = selection.isEmpty() ? nullptr : selection.first();
    }
    applySelection(selection, primary);
}

void OxScene::selectAllNodes(bool select)
{
    if (select)
        applySelection(m_nodes, m_primary ? m_primary : m_nodes.value(0));
    else
        applySelection({}, nullptr);
}

// Null leaves the other nodes selected and just takes away the primary.
void OxScene::setPrimarySelection(OxNode* node)
{
    if (node && !m_nodes.contains(node))
        return;
    QList<OxNode*> selection = m_selection;
    if (node && !selection.contains(node))
        selection.append(node);
    applySelection(selection, node);
}

void OxScene::selectOnly(OxNode* node)
{
    if (node && !m_nodes.contains(node))
        return;
    applySelection(node ? QList<OxNode*>{node} : QList<OxNode*>{}, node);
}

void OxScene::toggleNodeSelection(OxNode* node)
{
    selectNode(node, !isNodeSelected(node));
}

// Callers pass nodes of this scene, as nothing is checked here. Lists are compared in order, so
// the same nodes in another order count as a change.
void OxScene::applySelection(const QList<OxNode*>& selection, OxNode* primary)
{
    // The selection is no scene data: changing it records no undo step and
    // leaves the redo history alone.
    const QList<OxNode*> oldSelection = m_selection;
    OxNode* oldPrimary = m_primary;
    if (selection == oldSelection && primary == oldPrimary)
        return;
    // Both members are stored before either signal, so a listener to the first one already reads
    // the new primary.
    m_selection = selection;
    m_primary = primary;
    if (selection != oldSelection)
        emit nodeSelectionListChanged();
    if (primary != oldPrimary)
        emit primarySelectionChanged(primary);
}

void OxScene::recordReselection(const QList<OxNode*>& removed)
{
    if (!oxUndoStack || !oxUndoStack->canPushItems())
        return;
    // Weak pointers, because the undo item can outlive the nodes and the scene it refers to.
    QList<QPointer<OxNode>> lost;
    for (OxNode* node : qAsConst(m_selection))
        if (removed.contains(node))
            lost.append(node);
    const QPointer<OxNode> lostPrimary = removed.contains(m_primary) ? m_primary : nullptr;
    QPointer<OxScene> self(this);
    // Runs after the removal's own undo has put the nodes back; the removal's
    // redo deselects them again.
    oxUndoStack->push(new OxFunctionUndoItem(
        [self, lost, lostPrimary] {
            if (!self)
                return;
            // Starts from the selection at the time of the undo, so nodes selected since the
            // removal stay selected.
            QList<OxNode*> selection = self->m_selection;
            for (const QPointer<OxNode>& node : lost)
                if (node && self->m_nodes.contains(node) && !selection.contains(node))
                    selection.append(node);
            const bool primaryBack = lostPrimary && self->m_nodes.contains(lostPrimary);
            self->applySelection(selection, primaryBack ? lostPrimary.data() : self->m_primary);
        },
        [] {}));
}

// Accepts times outside the play range; wrapping is left to stepTime. Setting the current time
// again emits nothing.
void OxScene::setTime(int time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged(time);
}

// The current time stays in ticks, so the frame number shifts: time 300 is frame 30 at a step of
// 10 and frame 15 at a step of 20.
void OxScene::setTimeStep(int step)
{
    if (step <= 0 || step == m_timeStep)
        return;
    m_timeStep = step;
    emit timeStepChanged(step);
}

void OxScene::stepTime(int frames, bool wrap)
{
    int time = m_time + frames * m_timeStep;
    // Wrapping jumps to the opposite end and drops the overshoot. With a step of 10 and a range of
    // 0 to 300, one frame on from 300 gives 310 and lands on 0; one frame back from 0 lands on
    // 300. An empty or reversed range does not wrap.
    if (wrap && m_playRange.end > m_playRange.start) {
        if (time > m_playRange.end)
            time = m_playRange.start;
        else if (time < m_playRange.start)
            time = m_playRange.end;
    }
    setTime(time);
}

void OxScene::setPlayRange(const OxTimeRange& range)
{
    if (range == m_playRange)
        return;
    m_playRange = range;
    emit playRangeChanged(range);
}

void OxScene::setAnimRange(const OxTimeRange& range)
{
    if (range == m_animRange)
        return;
    m_animRange = range;
    emit animRangeChanged(range);
}

void OxScene::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    if (playing)
        emit playbackStarted();
    else
        emit playbackFinished();
}

// Emits audioChanged even when nothing differs. The clip is held weakly, so it reads as null once
// deleted elsewhere.
void OxScene::setAudio(QObject* clip, int startFrame)
{
    m_audio = clip;
    m_audioStartFrame = startFrame;
    emit audioChanged();
}

void OxScene::update()
{
    emit sceneUpdated();
}

void OxScene::clear()
{
    // Sent while the nodes still exist, so listeners can let go of them before they are deleted.
    emit sceneClearStarting();
    deleteAllNodes();
    m_backdrop->setImage(nullptr);
    while (getNumDataItems() > 0)
        deleteDataItem(getDataItem(0)->getName());
    // A clip is deleted just when the scene is its parent, which is how setPointer and
    // takeContentsFrom mark one that came from a file; other clips belong to someone else.
    if (m_audio && m_audio->parent() == this)
        delete m_audio.data();
    setAudio(nullptr, 0);
    m_viewCamera = nullptr;
    setPlaying(false);
    m_time = 0;
    m_timeStep = OX_TICKS_PER_SECOND / 30;
    m_animRange = OxTimeRange(0, 30 * m_timeStep);
    m_playRange = m_animRange;
    // Undo items refer to nodes that are now deleted. The stack is shared, so clearing a detached
    // scene must leave it alone.
    if (oxUndoStack && this == oxScene)
        oxUndoStack->clear();
    emit nodeListChanged();
    emit nodeSelectionListChanged();
    emit primarySelectionChanged(nullptr);
    emit timeChanged(m_time);
    emit sceneCleared();
}

void OxScene::setViewCamera(OxCamera* camera)
{
    m_viewCamera = camera;
}

OxCamera* OxScene::getViewCamera() const
{
    // A camera that has been deleted gives null, because the pointer is weak.
    return qobject_cast<OxCamera*>(m_viewCamera.data());
}

bool OxScene::saveScene(const QString& path)
{
    OxOutFile file(path);
    if (file.save(this)) {
        m_lastError.clear();
        return true;
    }
    m_lastError = file.getError();
    if (oxApp)
        oxApp->log(m_lastError);
    return false;
}

// Reports the reading of `file` as the application's progress, over the
// file's bytes; not inside an operation that already reports its own.
bool OxScene::reportLoadProgress(OxInFile& file)
{
    if (!oxApp || oxApp->progressIsActive())
        return false;
    // The size is kept between 1 and the largest int, so an empty file still has one step.
    const int steps = int(qBound<qint64>(1, QFileInfo(file.getFileName()).size(), std::numeric_limits<int>::max()));
    oxApp->startProgress(tr("Loading Scene"), steps);
    file.setProgressHandler([steps](qint64 read, qint64 length) {
        // Computed in double because steps times bytes could overflow an integer. In a file of
        // 2000 bytes, 500 read gives 2000 * 500 / 2000, so step 500.
        if (length > 0)
            oxApp->setProgress(int(double(steps) * double(read) / double(length)));
    });
    // The result tells the caller whether it has to call finishProgress.
    return true;
}

int OxScene::loadScene(const QString& path, int method)
{
    // Lives on the stack: on failure its destructor deletes the nodes read so far, and this scene
    // has not been touched.
    OxScene loaded;
    // Objects being read ask this scene, not the one they are read into,
    // whether a load is under way: they must not rebuild what they read.
    m_loading = true;
    {
        // Held for the reading alone, so that building the detached scene leaves no undo steps.
        OxUndoStackLock lock;
        loaded.m_loading = true;
        OxInFile file(path);
        const bool reporting = reportLoadProgress(file);
        const bool read = file.load(&loaded);
        if (reporting)
            oxApp->finishProgress();
        if (!read) {
            m_loading = false;
            m_lastError = file.getError();
            if (oxApp)
                oxApp->log(m_lastError);
            return Failed;
        }
    }
    // From here on the load counts as successful; the open scene is changed after this point and
    // not before.
    m_lastError.clear();
    emit sceneLoadStarting();
    if (method == OxReplaceScene)
        clear();
    takeContentsFrom(loaded);
    m_loading = false;
    emit sceneLoaded();
    return Ok;
}

// Moves everything over without copying nodes. A merge also takes the loaded time, step and
// ranges, while the view camera and audio are replaced just when the loaded scene has them.
void OxScene::takeContentsFrom(OxScene& other)
{
    const QList<OxNode*> nodes = other.m_nodes;
    const QList<OxNode*> selection = other.m_selection;
    OxNode* primary = other.m_primary;
    // Emptied first, so that the other scene's destructor finds no nodes to delete.
    other.m_nodes.clear();
    other.m_selection.clear();
    other.m_primary = nullptr;
    for (OxNode* node : nodes)
        node->setParent(this);
    m_nodes.append(nodes);
    while (other.getNumDataItems() > 0) {
        OxElementData* item = other.takeDataItem(other.getDataItem(0)->getName());
        // A loaded data item replaces one of the same name in this scene.
        deleteDataItem(item->getName());
        addDataItem(item);
    }
    m_time = other.m_time;
    m_timeStep = other.m_timeStep;
    m_playRange = other.m_playRange;
    m_animRange = other.m_animRange;
    if (other.m_viewCamera)
        m_viewCamera = other.m_viewCamera;
    if (other.m_audio) {
        // Ownership moves along with the clip; left with the other scene, it would be deleted with
        // it.
        if (other.m_audio->parent() == &other)
            other.m_audio->setParent(this);
        setAudio(other.m_audio, other.m_audioStartFrame);
    }
    for (OxNode* node : nodes) {
        emit nodeAdded(node);
        if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
            emit skeletonAdded(skeleton);
    }
    // Loaded nodes are new to this scene, so joining the lists makes no duplicates. The loaded
    // primary wins if there is one.
    applySelection(m_selection + selection, primary ? primary : m_primary);
    emit nodeListChanged();
    emit timeChanged(m_time);
    emit animRangeChanged(m_animRange);
    emit playRangeChanged(m_playRange);
}

// The order of values within each section is the file format: loadSection and setPointer read them
// back in the same order and by the same indexes.
void OxScene::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionTime);
    file->writeInt(m_time);
    file->writeInt(m_timeStep);
    file->writeInt(m_playRange.start);
    file->writeInt(m_playRange.end);
    file->writeInt(m_animRange.start);
    file->writeInt(m_animRange.end);
    file->endSection();
    file->startSection(SectionNodes);
    for (OxNode* node : qAsConst(m_nodes))
        file->writeObject(node);
    file->endSection();
    // A clip that is not an OxBase cannot be written as a pointer, so the section is left out.
    if (auto* clip = qobject_cast<OxBase*>(m_audio.data())) {
        file->startSection(SectionAudio);
        file->writeInt(m_audioStartFrame);
        file->writePointer(clip, 0);
        file->endSection();
    }
    // setPointer rejects a view camera outside the node list, so such a camera is not written.
    if (OxCamera* camera = getViewCamera(); camera && m_nodes.contains(camera)) {
        file->startSection(SectionViewCamera);
        file->writePointer(camera, 0);
        file->endSection();
    }
    file->startSection(SectionSelection);
    // Index 0 is the primary, possibly null; the selected nodes follow from 1. With A and B
    // selected and B primary, the entries are B, A, B.
    file->writePointer(m_primary, 0);
    for (int i = 0; i < m_selection.size(); ++i)
        file->writePointer(m_selection.at(i), short(i + 1));
    file->endSection();
}

bool OxScene::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionTime:
        m_time = file->readInt();
        m_timeStep = file->readInt();
        m_playRange.start = file->readInt();
        m_playRange.end = file->readInt();
        m_animRange.start = file->readInt();
        m_animRange.end = file->readInt();
        // Frame numbers are found by dividing by the step, so zero or less is refused.
        if (m_timeStep <= 0)
            throw OxReadError(QStringLiteral("The scene's time step %1 is invalid").arg(m_timeStep));
        return true;
    case SectionNodes:
        while (!file->atSectionEnd()) {
            OxBase* object = file->readObject();
            auto* node = qobject_cast<OxNode*>(object);
            if (!node) {
                // Nothing owns the object yet, so it is deleted before the error is thrown.
                delete object;
                throw OxReadError(QStringLiteral("A stored scene node is not a node"));
            }
            // Parented and listed at once, so the scene deletes it if a later section fails.
            node->setParent(this);
            m_nodes.append(node);
        }
        return true;
    case SectionSelection:
        file->readPointers();
        return true;
    case SectionAudio:
        m_audioStartFrame = file->readInt();
        file->readPointer();
        return true;
    case SectionViewCamera:
        file->readPointer();
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}

// Receives the pointers of the audio, view camera and selection sections, told apart by section id
// and, for the selection, by index. Ids it does not know go to OxElement.
void OxScene::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionAudio) {
        // The clip record has no other owner; the scene keeps it.
        if (object && !object->parent())
            object->setParent(this);
        m_audio = object;
        return;
    }
    if (id == SectionViewCamera) {
        auto* camera = qobject_cast<OxCamera*>(object);
        // Null is accepted and means no view camera; an object that is not a listed camera is an
        // error.
        if (object && (!camera || !m_nodes.contains(camera)))
            throw OxReadError(QStringLiteral("The view camera is not a camera of the scene"));
        m_viewCamera = camera;
        return;
    }
    if (id != SectionSelection) {
        OxElement::setPointer(file, id, index, object);
        return;
    }
    OxNode* node = OxAssertCast<OxNode>(object);
    if (node && !m_nodes.contains(node))
        throw OxReadError(QStringLiteral("The selection names a node outside the scene"));
    // The primary is not added to the selection here, as save writes it among the selected nodes
    // too. Null and repeated entries are skipped.
    if (index == 0)
        m_primary = node;
    else if (node && !m_selection.contains(node))
        m_selection.append(node);
}
