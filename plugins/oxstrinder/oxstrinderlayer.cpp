/*
 * Keeps the pose dots of a node and blends them, at the control point's position, into the node's
 * properties. During a drag, timerUpdate advances the record time by the clock, derives the write
 * time from it, calls applyBlend and moves the scene. When the scene time changes,
 * layerTimeChanged uses the same blend to fill frames that have no key yet. Both set m_writeTime
 * first, since applyBlend writes there. The varying flags, worked out whenever poses change, limit
 * what is written, and m_undoHold marks an open undo step for either path.
 */
#include "oxstrinderlayer.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxaudioclip.h"
#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmatrix4.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxstrinderblend.h"
#include "oxstrinderclock.h"
#include "oxstrinderfile.h"
#include "oxstrinderkeys.h"
#include "oxstrinderlayerview.h"
#include "oxstrindernodedata.h"
#include "oxstrindernodes.h"
#include "oxstrinderpanelink.h"
#include "oxstrinderpose.h"
#include "oxundostackhold.h"
#include "oxviewportmgr.h"

#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>

namespace {
// A fill step closes this long after the last filled frame.
constexpr int kFillStepCloseMs = 500;
// Scene ticks per second of wall-clock time.
constexpr double kTicksPerSecond = 4800.0;
} // namespace

// A layer made this way, as for loading, has no pane of its own and relies on the lookup in
// getPane.
OxStrinderLayer::OxStrinderLayer() : OxBase(nullptr, OxStrinderKeys::kLayerName), m_controlPoint(new OxControlPoint(0.0f, 0.0f))
{
    makeTimersAndView(nullptr);
}

OxStrinderLayer::OxStrinderLayer(OxStrinderPaneLink* pane, QWidget* parent, const QString& title, const QString& name)
    : OxBase(parent, name), m_pane(pane), m_title(title), m_controlPoint(new OxControlPoint(0.0f, 0.0f))
{
    makeTimersAndView(parent);
}

void OxStrinderLayer::makeTimersAndView(QWidget* parent)
{
    // Without a pane there is no view, so code that uses m_view has to test it first.
    if (getPane() && OxStrinderPaneLink::panesInUse())
        m_view = new OxStrinderLayerView(this, parent, QStringLiteral("StrinderLayerView"));
    m_clock.reset(new OxStrinderClock);
    m_recordTimer = new QTimer(this);
    // An interval of 0 fires whenever the event loop is idle, at no fixed rate; timerUpdate
    // therefore measures the elapsed time with the clock.
    m_recordTimer->setInterval(0);
    connect(m_recordTimer, &QTimer::timeout, this, &OxStrinderLayer::timerUpdate);
    // Single-shot at every start: a repeating one would accept steps that were never opened.
    m_undoTimer = new QTimer(this);
    m_undoTimer->setSingleShot(true);
    m_undoTimer->setInterval(kFillStepCloseMs);
    connect(m_undoTimer, &QTimer::timeout, this, &OxStrinderLayer::undoTimeout);
}

OxStrinderLayer::~OxStrinderLayer()
{
    // An open step is kept, not dropped: what others pushed into it meanwhile
    // (a node being removed, say) belongs to the undo stack, not to us.
    if (m_dragging)
        endDrag();
    else if (m_undoHold)
        endRecording(OxStrinderKeys::kFillFramesCaption);
    // The steps above have to be closed first, because endRecording compares the poses to find the
    // varying properties. The view goes before the poses whose signals it listens to.
    delete m_view;
    qDeleteAll(m_poses);
}

void OxStrinderLayer::watchPose(OxStrinderPose* pose)
{
    if (m_view)
        connect(pose, &OxStrinderPose::poseChanged, m_view.data(), &OxStrinderLayerView::refreshImage);
}

OxStrinderLayerView* OxStrinderLayer::getView() const
{
    return m_view;
}

