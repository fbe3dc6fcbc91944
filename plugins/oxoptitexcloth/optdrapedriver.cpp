/*
 * Runs cloth drapes: drape() applies the settings, saves each garment's state, prepares the
 * engine's scene graph and hands over to one of four run methods, for a single frame or an
 * animation, with the garments together or in turn. Each run exports the collision bodies, steps a
 * simulation manager and lets the application handle events between steps. Those events can remove
 * nodes, so the run's lists are members that forgetNode() trims, and loops work on copies or check
 * membership again. Cancelling only sets a flag during the run; drape() restores the saved states
 * at the end.
 */
#include "optdrapedriver.h"

#include "cclothmodel.h"
#include "cclothsolver.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "csimulationmanager.h"
#include "optclothbodies.h"
#include "optclothengine.h"
#include "optclothnodedata.h"
#include "optdrapesettings.h"
#include "optiscene.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtime.h"
#include "oxviewportmgr.h"

#include <QCoreApplication>
#include <QHash>
#include <cfenv>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Step given to the body export in single-frame drapes, where the scene time stands still and
// yields none; animated runs compute theirs from the scene's time step.
constexpr float kFrameTimeStep = 0.01f;

// Null both for a node without cloth data and for data without a model, so callers test one
// pointer for either case.
CClothModel* modelOf(const OxNode* node)
{
    const OptClothNodeData* data = OptClothNodeData::find(node);
    return data ? data->getClothModel() : nullptr;
}

// The engine may unmask floating-point exceptions while it steps: the
// thread's environment is kept over a run and given back, all exceptions
// masked when it could not be kept or given back.
class FloatingPointGuard {
public:
    FloatingPointGuard() : m_saved(std::fegetenv(&m_environment) == 0) {}
    ~FloatingPointGuard()
    {
        // The test short-circuits, so an environment that was never filled in is not handed to
        // fesetenv.
        if (!m_saved || std::fesetenv(&m_environment) != 0)
            std::fesetenv(FE_DFL_ENV);
    }
    // A copy would put the environment back a second time, at the end of its own scope.
    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

private:
    std::fenv_t m_environment;
    bool m_saved;
};

// A single-frame drape steps each garment by its own Time Step setting, never
// by the sub-frame step an earlier animated drape left on the model.
void beginSingleFrameDrape(OptClothNodeData& data)
{
    data.beginDrape();
    if (CClothModel* model = data.getClothModel())
        model->SetTimeStep(model->Params().TimeStep);
}

