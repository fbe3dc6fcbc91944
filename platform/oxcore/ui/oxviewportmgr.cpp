#include "oxviewportmgr.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxscenedrawer.h"
#include "oxviewport.h"
#include "oxviewtool.h"

#include <QGridLayout>

namespace {
const OxViewCamera::Type kViewportCameras[] = {OxViewCamera::Perspective, OxViewCamera::Front, OxViewCamera::Left,
                                               OxViewCamera::Top};
const char kDefaultTool[] = "OxPickTool";
} // namespace

OxViewportMgr::OxViewportMgr(QObject* parent) : QObject(parent), m_drawer(std::make_unique<OxSceneDrawer>())
{
}

OxViewportMgr::~OxViewportMgr()
{
    if (m_activeTool)
        m_activeTool->deactivate();
    qDeleteAll(m_tools);
}

QWidget* OxViewportMgr::createViewportArea(QWidget* parent)
{
    if (m_area)
        return m_area;
    m_area = new QWidget(parent);
    m_area->setObjectName(QStringLiteral("ViewportArea"));
    auto* grid = new QGridLayout(m_area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    int index = 0;
    for (OxViewCamera::Type type : kViewportCameras) {
        auto* viewport = new OxViewport(this, QStringLiteral("Viewport%1").arg(index), m_area);
        viewport->get3DViewport()->setCamera(OxViewCamera::forType(type));
        grid->addWidget(viewport, index / 2, index % 2);
        m_viewports << viewport;
        ++index;
    }
    m_activeViewport = m_viewports.first();
    arrangeViewports();
    return m_area;
}

OxViewport* OxViewportMgr::getViewport(int index) const
{
    return m_viewports.value(index);
}

OxViewport* OxViewportMgr::getActiveViewport() const
{
    return m_activeViewport;
}

void OxViewportMgr::setActiveViewport(Ox3DViewport* viewport)
{
    for (OxViewport* candidate : qAsConst(m_viewports)) {
        if (candidate->get3DViewport() != viewport || candidate == m_activeViewport)
            continue;
        m_activeViewport = candidate;
        emit activeViewportChanged(candidate);
        return;
    }
}

void OxViewportMgr::setLayout(Layout layout)
{
    m_layout = layout;
    arrangeViewports();
}

void OxViewportMgr::arrangeViewports()
{
    for (OxViewport* viewport : qAsConst(m_viewports))
        viewport->setVisible(m_layout == FourViews || viewport == m_activeViewport);
}

OxViewCamera OxViewportMgr::getViewCamera(OxViewCamera::Type type) const
{
    for (OxViewport* viewport : m_viewports)
        if (viewport->get3DViewport()->getCamera().getType() == type)
            return viewport->get3DViewport()->getCamera();
    return OxViewCamera::forType(type);
}

QList<OxViewTool*> OxViewportMgr::createTools()
{
    QList<OxViewTool*> created;
    for (int i = 0; oxApp && i < oxApp->getNumClassFactories(); ++i) {
        const OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->metaObject()->inherits(&OxViewTool::staticMetaObject) || findTool(factory->className()))
            continue;
        auto* tool = qobject_cast<OxViewTool*>(factory->newInstance());
        if (!tool) {
            oxApp->log(QStringLiteral("The tool %1 could not be created").arg(factory->className()));
            continue;
        }
        addTool(tool);
        created << tool;
    }
    if (!m_activeTool)
        setActiveTool(QLatin1String(kDefaultTool));
    return created;
}

void OxViewportMgr::addTool(OxViewTool* tool)
{
    if (!tool || m_tools.contains(tool))
        return;
    tool->setParent(nullptr);
    m_tools << tool;
    tool->connectViewportMgr(this);
    connect(tool, &OxViewTool::drawnDataChanged, this, &OxViewportMgr::updateViewports);
}

OxViewTool* OxViewportMgr::findTool(const QString& className) const
{
    for (OxViewTool* tool : m_tools)
        if (QLatin1String(tool->metaObject()->className()) == className)
            return tool;
    return nullptr;
}

void OxViewportMgr::setActiveTool(OxViewTool* tool)
{
    if (tool == m_activeTool || (tool && !m_tools.contains(tool)))
        return;
    if (m_activeTool)
        m_activeTool->deactivate();
    m_activeTool = tool;
    if (tool)
        tool->activate();
    emit activeToolSwitched();
    updateViewports();
}

bool OxViewportMgr::setActiveTool(const QString& className)
{
    OxViewTool* tool = findTool(className);
    if (tool)
        setActiveTool(tool);
    return tool;
}

void OxViewportMgr::lockRedraws()
{
    ++m_redrawLocks;
}

void OxViewportMgr::unlockRedraws()
{
    if (m_redrawLocks == 0) {
        qWarning("%s(%d): %s", __FILE__, __LINE__, "unlockRedraws without lockRedraws");
        return;
    }
    if (--m_redrawLocks > 0)
        return;
    const QSet<Ox3DViewport*> pending = std::exchange(m_pendingRedraws, {});
    for (OxViewport* viewport : qAsConst(m_viewports))
        if (pending.contains(viewport->get3DViewport()))
            viewport->get3DViewport()->update();
}

void OxViewportMgr::markRedrawPending(Ox3DViewport* viewport)
{
    m_pendingRedraws.insert(viewport);
}

void OxViewportMgr::updateViewports()
{
    for (OxViewport* viewport : qAsConst(m_viewports))
        viewport->get3DViewport()->requestRedraw();
}

void OxViewportMgr::startManipulation()
{
    if (m_manipulations++ == 0)
        emit manipulationStarted();
}

void OxViewportMgr::endManipulation()
{
    if (m_manipulations == 0) {
        qWarning("%s(%d): %s", __FILE__, __LINE__, "endManipulation without startManipulation");
        return;
    }
    if (--m_manipulations == 0)
        emit manipulationEnded();
}

void OxViewportMgr::setQuickDrawMode(QDMode mode)
{
    if (mode == m_quickDrawMode)
        return;
    m_quickDrawMode = mode;
    emit quickDrawModeChanged(mode);
}