void OxStrinderLayer::refreshView()
{
    if (m_view) {
        // The image is renewed first because repaint draws at once.
        m_view->refreshImage();
        m_view->repaint();
    }
}

void OxStrinderLayer::zoomToFit()
{
    if (m_view)
        m_view->fitView(true, true);
}

void OxStrinderLayer::zoomOutToFit()
{
    zoomToFit();
}

void OxStrinderLayer::centerView()
{
    if (m_view)
        m_view->fitView(false, true);
}

void OxStrinderLayer::resetView()
{
    if (m_view)
        m_view->resetView();
}

OxStrinderPaneLink* OxStrinderLayer::getPane() const
{
    // The lookup is made anew at each call and can give null, so callers test the result.
    return m_pane ? m_pane : OxStrinderPaneLink::find();
}

void OxStrinderLayer::setNode(OxNode* node)
{
    if (node == m_node)
        return;
    // A new node clears the flags, and applyBlend then writes no node values until
    // updateVaryingFlags has compared the poses again.
    m_node = node;
    resetVaryingFlags();
}

void OxStrinderLayer::resetVaryingFlags()
{
    if (!m_node)
        return;
    const int count = OxStrinderNodes::gatherNodes(m_node).size();
    // Also resizes the list. Entry i belongs to node i of gatherNodes, the same index under which
    // a pose keeps its node data.
    m_transformVaries.fill(false, count);
    m_propertiesVary.fill(false, count);
}

namespace {
// Position and scale are compared with a tolerance of 1e-6 and rotation with 1e-5, so rounding
// noise does not mark a node as varying; the general scale has to match exactly.
bool transformsDiffer(const OxStrinderNodeData* a, const OxStrinderNodeData* b)
{
    return !b->getPos().equals(a->getPos(), 1e-6f) || !b->getRot().equals(a->getRot(), 1e-5f) ||
           !b->getScale().equals(a->getScale(), 1e-6f) || b->getGeneralScale() != a->getGeneralScale();
}

// Walks the entries of `a` only: a property missing from `b` counts as a difference, while one
// that only `b` holds does not.
bool propertiesDiffer(const OxStrinderNodeData* a, const OxStrinderNodeData* b)
{
    const QMap<OxFloatProperty*, double>& theirs = b->getPropertyValues();
    const QMap<OxFloatProperty*, double>& ours = a->getPropertyValues();
    for (auto entry = ours.constBegin(); entry != ours.constEnd(); ++entry)
        if (!theirs.contains(entry.key()) || theirs.value(entry.key()) != entry.value())
            return true;
    return false;
}
} // namespace

// Comparing every pose with one reference is enough, since poses that all match it also match each
// other within the tolerances. The reference need not be in the list yet, as when addPose calls
// this; null stands for the first pose.
void OxStrinderLayer::updateVaryingFlags(OxStrinderPose* reference)
{
    if (!m_node)
        return;
    const int count = OxStrinderNodes::gatherNodes(m_node).size();
    // The figure gained or lost nodes; the lists must have the new size before they are indexed
    // below.
    if (count != m_transformVaries.size())
        resetVaryingFlags();
    if (!reference)
        reference = m_poses.value(0);
    if (!reference)
        return;
    for (int i = 0; i < count; ++i) {
        bool transform = false;
        bool properties = false;
        // Node data missing in a pose (the figure changed since) counts as no difference.
        if (const OxStrinderNodeData* a = reference->getNodeData(i)) {
            for (const OxStrinderPose* pose : qAsConst(m_poses)) {
                const OxStrinderNodeData* b = pose->getNodeData(i);
                if (pose == reference || !b)
                    continue;
                // Once a difference is found the flag stays true and the remaining comparisons for
                // this node are skipped.
                transform = transform || transformsDiffer(a, b);
                properties = properties || propertiesDiffer(a, b);
            }
        }
        m_transformVaries[i] = transform;
        m_propertiesVary[i] = properties;
    }
}

