/*
 * Turns a left press and drag on a bone into steps of the rigid-body model, and edits the pins,
 * stiffness and mass in the nodes' pose data. A press picks the bone and prepares the model and a
 * timer; the first move opens the edit and the undo hold; every further move steps m_loop toward
 * the mouse and writes the pose back to the figure; the release closes what was opened.
 * m_manipulated, m_idle and m_running carry the drag's state between these handlers, so their
 * order of change matters. The model's bodies belong to one skeleton at a time and follow the
 * primary selection while the tool is active.
 */
#include "oxeasyposingtool.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "bonedynamicsfile.h"
#include "cposeeditor.h"
#include "movanaviewports.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingpane.h"
#include "oxmainwindow.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"
#include "oxviewport.h"

namespace {

using MovanaViewports::active3DViewport;
using MovanaViewports::viewportMgr;

// Set by the constructor and cleared by the destructor only if it still points to the tool being
// destroyed, so a tool created later keeps its place.
OxEasyPosingTool* g_current = nullptr;

// A pin changed here shows in the template posing pane's picture too.
void setPoseDataPinned(OxNode* node, OxEasyPoseData* data, bool pinned)
{
    data->setPinned(pinned);
    // Without a pose editor only the pose data changes.
    if (CPoseEditor* editor = CPoseEditor::current())
        editor->setPinState(node, pinned);
}

constexpr int RepeatIntervalMs = 10;
// Stored stiffness per unit of the tool's interface: applyStiffness(2) stores 50, and
// selectionStiffness() turns 50 back into 2.
constexpr float StiffnessUnit = 25.0f;

QVector3D toQt(const OxVec3& v)
{
    return QVector3D(v.x, v.y, v.z);
}

OxVec3 fromQt(const QVector3D& v)
{
    return OxVec3(v.x(), v.y(), v.z());
}

// Accepts null, so callers can pass the primary selection without testing it.
OxSkeleton* skeletonOf(OxNode* node)
{
    return node ? node->getSkeleton() : nullptr;
}

} // namespace

OxEasyPosingTool::OxEasyPosingTool() : OxTransformTool(QStringLiteral("Movana"))
{
    // A main window passed as parent owns the pane. Without an application object the parent is
    // null and the destructor has to delete the pane.
    m_pane = new OxEasyPosingPane(oxApp ? oxApp->getInterface() : nullptr, this);
    // Hidden until the Tool pane hosts it: shown with the main window, it
    // would lie over the menu bar.
    m_pane->hide();
    BoneDynamicsFile::createInstance();
    connectScene(true);
    g_current = this;
}

OxEasyPosingTool::~OxEasyPosingTool()
{
    // m_pane is a QPointer, so it is already null if the main window was destroyed first. A pane
    // that has a parent is left for that parent to delete.
    if (m_pane && !m_pane->parent())
        delete m_pane;
    m_model.releaseBodyParts(MovanaModel::ReleaseAll);
    BoneDynamicsFile::deleteInstance();
    if (g_current == this)
        g_current = nullptr;
}

OxEasyPosingTool* OxEasyPosingTool::current()
{
    return g_current;
}

// Runs at construction and again at each activation; Qt::UniqueConnection keeps a slot from being
// called twice for one signal.
void OxEasyPosingTool::connectScene(bool connectIt)
{
    if (!oxScene)
        return;
    if (!connectIt) {
        // The null signal and slot drop every connection from the scene to this tool, not just the
        // three made below.
        disconnect(oxScene, nullptr, this, nullptr);
        return;
    }
    connect(oxScene, &OxScene::primarySelectionChanged, this, &OxEasyPosingTool::updateSelection, Qt::UniqueConnection);
    connect(oxScene, &OxScene::sceneCleared, this, &OxEasyPosingTool::sceneCleared, Qt::UniqueConnection);
    // Removing any one skeleton is handled like clearing the scene: the bodies are dropped
    // whichever figure they were built for.
    connect(oxScene, &OxScene::skeletonRemoved, this, &OxEasyPosingTool::sceneCleared, Qt::UniqueConnection);
}