// Tied to scope so that the early returns in drape() clear the cursor as well.
class BusyCursor {
public:
    BusyCursor() { oxApp->setBusyCursor(); }
    ~BusyCursor() { oxApp->clearBusyCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

OptDrapeDriver::OptDrapeDriver(OptDrapeSettings* settings)
    : m_settings(settings), m_viewports(oxApp ? oxApp->getViewportMgr() : nullptr),
      m_mainWindow(oxApp ? oxApp->getInterface() : nullptr)
{
    // Events handled in the middle of a run can delete a node; this connection takes it out of the
    // run's lists before a later step uses it.
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OptDrapeDriver::forgetNode);
}

OptDrapeDriver::~OptDrapeDriver() = default;

QString OptDrapeDriver::simulationErrorText()
{
    return tr("There was an error during simulation. This could be caused by setting\ncloth parameters to values that are too "
              "extreme.\nTry adjusting settings and draping again.");
}

// Reports the first garment whose solver names a body it is stuck in. When none does, the general
// error text is used.
QString OptDrapeDriver::insideBodyText() const
{
    for (OxNode* node : m_garments) {
        CClothModel* model = modelOf(node);
        if (!model || model->Solver().StuckInside().empty())
            continue;
        // Bodies are exported as the node's label (figure and bone for a bone),
        // then the object, the shape and a number.
        QStringList parts = QString::fromStdString(model->Solver().StuckInside()).split(QStringLiteral("__"));
        // The last three parts are object, shape and number. "Figure__Bone__Obj__Shape__2" has
        // five parts, so two stay and the message reads "Figure Bone". A name with three parts or
        // fewer is shown whole.
        if (parts.size() > 3)
            parts = parts.mid(0, parts.size() - 3);
        return tr("The garment \"%1\" starts inside the body \"%2\" and could not be moved out of it.\nMove the garment "
                  "out of the body and drape again.")
            .arg(node->getLabel(), parts.join(QLatin1Char(' ')));
    }
    return simulationErrorText();
}

void OptDrapeDriver::forgetNode(OxNode* node)
{
    m_garments.removeAll(node);
    m_collision.removeAll(node);
    m_order.removeAll(node);
}

// Returns a copy, so forgetNode() can shrink the member while a caller loops. The copy itself is
// not trimmed: code that handles events while holding one must check m_garments before using a
// node.
QList<OxNode*> OptDrapeDriver::garments() const
{
    return m_garments;
}

bool OptDrapeDriver::drape(int iterations, const QList<OxNode*>& garments, int drapeMode, bool sequential)
{
    // Events pumped during a run can lead back here. The test comes before anything is changed, so
    // the run under way keeps its settings, lists and flags.
    if (m_running) {
        oxApp->log(tr("A drape is already running; the new one was not started."));
        return false;
    }
    const BusyCursor busy;
    const FloatingPointGuard floatingPoint;
    if (m_settings) {
        m_settings->applyGlobalSettings(garments);
        m_settings->applyGravity(garments);
        // At least 1, because the animated runs divide by this count.
        m_subFrames = qMax(1u, m_settings->getSubFrames());
    } else {
        m_subFrames = 1;
    }
    if (garments.isEmpty() || !oxScene)
        return false;
    oxApp->log(QStringLiteral("Begin Sim"));
    m_running = true;
    m_failed = false;
    m_cancelled = false;
    m_garments = garments;
    // Taken before prepareGraph() and the run methods touch the garments, so a cancel can go back
    // to the state from before the drape.
    std::vector<std::pair<OxNode*, OptClothNodeData::DrapeState>> before;
    for (OxNode* node : garments)
        if (const OptClothNodeData* data = OptClothNodeData::find(node))
            before.emplace_back(node, data->saveDrapeState());
    prepareGraph(drapeMode);
    // Covers every cloth model in the scene, which also clears the collide flags that an earlier
    // sequential animation left on.
    setClothCollision(false);
    collectCollisionNodes(m_garments, m_collision);
    // Collision nodes can be cloth themselves; those with a model get their geometry prepared and
    // are made active before the run. The second find() needs no test, as modelOf() has just gone
    // through the same data.
    for (OxNode* node : QList<OxNode*>(m_collision))
        if (CClothModel* model = modelOf(node)) {
            OptClothNodeData::find(node)->prepareDrapeGeometry(true);
            model->Refresh(1, true);
            model->SetActive(true);
        }
    bool result = true;
    // A mode that is neither of the two simulates nothing and still returns true.
    if (drapeMode == SingleFrame)
        result = sequential ? drapeFrameSequential(iterations) : drapeFrame(iterations);
    else if (drapeMode == Animated)
        result = sequential ? drapeAnimationSequential() : drapeAnimation();
    // Done for completed, failed and cancelled runs alike, and before the restore below, so that
    // the restored state is the one that stays.
    for (OxNode* node : QList<OxNode*>(m_garments))
        if (OptClothNodeData* data = OptClothNodeData::find(node))
            data->finishDrape();
    if (m_cancelled) {
        // The saved pointer may belong to a node removed during the run. It is only compared with
        // the list until contains() confirms it, and is not dereferenced before that.
        for (const auto& [node, state] : before)
            if (OptClothNodeData* data = m_garments.contains(node) ? OptClothNodeData::find(node) : nullptr)
                data->restoreDrapeState(state);
        oxApp->statusLine(tr("Drape cancelled"));
    }
    m_garments.clear();
    m_collision.clear();
    m_order.clear();
    m_running = false;
    return result;
}

// Brings the engine's graph to a known start before any body is exported. Motion states are reset
// for a single frame only; an animated run keeps them.
void OptDrapeDriver::prepareGraph(int drapeMode)
{
    findOrCreateOptiScene();
    CSceneGraph3d& graph = clothSceneGraph();
    graph.UpdateAllMeshes();
    graph.ResetCollisionBounds();
    graph.ClearSimulateFlags();
    if (drapeMode == SingleFrame)
        graph.ResetMotionStates();
    graph.RemoveNonModelShapes();
}

// Joins the garments' collision nodes in the order first met, each node once, so that a body
// shared by two garments is exported once per pass.
bool OptDrapeDriver::collectCollisionNodes(const QList<OxNode*>& garments, QList<OxNode*>& out) const
{
    out.clear();
    for (const OxNode* garment : garments) {
        const OptClothNodeData* data = OptClothNodeData::find(garment);
        if (!data)
            continue;
        QList<OxNode*> nodes;
        data->getCollisionNodes(nodes, false);
        for (OxNode* node : qAsConst(nodes))
            if (!out.contains(node))
                out.append(node);
    }
    return !out.isEmpty();
}

// The layer order comes first, then garments it does not mention. For garments A, B, C and layers
// C, X, A the list starts as C, A; that is one short, so the user is warned and B is appended,
// giving C, A, B. The sequential runs go from the end of the list, so B drapes first.
void OptDrapeDriver::resolveDrapeOrder(const QList<OxNode*>& garments, QList<OxNode*>& out) const
{
    out.clear();
    QList<OxNode*> layers;
    if (m_settings)
        m_settings->getLayerOrder(layers);
    for (OxNode* node : qAsConst(layers))
        if (garments.contains(node) && !out.contains(node))
            out.append(node);
    // With no settings the layer list is empty, so any garments passed in lead to the warning and
    // keep their given order.
    if (out.size() == garments.size())
        return;
    OxMessageBox::warning(m_mainWindow, tr("Cloth Simulation Error"),
                          tr("The drape order could not be fully determined for Sequential Draping.\nThe drape results may "
                             "be inconsistent."));
    for (OxNode* node : garments)
        if (!out.contains(node))
            out.append(node);
}

// The time must be set first: the geometry is then requested for the new time. Its result is
// dropped, as the call is made only to have the node evaluated before its body is exported.
void OptDrapeDriver::setTimeAndUpdate(int time, const QList<OxNode*>& nodes)
{
    oxScene->setTime(time);
    for (OxNode* node : nodes) {
        if (OxObject* object = node->getObject())
            object->getCachedGeom(*node);
        if (m_settings)
            m_settings->applyWind(node);
    }
}

void OptDrapeDriver::setClothCollision(bool on)
{
    if (!oxScene)
        return;
    for (QListIterator<OxNode*> it = oxScene->nodeListIterator(); it.hasNext();)
        if (CClothModel* model = modelOf(it.next()))
            model->SetCollide(on);
}

// Counts the locks this driver took, so unlockRedraws() cannot release one held by other code.
// Without a viewport manager both calls do nothing.
void OptDrapeDriver::lockRedraws()
{
    if (m_viewports) {
        m_viewports->lockRedraws();
        ++m_locks;
    }
}

void OptDrapeDriver::unlockRedraws()
{
    if (m_viewports && m_locks > 0) {
        m_viewports->unlockRedraws();
        --m_locks;
    }
}

// Expects the caller to hold one lock. It is released so that the views can repaint while events
// run for up to 10 ms, then taken again. User input is handled here too, so nodes may be gone and
// a cancel may be pending afterwards.
void OptDrapeDriver::pumpEvents()
{
    unlockRedraws();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    lockRedraws();
}

// A solver failure shows its message, sets m_failed and leaves the loop, but still returns true;
// only a cancel returns false.
bool OptDrapeDriver::iterate(CSimulationManager& manager, int iterations, const QList<OxNode*>& shown)
{
    for (int i = 0; i < iterations; ++i) {
        const int status = manager.Step(-1.0);
        if (status == CSimulationManager::StatusFailed || status == CSimulationManager::StatusNotRunning) {
            m_failed = true;
            OxMessageBox::critical(m_mainWindow, tr("Cloth Simulation Error"), simulationErrorText());
            break;
        }
        if (status == CSimulationManager::StatusInsideBody) {
            m_failed = true;
            OxMessageBox::critical(m_mainWindow, tr("Cloth Simulation Error"), insideBodyText());
            break;
        }
        // `shown` is the caller's copy and the previous pass handled events, so each node is
        // looked up in m_garments before it is used.
        for (OxNode* node : shown)
            if (OptClothNodeData* data = m_garments.contains(node) ? OptClothNodeData::find(node) : nullptr)
                data->endDrape();
        pumpEvents();
        oxApp->stepProgress(1);
        // Checked after the step and its events, so an iteration is completed before a cancel
        // takes effect.
        if (oxApp->progressIsCancelled()) {
            m_cancelled = true;
            return false;
        }
    }
    return true;
}

bool OptDrapeDriver::drapeFrame(int iterations)
{
    CSceneGraph3d& graph = clothSceneGraph();
    for (OxNode* node : garments())
        if (OptClothNodeData* data = OptClothNodeData::find(node))
            beginSingleFrameDrape(*data);
    CSimulationManager manager(&graph, 1);
    manager.Start(true);
    // The scene time does not change between these two exports, so both describe the same pose.
    // Animated runs move the time on between them, which gives the bodies motion.
    exportCollisionBodies(m_collision, false, false, kFrameTimeStep, true);
    exportCollisionBodies(m_collision, false, true, kFrameTimeStep, false);
    oxApp->startProgress(tr("Simulating Cloth"), iterations, true, true);
    oxApp->setProgress(0);
    lockRedraws();
    iterate(manager, iterations, garments());
    manager.Stop(false);
    unlockRedraws();
    oxApp->finishProgress();
    return true;
}

bool OptDrapeDriver::drapeFrameSequential(int iterations)
{
    CSceneGraph3d& graph = clothSceneGraph();
    resolveDrapeOrder(m_garments, m_order);
    // A copy keeps the indexes steady: forgetNode() shortens m_order when a node is removed, which
    // would shift the garments still to come.
    const QList<OxNode*> order = m_order;
    oxApp->startProgress(tr("Simulating Cloth"), order.size() * iterations, true, true);
    oxApp->setProgress(0);
    // Goes from the last entry to the first; a garment removed in the meantime fails the
    // membership test and is skipped.
    for (int index = order.size() - 1; index >= 0; --index) {
        OxNode* garment = order.at(index);
        OptClothNodeData* data = m_garments.contains(garment) ? OptClothNodeData::find(garment) : nullptr;
        if (!data)
            continue;
        oxApp->statusLine(tr("Simulating \"%1\"").arg(garment->getLabel()));
        QList<OxNode*> own;
        data->getCollisionNodes(own, false);
        // Garments at lower indexes have not draped yet, so this one must not collide with them.
        // With order A, B, C, B at index 1 drops A but keeps C, which is already in place.
        for (int before = 0; before < index; ++before)
            own.removeAll(order.at(before));
        // Clears the flag left by the garment before, so that it is not simulated again in this
        // turn.
        graph.ClearSimulateFlags();
        beginSingleFrameDrape(*data);
        CSimulationManager manager(&graph, 1);
        manager.Start(true);
        exportCollisionBodies(own, false, false, kFrameTimeStep, true);
        exportCollisionBodies(own, false, true, kFrameTimeStep, false);
        lockRedraws();
        const bool carryOn = iterate(manager, iterations, {garment});
        manager.Stop(false);
        unlockRedraws();
        if (!carryOn)
            break;
    }
    oxApp->finishProgress();
    return true;
}

// m_animating is set before the time is, so it already holds while the scene updates. A step that
// is not positive clears it again, because finishAnimation() is not reached then.
bool OptDrapeDriver::startAnimation(AnimationSpan& span)
{
    m_animating = true;
    span.start = oxScene->getTime();
    span.end = oxScene->getPlayRange().end;
    oxScene->setTime(span.start);
    span.step = oxScene->getTimeStep();
    if (span.step <= 0)
        m_animating = false;
    return span.step > 0;
}

bool OptDrapeDriver::drapeAnimation()
{
    CSceneGraph3d& graph = clothSceneGraph();
    AnimationSpan span;
    if (!startAnimation(span))
        return false;
    const int t0 = span.start, end = span.end, step = span.step;
    lockRedraws();
    // One progress step per sub-frame: a span of 800 ticks with a step of 160 and 2 sub-frames
    // gives 5 * 2 = 10.
    oxApp->startProgress(tr("Simulating Cloth"), int(float(end - t0) / float(step)) * int(m_subFrames), true, true);
    oxApp->setProgress(0);
    int frame = oxScene->getFrame();
    // Seconds per sub-frame: a scene step of 1/30 s with 3 sub-frames gives 1/90 s, about 0.011.
    const float dt = float(step) / float(m_subFrames * OX_TICKS_PER_SECOND);
    for (OxNode* node : garments())
        if (OptClothNodeData* data = OptClothNodeData::find(node)) {
            data->beginDrape();
            startAnimatedGarment(*data, frame, dt);
        }
    CSimulationManager manager(&graph, 1);
    manager.Start(true);
    // Exports the bodies at the start time, before the first sub-frame moves them.
    exportCollisionBodies(m_collision, false, false, dt, true);
    int t = t0;
    bool stepping = true;
    while (t < end && stepping && !oxApp->progressIsCancelled()) {
        oxApp->statusLine(tr("Simulating Cloth: frame %1").arg(frame));
        for (unsigned int j = 1; j <= m_subFrames && stepping && !oxApp->progressIsCancelled(); ++j) {
            // Multiplying before dividing makes the last sub-frame land exactly on the next frame.
            // With t = 320, a step of 160 and 3 sub-frames the times are 373, 426 and 480.
            setTimeAndUpdate(t + int(j) * step / int(m_subFrames), m_collision);
            exportCollisionBodies(m_collision, false, true, dt, false);
            bool failed = false;
            int counter = 0;
            stepping = manager.StepAnimated(dt, &failed, &counter, frame, int(j), int(m_subFrames), false);
            // The pose just simulated becomes the starting pose of the next sub-frame, so this
            // follows the step and precedes the next time change.
            exportCollisionBodies(m_collision, false, false, dt, true);
            oxApp->stepProgress(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        // Leaves before storing, so a frame whose sub-frames were not all run is not kept as a
        // finished one.
        if (!stepping || oxApp->progressIsCancelled())
            break;
        // The last sub-frame has moved the scene to t + step, so this is the number of the frame
        // just reached.
        frame = oxScene->getFrame();
        storeAnimatedFrame(frame);
        pumpEvents();
        t += step;
    }
    return finishAnimation(t0);
}

// Keeps the starting positions under the starting frame, then replaces the model's own time step
// with the sub-frame step.
void OptDrapeDriver::startAnimatedGarment(OptClothNodeData& data, int frame, float dt)
{
    data.setAnimating(true);
    if (CClothModel* model = data.getClothModel()) {
        model->StoreFrame(frame, true);
        model->SetTimeStep(dt);
    }
}

// endDrape() comes before StoreFrame(), so the garment is brought up to date before its positions
// are stored.
void OptDrapeDriver::storeAnimatedFrame(int frame)
{
    for (OxNode* node : garments())
        if (OptClothNodeData* data = OptClothNodeData::find(node)) {
            data->endDrape();
            if (CClothModel* model = data->getClothModel())
                model->StoreFrame(frame, true);
        }
    // The views follow the run frame by frame; without a window nobody looks.
    if (m_mainWindow)
        oxScene->update();
}

// Reads the cancel state before finishProgress() ends the progress it belongs to. The result is
// true for a cancel as well; drape() acts on m_cancelled.
bool OptDrapeDriver::finishAnimation(int start)
{
    m_cancelled = oxApp->progressIsCancelled();
    // Still animating, the garments do not show the frames the run cached at the time put back.
    if (m_cancelled)
        oxScene->setTime(start);
    for (OxNode* node : garments())
        if (OptClothNodeData* data = OptClothNodeData::find(node))
            data->setAnimating(false);
    unlockRedraws();
    oxApp->finishProgress();
    m_animating = false;
    return true;
}

bool OptDrapeDriver::drapeAnimationSequential()
{
    CSceneGraph3d& graph = clothSceneGraph();
    AnimationSpan span;
    if (!startAnimation(span))
        return false;
    const int t0 = span.start, end = span.end, step = span.step;
    // Each garment's own manager, limited to its model.
    QHash<OxNode*, std::shared_ptr<CSimulationManager>> managers;
    managers.reserve(17);
    lockRedraws();
    oxApp->startProgress(tr("Simulating Cloth"), m_garments.size() * int(float(end - t0) / float(step)) * int(m_subFrames), true,
                         true);
    oxApp->setProgress(0);
    int frame = oxScene->getFrame();
    // First of two cache slots placed well beyond the real frames: a range ending at 4800 with a
    // step of 160 gives 30 + 1000 = 1030, so slots 1030 and 1031 are used.
    const int scratch = oxScene->getAnimRange().end / step + 1000;
    const float dt = float(step) / float(m_subFrames * OX_TICKS_PER_SECOND);
    // beginDrape() is left out here; each garment gets it on its first turn, just before its
    // manager starts.
    for (OxNode* node : garments())
        if (OptClothNodeData* data = OptClothNodeData::find(node))
            startAnimatedGarment(*data, frame, dt);
    resolveDrapeOrder(m_garments, m_order);
    exportCollisionBodies(m_collision, false, false, dt, true);
    int t = t0;
    bool ok = true;
    while (t < end && ok && !oxApp->progressIsCancelled()) {
        oxApp->statusLine(tr("Simulating Cloth: frame %1").arg(frame));
        for (unsigned int j = 1; j <= m_subFrames && ok && !oxApp->progressIsCancelled(); ++j) {
            setTimeAndUpdate(t + int(j) * step / int(m_subFrames), m_collision);
            exportCollisionBodies(m_collision, false, true, dt, false);
            for (int i = m_order.size() - 1; i >= 0 && ok && !oxApp->progressIsCancelled(); --i) {
                OxNode* garment = m_order.value(i);
                OptClothNodeData* data = OptClothNodeData::find(garment);
                CClothModel* model = data ? data->getClothModel() : nullptr;
                if (!model)
                    continue;
                // Only this garment and those that had their turn before it collide. With three
                // garments and i = 1, index 0 is off while 1 and 2 are on.
                for (int k = 0; k < m_order.size(); ++k)
                    if (CClothModel* other = modelOf(m_order.at(k)))
                        other->SetCollide(k >= i);
                // Runs after the collide flags have changed, so the bounds are rebuilt for this
                // garment's turn. The simulate flags are cleared for all garments, which is why a
                // garment with a manager needs SetSimulate(true) below.
                graph.UpdateAllMeshes();
                graph.ResetCollisionBounds();
                graph.ClearSimulateFlags();
                // A garment's first lookup inserts a null pointer, which marks its first turn. The
                // reference stays valid because nothing else is inserted before the next turn.
                std::shared_ptr<CSimulationManager>& manager = managers[garment];
                if (!manager) {
                    data->beginDrape();
                    manager = std::make_shared<CSimulationManager>(&graph, 1, model);
                    manager->Start(true);
                } else {
                    model->SetSimulate(true);
                }
                // The first slot holds the positions before the step and the second those after
                // it. The garment then goes back to the first, so the others are simulated against
                // where it stood at the start of the sub-frame.
                model->StoreFrame(scratch, true);
                bool failed = false;
                int counter = 0;
                ok = manager->StepAnimated(dt, &failed, &counter, frame, int(j), int(m_subFrames), false);
                model->StoreFrame(scratch + 1, true);
                model->GoToFrame(scratch, true, true);
                oxApp->stepProgress(1);
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            }
            // Once the turns are over, the garments move to their stepped positions together. This
            // precedes the test of `ok`, so it also happens when a step has ended the run.
            for (int i = m_order.size() - 1; i >= 0; --i)
                if (CClothModel* model = modelOf(m_order.at(i)))
                    model->GoToFrame(scratch + 1, true, true);
            if (!ok)
                break;
            exportCollisionBodies(m_collision, false, false, dt, true);
        }
        if (!ok || oxApp->progressIsCancelled())
            break;
        frame = oxScene->getFrame();
        storeAnimatedFrame(frame);
        pumpEvents();
        t += step;
    }
    // The scratch slots would widen the cached range past the real frames.
    for (OxNode* node : garments())
        if (CClothModel* model = modelOf(node)) {
            model->Cache().Remove(scratch);
            model->Cache().Remove(scratch + 1);
        }
    return finishAnimation(t0);
}