// The pose is not part of the layer yet: it blends and is saved only after addPose, and until then
// the caller has to look after it.
OxStrinderPose* OxStrinderLayer::newPose(int x, int y)
{
    return new OxStrinderPose(float(x), float(y), m_node, false);
}

OxStrinderPose* OxStrinderLayer::addPose(int x, int y)
{
    auto* pose = new OxStrinderPose(float(x), float(y), m_node, true);
    addPose(pose, false);
    m_currentPose = pose;
    return pose;
}

void OxStrinderLayer::addPose(OxStrinderPose* pose, bool backwardCompatible)
{
    if (!pose || m_poses.contains(pose))
        return;
    // Uses the pose's node data as it is now, so the data has to be filled in before the pose is
    // added.
    updateVaryingFlags(pose);
    pose->setParent(this);
    m_poses.append(pose);
    watchPose(pose);
    if (m_view)
        m_view->repaint();
    if (backwardCompatible)
        pose->convertLegacyPose();
}

void OxStrinderLayer::removePose(OxStrinderPose* pose)
{
    if (!pose || !m_poses.removeOne(pose))
        return;
    if (m_currentPose == pose)
        m_currentPose = nullptr;
    delete pose;
    // With no pose left, updateVaryingFlags returns before it touches the flags; the reset makes
    // sure they are false in that case too.
    resetVaryingFlags();
    updateVaryingFlags(nullptr);
    refreshView();
}

void OxStrinderLayer::setPose(OxStrinderPose* pose)
{
    if (!pose)
        return;
    // The capture has to come first, because the flags are worked out from the data it stores.
    pose->capture();
    updateVaryingFlags(pose);
}

void OxStrinderLayer::clear()
{
    qDeleteAll(m_poses);
    // The list and the current pose are emptied before the refresh, so that the view does not meet
    // deleted poses.
    m_poses.clear();
    m_currentPose = nullptr;
    refreshView();
}

void OxStrinderLayer::save(OxOutFile* file)
{
    file->writeStringSection(SectionTitle, m_title);
    // A layer without a view writes no such section. loadSection reads zoom, x and y in this same
    // order.
    if (m_view) {
        file->startSection(SectionView);
        file->writeFloat(m_view->getZoom());
        file->writeFloat(m_view->getOriginX());
        file->writeFloat(m_view->getOriginY());
        file->endSection();
    }
    file->writePointerSection(SectionNode, m_node, 0);
    file->startSection(SectionPoses);
    // The index goes along as a short and keeps the poses in their list order.
    for (int i = 0; i < m_poses.size(); ++i)
        file->writePointer(m_poses.at(i), short(i));
    file->endSection();
    OxBase::save(file);
}

bool OxStrinderLayer::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionTitle:
        m_title = file->readString();
        return true;
    case SectionNode:
        file->readPointer();
        return true;
    case SectionPoses:
        // Consumes pointers while readPointer returns 0; the poses themselves come in through
        // setPointer.
        while (file->readPointer() == 0) {
        }
        return true;
    case SectionView:
        // The view's zoom and origin; a layer without a view skips them.
        if (m_view && OxStrinderPaneLink::panesInUse()) {
            const float zoom = OxStrinderFile::readFloat(file);
            const float x = OxStrinderFile::readFloat(file);
            const float y = OxStrinderFile::readFloat(file);
            // All three numbers are read before the view is touched, so a damaged one throws and
            // leaves it as it was. The origin is set last and so stands, whatever setZoom does to
            // it.
            m_view->setZoom(zoom, 0, 0);
            m_view->setOrigin(x, y);
        }
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxStrinderLayer::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionNode:
        setNode(OxAssertCast<OxNode>(object));
        break;
    case SectionPoses:
        if (auto* pose = OxAssertCast<OxStrinderPose>(object)) {
            // Throws if the pose already has an owner. It must come before the append, because the
            // destructor deletes everything in m_poses and would otherwise delete another layer's
            // pose.
            OxStrinderFile::adopt(this, pose);
            m_poses.append(pose);
            watchPose(pose);
        }
        break;
    default:
        OxBase::setPointer(file, id, index, object);
    }
}

