/*
 * Holds the state the viewports share: layout, active viewport, view tools, redraw lock and
 * manipulation count. Signals from the scene, its nodes, the undo stack and the tools lead to
 * updateViewports, which asks every 3-D view for a redraw. createViewportArea builds the four
 * viewports on its first call; until then the loops over them do nothing, while tools and view
 * cameras already work. Only a tool taken in by addTool can become active.
 */
#include "oxviewportmgr.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxregisteredinstances.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxundostack.h"
#include "oxviewport.h"
#include "oxviewtool.h"

#include <QGLContext>
#include <QGridLayout>
#include <QPointer>
#include <QSet>

namespace {
// One camera per viewport in grid order: perspective top left, front top right, left bottom left
// and top bottom right.
const OxViewCamera::Type kViewportCameras[] = {OxViewCamera::Perspective, OxViewCamera::Front, OxViewCamera::Left,
                                               OxViewCamera::Top};
const char kDefaultTool[] = "OxPickTool";
// Indexed by view type in getViewCamera, so the order must follow OxCamera's types from Front to
// Bottom.
const char* const kViewCameraNames[] = {"Front Camera", "Back Camera", "Left Camera",
                                        "Right Camera", "Top Camera",  "Bottom Camera"};
} // namespace

struct OxViewportMgr::Private {
    std::unique_ptr<OxSceneDrawer> drawer = std::make_unique<OxSceneDrawer>();
    QWidget* area = nullptr;
    QList<OxViewport*> viewports;
    // Becomes null by itself if the viewport is deleted, as the area and its children belong to
    // the caller.
    QPointer<OxViewport> activeViewport;
    Layout layout = SingleView;
    QList<OxViewTool*> tools;
    OxViewTool* activeTool = nullptr;
    int redrawLocks = 0;
    QSet<Ox3DViewport*> pendingRedraws;
    int manipulations = 0;
    QDMode quickDrawMode = QDNever;
    OxCamera* viewCameras[OxCamera::Bottom + 1] = {};
};

OxViewportMgr::OxViewportMgr(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    // Scripts get the tools findTool answers as objects.
    qRegisterMetaType<OxViewTool*>();
    watchScene();
}

void OxViewportMgr::watchScene()
{
    if (oxUndoStack)
        connect(oxUndoStack, &OxUndoStack::stackChanged, this, &OxViewportMgr::updateViewports);
    if (!oxScene)
        return;
    // A braced list in a for loop needs one common type, so only signals with the same signature
    // can share it.
    for (auto signal : {&OxScene::sceneUpdated, &OxScene::nodeListChanged, &OxScene::nodeSelectionListChanged,
                        &OxScene::sceneLoaded, &OxScene::sceneCleared})
        connect(oxScene, signal, this, &OxViewportMgr::updateViewports);
    connect(oxScene, &OxScene::primarySelectionChanged, this, &OxViewportMgr::updateViewports);
    connect(oxScene, &OxScene::timeChanged, this, &OxViewportMgr::updateViewports);
    connect(oxScene, &OxScene::nodeAdded, this, &OxViewportMgr::watchNode);
    for (OxNode* node : oxScene->getNodeList())
        watchNode(node);
}

void OxViewportMgr::watchNode(OxNode* node)
{
    // UniqueConnection keeps a node that is added to the scene again from triggering each redraw
    // twice.
    connect(node, &OxNode::transformChanged, this, &OxViewportMgr::updateViewports, Qt::UniqueConnection);
    connect(node, &OxNode::visibilityChanged, this, &OxViewportMgr::updateViewports, Qt::UniqueConnection);
}

OxViewportMgr::~OxViewportMgr()
{
    // The active tool is deactivated while it and the manager's data still exist; then all tools
    // are deleted, as addTool took them over.
    if (d->activeTool)
        d->activeTool->deactivate();
    qDeleteAll(d->tools);
}