void OxEasyPosingTool::connectViewportMgr(QObject* viewportMgr)
{
    OxTransformTool::connectViewportMgr(viewportMgr);
    auto* manager = qobject_cast<OxViewportMgr*>(viewportMgr);
    if (!manager)
        return;
    connect(manager, &OxViewportMgr::activeToolSwitched, this, &OxEasyPosingTool::activeToolSwitched, Qt::UniqueConnection);
    connect(manager, &OxViewportMgr::quickDrawModeChanged, this, &OxEasyPosingTool::quickDrawModeChanged, Qt::UniqueConnection);
}

QWidget* OxEasyPosingTool::getOptionsWidget(QWidget*)
{
    return m_pane;
}

QWidget* OxEasyPosingTool::getPane() const
{
    return m_pane;
}

void OxEasyPosingTool::updatePane() const
{
    if (m_pane)
        m_pane->refresh();
}

bool OxEasyPosingTool::isActiveTool() const
{
    const OxViewportMgr* manager = viewportMgr();
    return manager && manager->getActiveTool() == this;
}

// Leaving the tool cuts the scene and quick-draw connections but keeps the one to
// activeToolSwitched, through which the tool learns that it is active again.
void OxEasyPosingTool::activeToolSwitched()
{
    OxViewportMgr* manager = viewportMgr();
    if (!manager)
        return;
    if (!isActiveTool()) {
        connectScene(false);
        disconnect(manager, &OxViewportMgr::quickDrawModeChanged, this, &OxEasyPosingTool::quickDrawModeChanged);
        return;
    }
    connectScene(true);
    connect(manager, &OxViewportMgr::quickDrawModeChanged, this, &OxEasyPosingTool::quickDrawModeChanged, Qt::UniqueConnection);
    if (Ox3DViewport* viewport = active3DViewport())
        viewport->setFocus(Qt::OtherFocusReason);
    // Selection changes were not received while the tool was inactive, so the current selection is
    // passed in by hand.
    updateSelection(oxScene->getPrimarySelection());
}

// Bodies are rebuilt only when the new bone belongs to another skeleton than the model's; going
// from one bone to another of the same figure just updates m_lastSelectedBone. Selecting something
// that is not a bone keeps the bodies and only refreshes the pane.
void OxEasyPosingTool::updateSelection(OxNode* node)
{
    if (!active3DViewport() || !isActiveTool())
        return;
    auto* bone = qobject_cast<OxBone*>(node);
    if (bone && bone != m_lastSelectedBone) {
        if (bone->getSkeleton() != m_model.skeleton())
            rebuildBodies(bone);
        m_lastSelectedBone = bone;
    }
    updatePane();
}

void OxEasyPosingTool::sceneCleared()
{
    m_model.rebuildBodies(nullptr);
    // Forgotten so that updateSelection() compares skeletons again, even if the same bone is
    // selected next.
    m_lastSelectedBone = nullptr;
}

void OxEasyPosingTool::quickDrawModeChanged(OxViewportMgr::QDMode mode)
{
    m_quickDrawMode = mode;
}

void OxEasyPosingTool::rebuildBodies(OxNode* skeletonOrBone)
{
    m_model.rebuildBodies(skeletonOrBone);
}

// A left press picks and starts the physics drag. A right press during a drag cancels it, and
// other presses only redraw.
bool OxEasyPosingTool::mousePress(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (m_manipulated && event->button() == Qt::RightButton) {
        cancelDrag();
        return false;
    }
    m_leftDrag = event->button() == Qt::LeftButton;
    if (!m_leftDrag) {
        redraw(viewport);
        return true;
    }
    // Stays true until the first move, so a plain click opens no edit and no undo hold.
    m_idle = true;
    int part = viewport->pickOnGizmo(event->pos());
    if (part == NoPart) {
        // Pressing again on the bone last picked keeps the selection as it is.
        const OxNode* highlight = oxScene->getHighlightNode();
        if (!highlight || highlight != m_model.lastPickedBone()) {
            OxPickTool::mousePress(viewport, event);
            m_model.setLastPickedBone(oxScene->getPrimarySelection());
        }
        // A press on the bone itself, away from the gizmo, drags as if the gizmo's central cube
        // had been hit.
        part = Centre;
    }
    setPickedPart(part);
    beginPhysicsDrag(viewport, event);
    redraw(viewport);
    return true;
}