void OxStrinderLayer::postLoadFile(OxInFile* file)
{
    // This object may have been deleted by the call, so no member can be used after it.
    if (OxStrinderFile::releaseIfUnclaimed(this))
        return;
    // The flags wait until here because setPointer brings the poses one at a time and cannot
    // compare them with those still to come.
    for (OxStrinderPose* pose : qAsConst(m_poses))
        updateVaryingFlags(pose);
    OxBase::postLoadFile(file);
}

namespace {
// One value the blend writes.
struct BlendedValue {
    OxFloatProperty* property;
    float value;
};

// Guards valuesOf and blendRotation, which use the node data of every pose without testing for
// null.
bool heldByAll(const QList<OxStrinderPose*>& poses, int index)
{
    for (const OxStrinderPose* pose : poses)
        if (!pose->getNodeData(index))
            return false;
    return true;
}

QVector<double> valuesOf(const QList<OxStrinderPose*>& poses, int index,
                         const std::function<double(const OxStrinderNodeData*)>& value)
{
    // The values must stand in the same order as the poses the OxStrinderBlend was built from, as
    // interpolate receives them without the poses.
    QVector<double> values;
    for (const OxStrinderPose* pose : poses)
        values.append(value(pose->getNodeData(index)));
    return values;
}

// Blends the 16 matrix entries one by one and makes the result a rotation again. Matrices avoid
// the double meaning of quaternions, where q and -q are the same rotation but would blend
// differently.
OxQuat blendRotation(const OxStrinderBlend& blend, const QList<OxStrinderPose*>& poses, int index)
{
    QVector<OxMatrix4> matrices;
    for (const OxStrinderPose* pose : poses) {
        OxMatrix4 matrix;
        pose->getNodeData(index)->getRot().getValue(matrix);
        matrices.append(matrix);
    }
    OxMatrix4 blended;
    for (int e = 0; e < 16; ++e) {
        QVector<double> values;
        for (const OxMatrix4& matrix : qAsConst(matrices))
            values.append(matrix.getValue()[e]);
        // Entry 6, for example, goes to row 1, column 2.
        blended(e / 4, e % 4) = float(blend.interpolate(values));
    }
    // Blended entries are in general no rotation. Equal parts of 0 and 90 degrees about z give
    // axes of length 0.707, which have to be brought back to length 1 to make 45 degrees.
    OxStrinderBlend::orthonormalize(blended);
    OxQuat rotation;
    rotation.setValue(blended);
    rotation.normalize();
    return rotation;
}
} // namespace

