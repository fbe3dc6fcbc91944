#include "oxpanemgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxclassfactory.h"
#include "oxpane.h"
#include "oxpanedock.h"

#include <QMainWindow>

namespace {
const char kWindowGroup[] = "MainWindow";
const char kWindowStateKey[] = "State";
const char kWindowGeometryKey[] = "Geometry";
// Incremented when the dock arrangement changes incompatibly.
const int kLayoutVersion = 1;

QString paneSettingsGroup(const OxPane* pane)
{
    return QStringLiteral("Panes/") + pane->getClassName();
}
} // namespace

OxPaneMgr::OxPaneMgr(QMainWindow* window, QObject* parent) : QObject(parent), m_window(window) {}

OxPaneMgr::~OxPaneMgr()
{
    // Panes in docks go with the window; headless panes are ours.
    if (!m_window)
        for (const QPointer<OxPane>& pane : qAsConst(m_panes))
            delete pane.data();
}

QList<OxPane*> OxPaneMgr::createPanes()
{
    QList<OxPane*> created;
    for (int i = 0; oxApp && i < oxApp->getNumClassFactories(); ++i) {
        const OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->metaObject()->inherits(&OxPane::staticMetaObject) || findPane(factory->className()))
            continue;
        auto* pane = qobject_cast<OxPane*>(factory->newInstance());
        if (!pane) {
            oxApp->log(QStringLiteral("The pane %1 could not be created").arg(factory->className()));
            continue;
        }
        addPane(pane);
        created << pane;
    }
    for (OxPane* pane : qAsConst(created)) {
        OxAppSettings settings(paneSettingsGroup(pane));
        pane->restoreSettings(settings);
    }
    return created;
}

void OxPaneMgr::addPane(OxPane* pane)
{
    m_panes << pane;
    if (m_window) {
        auto* dock = new OxPaneDock(pane, m_window);
        QList<QDockWidget*> docks = m_window->findChildren<QDockWidget*>();
        docks.removeAll(dock);
        m_window->addDockWidget(Qt::RightDockWidgetArea, dock);
        if (!docks.isEmpty())
            m_window->tabifyDockWidget(docks.first(), dock);
    }
    emit paneAdded(pane);
}

OxPane* OxPaneMgr::findPane(const QString& className) const
{
    for (const QPointer<OxPane>& pane : m_panes)
        if (pane && pane->getClassName() == className)
            return pane;
    return nullptr;
}

QList<OxPane*> OxPaneMgr::getPanes() const
{
    QList<OxPane*> panes;
    for (const QPointer<OxPane>& pane : m_panes)
        if (pane)
            panes << pane;
    return panes;
}

void OxPaneMgr::showPane(const QString& className)
{
    if (OxPane* pane = findPane(className))
        pane->showPane();
}

void OxPaneMgr::hidePane(const QString& className)
{
    if (OxPane* pane = findPane(className))
        pane->hidePane();
}

void OxPaneMgr::saveLayout()
{
    for (OxPane* pane : getPanes()) {
        OxAppSettings settings(paneSettingsGroup(pane));
        pane->saveSettings(settings);
    }
    if (!m_window)
        return;
    OxAppSettings window{QLatin1String(kWindowGroup)};
    window.setValue(QLatin1String(kWindowStateKey), m_window->saveState(kLayoutVersion));
    window.setValue(QLatin1String(kWindowGeometryKey), m_window->saveGeometry());
}

bool OxPaneMgr::restoreLayout()
{
    if (!m_window)
        return false;
    const OxAppSettings window{QLatin1String(kWindowGroup)};
    if (!window.contains(QLatin1String(kWindowStateKey)))
        return false;
    m_window->restoreGeometry(window.getValue(QLatin1String(kWindowGeometryKey)).toByteArray());
    const bool restored = m_window->restoreState(window.getValue(QLatin1String(kWindowStateKey)).toByteArray(), kLayoutVersion);
    if (restored)
        emit layoutRestored(QStringLiteral("user"));
    return restored;
}