// Returns false and leaves m_manipulated null when the selection is not a bone or has no body in
// the model; dragStep() then ignores the moves that follow.
bool OxEasyPosingTool::beginPhysicsDrag(Ox3DViewport* viewport, QMouseEvent* event)
{
    m_viewport = viewport;
    storeViewState(viewport);
    OxNode* selected = oxScene->getPrimarySelection();
    m_manipulated = qobject_cast<OxBone*>(selected);
    m_model.setLastPickedBone(selected);
    if (!m_manipulated || m_model.bodyIndexOf(m_manipulated) < 0) {
        m_manipulated = nullptr;
        return false;
    }
    m_running = true;
    m_model.prepareDrag(m_manipulated);

    // A default QMatrix3x3 is the identity, so the drag is set up along the world's axes whichever
    // gizmo is shown.
    setManipMatrix(QMatrix3x3());
    setDragPoint(toQt(m_loop.bonePoint()));
    m_pressPosition = event->pos();
    // Moves are measured from this point, so grabbing a bone off its drag point does not make it
    // jump. With the drag point at (0, 10, 0), a press hitting (1, 10, 0) and a move hitting (4,
    // 10, 0), the target is (3, 10, 0).
    m_pressHitPoint = getHitPoint(m_pressPosition);

    // With no repeat viewport the timer's ticks do nothing until a move leaves the bone behind the
    // mouse. Deleting first covers a timer left from an earlier press; deleting null does nothing.
    m_repeatViewport = nullptr;
    delete m_repeatTimer;
    m_repeatTimer = new QTimer(this);
    connect(m_repeatTimer, &QTimer::timeout, this, &OxEasyPosingTool::onTransTimer);
    m_synthetic = false;
    m_repeatTimer->start(RepeatIntervalMs);
    colourBodies(true);
    return true;
}

void OxEasyPosingTool::colourBodies(bool on) const
{
    for (int i = 0; i < m_model.bodyCount(); ++i) {
        const EpBodyData* record = m_model.body(i);
        OxBone* bone = record->node;
        if (!bone)
            continue;
        if (!on) {
            bone->clearManipOverColor();
            continue;
        }
        // The first match wins: a dragged bone that is also pinned shows green, and a pinned
        // active one shows red.
        const QColor colour = bone == m_manipulated ? QColor(Qt::green)
                              : record->pinned      ? QColor(Qt::red)
                              : record->active      ? QColor(Qt::blue)
                                                    : QColor(Qt::gray);
        // lighter(150) raises the brightness by half; colours already at full brightness turn
        // paler instead.
        bone->setManipOverColor(colour.lighter(150));
    }
}

void OxEasyPosingTool::mouseMove(Ox3DViewport* viewport, QMouseEvent* event)
{
    dragStep(viewport, event);
}

// Shared by real mouse moves and the timer's repeats. It does nothing after a cancelled drag,
// since m_manipulated is then null.
void OxEasyPosingTool::dragStep(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (!m_manipulated || !m_leftDrag || m_model.draggedBody() < 0)
        return;
    // First move since the press: the edit and the hold must be open before the pose is written
    // back, so that the drag can be cancelled or kept as one undo step.
    if (m_idle) {
        m_idle = false;
        if (OxViewportMgr* manager = viewportMgr(); m_autoManipulation && manager) {
            manager->startManipulation();
            // Counted so that mouseRelease() ends as many manipulations as were started.
            ++m_manipulations;
        }
        m_manipulated->beginEdit();
        if (m_hold)
            qWarning("Undo Stack hold already started in OxEasyPosingTool::mousePress()!");
        m_hold = std::make_unique<OxUndoStackHold>();
    }
    // A bone-axes gizmo pulls toward the same plain target as the others.
    const OxVec3 target = fromQt(getDragPoint() + (getHitPoint(event->pos()) - m_pressHitPoint));
    // The second argument is true for a real mouse move and false for a repeat from the timer.
    const bool far = m_loop.step(target, !m_synthetic);
    // Arms the timer while the bone lags behind, and disarms it once the bone has caught up.
    m_repeatViewport = far ? viewport : nullptr;
    m_lastMousePosition = event->pos();
    m_loop.writeBackPose(skeletonOf(oxScene->getPrimarySelection()), m_manipulated);
    oxScene->update();
    redraw(viewport);
}