void OxStrinderLayer::applyBlend()
{
    // One pose leaves nothing to blend between.
    if (m_poses.size() <= 1 || !m_node)
        return;
    QList<OxStrinderPose*> enabled;
    for (OxStrinderPose* pose : qAsConst(m_poses))
        if (!pose->isDisabled())
            enabled.append(pose);
    if (enabled.size() < 2)
        return;
    const OxStrinderBlend blend(enabled, m_controlPoint->getX(), m_controlPoint->getY());
    const OxStrinderPaneLink* pane = getPane();
    const bool recording = pane && pane->mode() == OxStrinderPaneLink::RecordMode;
    const OxTime now = oxScene ? oxScene->getTime() : 0;
    OxTimeRange range;
    // While recording, the range starts just after the scene time and keeps the key written there
    // by the last tick. With the scene at 320 and the write time at 960, it covers 321 to 960.
    // Otherwise only the write time itself is covered.
    if (recording && m_writeTime >= now + 1)
        range.setEnds(now + 1, m_writeTime);
    else
        range.setEnds(m_writeTime, m_writeTime);

    // Everything is solved before anything is written, so that a singular
    // system leaves the figure and its keys as they are.
    QVector<BlendedValue> values;
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    for (int i = 0; i < nodes.size(); ++i) {
        OxNode* node = nodes.at(i);
        // A node that some pose holds no data for (the figure changed since) stays as it is.
        if (!heldByAll(enabled, i))
            continue;
        // A node whose transform is the same in all poses is not written, so its own animation is
        // left alone.
        if (transformVaries(i)) {
            auto solve = [&](const std::function<double(const OxStrinderNodeData*)>& value) {
                return float(blend.interpolate(valuesOf(enabled, i, value)));
            };
            const float x = solve([](const OxStrinderNodeData* d) { return d->getPos().x; });
            const float y = solve([](const OxStrinderNodeData* d) { return d->getPos().y; });
            const float z = solve([](const OxStrinderNodeData* d) { return d->getPos().z; });
            const float sx = solve([](const OxStrinderNodeData* d) { return d->getScale().x; });
            const float sy = solve([](const OxStrinderNodeData* d) { return d->getScale().y; });
            const float sz = solve([](const OxStrinderNodeData* d) { return d->getScale().z; });
            const float scale = solve([](const OxStrinderNodeData* d) { return d->getGeneralScale(); });
            OxVec3 radians;
            // The angles depend on the order of the axes, so they are taken out in the node's own
            // rotation order.
            blendRotation(blend, enabled, i).getValue(node->getRotationOrder(), radians);
            // 180 divided by pi, because the rotation controls take degrees: 1.5708 radians
            // becomes 90.
            const float toDegrees = float(57.29577951308232);
            values << BlendedValue{node->getXPosControl(), x} << BlendedValue{node->getYPosControl(), y}
                   << BlendedValue{node->getZPosControl(), z} << BlendedValue{node->getXScaleControl(), sx}
                   << BlendedValue{node->getYScaleControl(), sy} << BlendedValue{node->getZScaleControl(), sz}
                   << BlendedValue{node->getScaleControl(), scale} << BlendedValue{node->getXRotControl(), radians.x * toDegrees}
                   << BlendedValue{node->getYRotControl(), radians.y * toDegrees}
                   << BlendedValue{node->getZRotControl(), radians.z * toDegrees};
        }
        if (propertiesVary(i)) {
            QList<OxFloatProperty*> properties = OxStrinderNodes::gatherProperties(node);
            // Judged by the enabled poses alone, while beginRecording passes all poses, disabled
            // ones included.
            OxStrinderNodes::keepVaryingProperties(properties, enabled, i);
            for (OxFloatProperty* property : qAsConst(properties)) {
                // A property that a pose does not store counts as 0: values of 0.8 and none, in
                // equal parts, give 0.4.
                const QVector<double> stored = valuesOf(
                    enabled, i, [property](const OxStrinderNodeData* d) { return d->getPropertyValues().value(property, 0.0); });
                values << BlendedValue{property, float(blend.interpolate(stored))};
            }
        }
    }
    for (const BlendedValue& value : qAsConst(values))
        if (!std::isfinite(value.value))
            return;
    // Recording replaces the keys between the scene time and the write time.
    if (recording)
        for (const BlendedValue& value : qAsConst(values))
            value.property->deleteKeys(range);
    // Comes after the deletion, whose range includes the write time and would take the new key
    // away.
    for (const BlendedValue& value : qAsConst(values))
        value.property->setValue(m_writeTime, value.value);
    // The control point is keyed like the figure: old keys in the range go, then the write time
    // gets one. layerTimeChanged looks for these keys to tell a written frame from a skipped one.
    m_controlPoint->removeKeysIn(range);
    m_controlPoint->addKeyAt(m_writeTime);
}