QWidget* OxViewportMgr::createViewportArea(QWidget* parent)
{
    // A second call returns the same area and ignores its parent argument.
    if (d->area)
        return d->area;
    d->area = new QWidget(parent);
    d->area->setObjectName(QStringLiteral("ViewportArea"));
    auto* grid = new QGridLayout(d->area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    int index = 0;
    for (OxViewCamera::Type type : kViewportCameras) {
        auto* viewport = new OxViewport(this, QStringLiteral("Viewport%1").arg(index), d->area);
        viewport->get3DViewport()->setCamera(OxViewCamera::forType(type));
        grid->addWidget(viewport, index / 2, index % 2);
        d->viewports << viewport;
        ++index;
    }
    // Must precede arrangeViewports: in SingleView only the active viewport is shown, so without
    // one all four would be hidden.
    d->activeViewport = d->viewports.first();
    keepMainViewCamera(d->viewports.first()->get3DViewport());
    arrangeViewports();
    return d->area;
}

// The scene keeps the camera the main view looks through, and the main view
// looks through the camera a loaded scene kept.
void OxViewportMgr::keepMainViewCamera(Ox3DViewport* view)
{
    if (!oxScene)
        return;
    connect(view, &Ox3DViewport::cameraChanged, this, [view] {
        OxCamera* camera = view->getBoundCamera();
        // Null, or a camera that is not a node of the scene, is recorded as no view camera.
        oxScene->setViewCamera(oxScene->getNodeList().contains(camera) ? camera : nullptr);
    });
    connect(oxScene, &OxScene::sceneLoaded, view, [view] {
        if (OxCamera* camera = oxScene->getViewCamera())
            view->setCamera(camera);
    });
}

OxViewport* OxViewportMgr::getViewport(int index) const
{
    return d->viewports.value(index);
}

OxViewport* OxViewportMgr::getActiveViewport() const
{
    return d->activeViewport;
}

Ox3DViewport* OxViewportMgr::getCurrent3DViewport() const
{
    const QGLContext* current = QGLContext::currentContext();
    for (OxViewport* viewport : qAsConst(d->viewports))
        if (current && viewport->get3DViewport()->context() == current)
            return viewport->get3DViewport();
    return nullptr;
}

void OxViewportMgr::setActiveViewport(Ox3DViewport* viewport)
{
    for (OxViewport* candidate : qAsConst(d->viewports)) {
        if (candidate->get3DViewport() != viewport || candidate == d->activeViewport)
            continue;
        d->activeViewport = candidate;
        emit activeViewportChanged(candidate);
        return;
    }
}

void OxViewportMgr::setLayout(Layout layout)
{
    // Storing the layout first lets a call made before the viewports exist take effect when
    // createViewportArea arranges them.
    d->layout = layout;
    arrangeViewports();
}

void OxViewportMgr::arrangeViewports()
{
    for (OxViewport* viewport : qAsConst(d->viewports))
        viewport->setVisible(d->layout == FourViews || viewport == d->activeViewport);
}

OxCamera* OxViewportMgr::getViewCamera(int type)
{
    // The range check protects both the camera slots and the name table. Each camera is made on
    // first request and kept, so later calls give the same pointer, which getViewCameraType
    // compares.
    if (type < OxCamera::Front || type > OxCamera::Bottom)
        return nullptr;
    OxCamera*& camera = d->viewCameras[type];
    if (!camera) {
        camera = new OxCamera(QLatin1String(kViewCameraNames[type]), OxCamera::Orthographic);
        camera->setParent(this);
    }
    return camera;
}

int OxViewportMgr::getViewCameraType(const OxCamera* camera) const
{
    // Testing camera in the loop condition makes null answer -1; otherwise it would match the
    // first slot whose camera is not made yet.
    for (int type = OxCamera::Front; camera && type <= OxCamera::Bottom; ++type)
        if (d->viewCameras[type] == camera)
            return type;
    return -1;
}

QList<OxViewTool*> OxViewportMgr::createTools()
{
    const QList<OxViewTool*> created = oxCreateRegisteredInstances<OxViewTool>(
        "tool", [this](const QString& className) { return findTool(className) != nullptr; },
        [this](OxViewTool* tool) { addTool(tool); });
    if (!d->activeTool)
        setActiveTool(QLatin1String(kDefaultTool));
    return created;
}

void OxViewportMgr::addTool(OxViewTool* tool)
{
    if (!tool || d->tools.contains(tool))
        return;
    // The destructor deletes the tools itself, so a parent that also deleted the tool would free
    // it twice.
    tool->setParent(nullptr);
    d->tools << tool;
    tool->connectViewportMgr(this);
    connect(tool, &OxViewTool::drawnDataChanged, this, &OxViewportMgr::updateViewports);
}

OxViewTool* OxViewportMgr::findTool(const QString& className) const
{
    for (OxViewTool* tool : d->tools)
        if (QLatin1String(tool->metaObject()->className()) == className)
            return tool;
    return nullptr;
}

void OxViewportMgr::setActiveTool(OxViewTool* tool)
{
    // A tool that was not added is ignored; null is accepted and leaves no tool active.
    if (tool == d->activeTool || (tool && !d->tools.contains(tool)))
        return;
    if (d->activeTool)
        d->activeTool->deactivate();
    // Order matters: deactivate still sees the old tool as active, activate already sees the new
    // one, and the signal comes after both.
    d->activeTool = tool;
    if (tool)
        tool->activate();
    emit activeToolSwitched();
    updateViewports();
}

bool OxViewportMgr::setActiveTool(const QString& className)
{
    // An unknown class name keeps the current tool and gives false; naming the tool already active
    // gives true.
    OxViewTool* tool = findTool(className);
    if (tool)
        setActiveTool(tool);
    return tool;
}

void OxViewportMgr::lockRedraws()
{
    ++d->redrawLocks;
}

void OxViewportMgr::unlockRedraws()
{
    if (d->redrawLocks == 0) {
        qWarning("%s(%d): %s", __FILE__, __LINE__, "unlockRedraws without lockRedraws");
        return;
    }
    // Only the outermost unlock goes on: with two locks the first call leaves 1 and returns, the
    // second reaches 0 and redraws.
    if (--d->redrawLocks > 0)
        return;
    // Emptied before the updates, so a view marked while they run stays for the next unlock. Going
    // through the viewports below means a pointer left in the set is compared but never followed.
    const QSet<Ox3DViewport*> pending = std::exchange(d->pendingRedraws, {});
    for (OxViewport* viewport : qAsConst(d->viewports))
        if (pending.contains(viewport->get3DViewport()))
            viewport->get3DViewport()->update();
}

void OxViewportMgr::markRedrawPending(Ox3DViewport* viewport)
{
    d->pendingRedraws.insert(viewport);
}

void OxViewportMgr::updateViewports()
{
    for (OxViewport* viewport : qAsConst(d->viewports))
        viewport->get3DViewport()->requestRedraw();
}

void OxViewportMgr::startManipulation()
{
    // The count is raised before the signal, so isManipulating is already true in the handlers. A
    // nested start, 1 to 2, emits nothing.
    if (d->manipulations++ == 0)
        emit manipulationStarted();
}

void OxViewportMgr::endManipulation()
{
    if (d->manipulations == 0) {
        qWarning("%s(%d): %s", __FILE__, __LINE__, "endManipulation without startManipulation");
        return;
    }
    if (--d->manipulations == 0)
        emit manipulationEnded();
}

void OxViewportMgr::setQuickDrawMode(QDMode mode)
{
    if (mode == d->quickDrawMode)
        return;
    d->quickDrawMode = mode;
    emit quickDrawModeChanged(mode);
}

int OxViewportMgr::getNumViewports() const
{
    return d->viewports.size();
}

OxViewportMgr::Layout OxViewportMgr::getLayout() const
{
    return d->layout;
}

OxSceneDrawer* OxViewportMgr::getSceneDrawer() const
{
    return d->drawer.get();
}

QList<OxViewTool*> OxViewportMgr::getTools() const
{
    return d->tools;
}

OxViewTool* OxViewportMgr::getActiveTool() const
{
    return d->activeTool;
}

bool OxViewportMgr::redrawsLocked() const
{
    return d->redrawLocks > 0;
}

bool OxViewportMgr::isManipulating() const
{
    return d->manipulations > 0;
}

OxViewportMgr::QDMode OxViewportMgr::getQuickDrawMode() const
{
    return d->quickDrawMode;
}