// Repeats the last move at the last mouse position. It gives way to pending events, so waiting
// mouse moves go before a repeat.
void OxEasyPosingTool::onTransTimer()
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!m_repeatViewport || (dispatcher && const_cast<QAbstractEventDispatcher*>(dispatcher)->hasPendingEvents()))
        return;
    // The event carries no button, because dragStep() reads only its position and relies on
    // m_leftDrag for the button.
    QMouseEvent event(QEvent::MouseMove, m_lastMousePosition, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Copied because the move may set m_repeatViewport to null, and the viewport still needs its
    // last redraw.
    Ox3DViewport* viewport = m_repeatViewport;
    m_synthetic = true;
    mouseMove(viewport, &event);
    m_synthetic = false;
    redraw(m_repeatViewport ? m_repeatViewport.data() : viewport);
}

void OxEasyPosingTool::mouseRelease(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (OxViewportMgr* manager = viewportMgr(); m_autoManipulation && manager) {
        // A press without a move leaves the count at 0 and ends nothing.
        const int count = m_manipulations < 0 ? 1 : m_manipulations;
        for (int i = 0; i < count; ++i)
            manager->endManipulation();
        m_manipulations = 0;
    }
    endDrag();
}

// Runs at the release of any button. After cancelDrag() m_manipulated is null, so edit and hold
// are not touched again, but the timer and the bone colours are still cleared here because
// m_running is still true.
void OxEasyPosingTool::endDrag()
{
    m_leftDrag = false;
    m_viewport = nullptr;
    if (m_running) {
        delete m_repeatTimer;
        m_repeatTimer = nullptr;
        m_repeatViewport = nullptr;
        m_synthetic = false;
        if (m_manipulated) {
            // A press without a move began no edit.
            if (!m_idle)
                m_manipulated->finishEdit();
            // The hold is accepted after finishEdit(), so the bone's edit closes while the hold is
            // still open.
            if (m_hold)
                m_hold->accept(QStringLiteral("Movana"));
            m_hold.reset();
            setPickedPart(NoPart);
            m_manipulated = nullptr;
        }
        m_running = false;
        colourBodies(false);
    }
    m_idle = true;
}

// A right press while dragging: the pose goes back to the press.
void OxEasyPosingTool::cancelDrag()
{
    // Needs a non-null m_manipulated, which mousePress() checks before calling.
    m_manipulated->cancelEdit();
    if (m_hold)
        m_hold->cancel();
    m_hold.reset();
    setPickedPart(NoPart);
    // Makes later moves and timer ticks return early from dragStep(); m_running stays set until
    // the release, when endDrag() does the rest.
    m_manipulated = nullptr;
}

// A double click with nothing selected removes the pins of the whole scene.
bool OxEasyPosingTool::mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (oxScene->getPrimarySelection())
        OxPickTool::mouseDoubleClick(viewport, event);
    else
        clearAllPins(viewport);
    return false;
}

bool OxEasyPosingTool::keyPress(Ox3DViewport* viewport, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        toggleSelectedPins(viewport);
        return true;
    // Shift switches between no gizmo and the world one; a bone-axes gizmo stays, though the key
    // still counts as handled.
    case Qt::Key_Shift:
        if (m_gizmo != BoneGizmo)
            setGizmo(m_gizmo == NoGizmo ? WorldGizmo : NoGizmo);
        return true;
    default:
        return false;
    }
}

bool OxEasyPosingTool::keyRelease(Ox3DViewport*, QKeyEvent*)
{
    return false;
}

void OxEasyPosingTool::setGizmo(int gizmo)
{
    if (gizmo == m_gizmo)
        return;
    m_gizmo = gizmo;
    redraw(active3DViewport());
    emit drawnDataChanged();
    updatePane();
}

void OxEasyPosingTool::redraw(Ox3DViewport* viewport) const
{
    if (viewport)
        viewport->update();
}