void OxStrinderLayer::setClock(OxStrinderClock* clock)
{
    // The layer takes over the clock and drops the one it had; null is ignored, so there is always
    // a clock to read.
    if (clock)
        m_clock.reset(clock);
}

QList<OxFloatProperty*> OxStrinderLayer::varyingProperties(OxNode* node, int index) const
{
    QList<OxFloatProperty*> properties = OxStrinderNodes::gatherProperties(node);
    OxStrinderNodes::keepVaryingProperties(properties, m_poses, index);
    return properties;
}

// Opens the edits that endRecording closes. endRecording gathers the nodes and properties again,
// so the node and the poses must stay the same in between, or the pairs of beginEdit and
// finishEdit no longer match.
void OxStrinderLayer::beginRecording()
{
    // Frames filled just before stay one undo step of their own.
    if (m_undoHold) {
        // A timer left running would close the new step under the caption for filled frames.
        m_undoTimer->stop();
        endRecording(OxStrinderKeys::kFillFramesCaption);
    }
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    for (int i = 0; i < nodes.size(); ++i) {
        nodes.at(i)->beginEdit();
        for (OxFloatProperty* property : varyingProperties(nodes.at(i), i))
            property->beginEdit();
    }
    m_undoHold.reset(new OxUndoStackHold);
}

void OxStrinderLayer::endRecording(const QString& caption)
{
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    for (int i = 0; i < nodes.size(); ++i) {
        // The edits are finished while the hold is still open, so that what they record falls into
        // the captioned step.
        nodes.at(i)->finishEdit();
        for (OxFloatProperty* property : varyingProperties(nodes.at(i), i))
            property->finishEdit();
    }
    if (m_undoHold) {
        m_undoHold->accept(caption);
        // An empty hold is the sign that no step is open.
        m_undoHold.reset();
    }
}

void OxStrinderLayer::undoTimeout()
{
    endRecording(OxStrinderKeys::kFillFramesCaption);
}

namespace {
OxAudioClip* sceneAudio()
{
    // Gives null without a scene, without audio, or when the audio is not an OxAudioClip.
    return oxScene ? qobject_cast<OxAudioClip*>(oxScene->getAudio()) : nullptr;
}
} // namespace

void OxStrinderLayer::startDrag(float x, float y)
{
    const OxStrinderPaneLink* pane = getPane();
    // A second call during a drag is ignored, so the edits are not opened twice. In modes other
    // than edit and record the drag still blends, but timerUpdate does not move the time.
    if (!pane || pane->mode() == OxStrinderPaneLink::EditMode || !m_node || m_poses.size() < 2 || m_dragging)
        return;
    m_dragging = true;
    // The first timeout can come only after control returns to the event loop, when the set-up
    // below is complete.
    m_recordTimer->start();
    m_clock->start();
    // m_recordTime runs on in single ticks, while m_writeTime stays on frames; both start at the
    // scene time.
    m_recordTime = m_writeTime = oxScene->getTime();
    beginRecording();
    if (OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr)
        viewports->startManipulation();
    m_controlPoint->setPosition(x, y);
    OxAudioClip* audio = sceneAudio();
    if (pane->playAudio() && audio) {
        // The audio position is the scene time plus the offset of the start frame: time 800, step
        // 160 and start frame 5 give 1600. Past the end of the clip nothing is played.
        const int position = oxScene->getTime() + oxScene->getTimeStep() * oxScene->getAudioStartFrame();
        if (position < audio->getLength()) {
            audio->setCurrentPosition(position);
            audio->setRate(1.0);
            audio->play();
        }
    }
}

void OxStrinderLayer::endDrag()
{
    // Makes a second call harmless.
    if (!m_dragging)
        return;
    m_dragging = false;
    // Stopped before the step is closed, so that no tick writes keys outside it.
    m_recordTimer->stop();
    endRecording(OxStrinderKeys::kRecordCaption);
    if (OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr)
        viewports->endManipulation();
    if (OxAudioClip* audio = sceneAudio())
        audio->pause();
}