// Calls `change` for the selected nodes that have pose data and skips the others, so the callbacks
// may use `data` without a null test.
template <class Change> void OxEasyPosingTool::forSelectedPoseData(Change change) const
{
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
        OxNode* node = it.next();
        if (OxEasyPoseData* data = OxEasyPoseData::of(node))
            change(node, data);
    }
}

void OxEasyPosingTool::toggleSelectedPins(Ox3DViewport* viewport)
{
    // Each bone flips on its own: with one pinned and one free bone selected, the two swap states.
    forSelectedPoseData([](OxNode* node, OxEasyPoseData* data) {
        if (qobject_cast<OxBone*>(node))
            setPoseDataPinned(node, data, !data->isPinned());
    });
    // The model's body records hold their own pinned flag, which has to be brought up to date
    // after the pose data changes.
    m_model.refreshPinnedFlags();
    redraw(viewport);
}

void OxEasyPosingTool::clearAllPins(Ox3DViewport* viewport)
{
    for (QListIterator<OxNode*> it = oxScene->nodeListIterator(); it.hasNext();) {
        OxNode* node = it.next();
        OxEasyPoseData* data = OxEasyPoseData::of(node);
        if (data && qobject_cast<OxBone*>(node))
            setPoseDataPinned(node, data, false);
    }
    m_model.refreshPinnedFlags();
    redraw(viewport);
}

// Writes the pose data directly and does not pass the change on to the pose editor, unlike the
// toggle and clear commands.
void OxEasyPosingTool::setBonePinned(OxNode* node, bool pinned)
{
    OxEasyPoseData* data = OxEasyPoseData::of(node);
    if (data && qobject_cast<OxBone*>(node))
        data->setPinned(pinned);
    m_model.refreshPinnedFlags();
    redraw(active3DViewport());
}

bool OxEasyPosingTool::isBonePinned(const OxNode* node) const
{
    const OxEasyPoseData* data = OxEasyPoseData::of(node);
    return data && qobject_cast<const OxBone*>(node) && data->isPinned();
}

// Ignoring 0 matters because selectionStiffness() returns 0 for a mixed selection: sending that
// value back must not overwrite the differing stiffnesses.
void OxEasyPosingTool::applyStiffness(float units)
{
    if (units > 0.0f)
        forSelectedPoseData([units](OxNode*, OxEasyPoseData* data) { data->setStiffness(StiffnessUnit * units); });
}

void OxEasyPosingTool::applyMass(float mass)
{
    if (mass > 0.0f)
        forSelectedPoseData([mass](OxNode*, OxEasyPoseData* data) { data->setMass(mass); });
}

void OxEasyPosingTool::resetSelectedStiffness()
{
    forSelectedPoseData([](OxNode* node, OxEasyPoseData* data) {
        // The table's values are already in stored units, so no factor of 25 is applied. A value
        // of 0 or below leaves the bone as it is.
        const float stiffness = BoneDynamicsFile::stiffnessForNode(node);
        if (stiffness > 0.0f)
            data->setStiffness(stiffness);
    });
}

void OxEasyPosingTool::resetFigureStiffness()
{
    // Several selected bones of one figure handle that figure several times, with the same result
    // each time.
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
        const OxSkeleton* skeleton = it.next()->getSkeleton();
        if (!skeleton)
            continue;
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (OxBone* bone : qAsConst(bones)) {
            const float stiffness = BoneDynamicsFile::stiffnessForNode(bone);
            if (OxEasyPoseData* data = OxEasyPoseData::of(bone); data && stiffness > 0.0f)
                data->setStiffness(stiffness);
        }
    }
}

// Compares each stiffness with the one before it, and `agree` never returns to true. Stored values
// 50 and 50 give 2; 50 and 75 give 0.
float OxEasyPosingTool::selectionStiffness() const
{
    bool found = false;
    bool agree = true;
    float stiffness = 0.0f;
    forSelectedPoseData([&](OxNode*, OxEasyPoseData* data) {
        if (found && data->getStiffness() != stiffness)
            agree = false;
        stiffness = data->getStiffness();
        found = true;
    });
    if (!found)
        return -1.0f;
    return agree ? stiffness / StiffnessUnit : 0.0f;
}