void OxStrinderLayer::timerUpdate()
{
    if (!oxScene)
        return;
    OxTimeRange play = oxScene->getPlayRange();
    OxTimeRange anim = oxScene->getAnimRange();
    // Turns milliseconds into scene ticks: 33 ms gives 158. The clock is read even when the method
    // then returns, so time spent outside the play range is not added later.
    const int dt = int(double(m_clock->restart()) * kTicksPerSecond / 1000.0);
    if (!play.contains(m_recordTime))
        return;
    const OxStrinderPaneLink* pane = getPane();
    const bool recording = pane && pane->mode() == OxStrinderPaneLink::RecordMode;
    if (recording) {
        // At least 1, because the next lines divide by it.
        const OxTime step = qMax(1, oxScene->getTimeStep());
        m_recordTime += dt;
        // Rounds down to a whole frame: with a step of 160, record time 500 gives 480.
        OxTime frame = (m_recordTime / step) * step;
        if (pane->extendFrames()) {
            if (m_recordTime > anim.end) {
                // Extends the range one frame past the current one: record time 5000 and step 160
                // give frame 4960 and a new end of 5120. The record time is inside again, so the
                // next tick carries on.
                anim.include(frame + step);
                oxScene->setAnimRange(anim);
            }
            if (m_recordTime > play.end) {
                play.include(frame + step);
                oxScene->setPlayRange(play);
            }
        } else if (!play.contains(m_recordTime)) {
            // Puts the record time just outside the range. The last frame is still written now,
            // and from the next tick on the range test above ends the recording.
            m_recordTime = play.end + 1;
            frame = play.end;
        }
        m_writeTime = frame;
    }
    // Must run before setTime, because applyBlend takes the scene time as the start of the keys to
    // replace. With the scene moved first, old keys on the frames passed over would remain.
    applyBlend();
    if (recording)
        oxScene->setTime(m_writeTime);
}

void OxStrinderLayer::layerTimeChanged(OxTime time)
{
    const OxTime step = oxScene ? oxScene->getTimeStep() : 0;
    // Only whole frames count: with a step of 160, time 480 goes on and 500 is ignored. Without a
    // scene the step is 0, which is caught before the division.
    if (step <= 0 || time % step != 0)
        return;
    m_controlPoint->valueAt(time);
    const OxStrinderPaneLink* pane = getPane();
    if (!pane || !pane->fillFrames())
        return;
    m_writeTime = time;
    const OxTimeRange keys = m_controlPoint->keyRange();
    // While a step is open each frame change restarts the 500 ms, so a run of frames played one
    // after another stays a single undo step.
    if (m_undoHold)
        m_undoTimer->start();
    // Fills only frames inside the recorded span that have no key. Equal ends mean there is no
    // stretch in which a frame could have been skipped. A filled frame gets a key from applyBlend
    // and is not filled again.
    if (keys.start != keys.end && keys.contains(time) && !m_controlPoint->findKey(time)) {
        // Opened by the first filled frame; those that follow join the same step until the timer
        // closes it.
        if (!m_undoHold) {
            beginRecording();
            m_undoTimer->start();
        }
        applyBlend();
    }
}

void OxStrinderLayer::clearAnimation(const OxTimeRange& range)
{
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(m_node);
    for (int i = 0; i < nodes.size(); ++i) {
        // Only what varies between the poses is cleared, the same choice applyBlend makes, so
        // animation on other nodes stays.
        if (transformVaries(i))
            nodes.at(i)->clearTransformData(range);
        if (propertiesVary(i))
            for (OxFloatProperty* property : varyingProperties(nodes.at(i), i))
                property->deleteKeys(range);
    }
    // The control point's keys have to go too, or layerTimeChanged would take the cleared frames
    // for written ones and not fill them.
    m_controlPoint->removeKeysIn(range);
}
