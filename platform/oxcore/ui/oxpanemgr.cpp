/*
 * Creates the registered panes, wraps each in a dock when there is a window, and saves and
 * restores their arrangement. Application settings hold the panes' own settings and the last
 * window state, while layout files each hold one named arrangement. Qt matches docks to a saved
 * state by object name, so the panes should exist before a layout is restored. The list of layouts
 * is read from disk again whenever it is counted or indexed, so an index holds only as long as the
 * files stay the same.
 */
#include "oxpanemgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxpane.h"
#include "oxpanedock.h"
#include "oxpanelayout.h"
#include "oxregisteredinstances.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSaveFile>

namespace {
const char kWindowGroup[] = "MainWindow";
const char kWindowStateKey[] = "State";
const char kWindowGeometryKey[] = "Geometry";
// Incremented when the dock arrangement changes incompatibly.
const int kLayoutVersion = 1;

// A layout file: this mark, the format's version, the window's geometry and its dock state.
const quint32 kLayoutFileMark = 0x4e564c59; // "NVLY"
// Compared for equality on reading, so raising it makes existing layout files unreadable. It
// covers the file's own fields; kLayoutVersion is checked by Qt within the dock state.
const quint32 kLayoutFileVersion = 1;

QString layoutsFolder(const QString& root)
{
    return root + QStringLiteral("/layouts");
}

QString paneSettingsGroup(const OxPane* pane)
{
    // The class name is the key, so renaming a pane class leaves its stored settings behind.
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
    // The first callback reports classes that already have a pane, so a repeated call makes only
    // the missing ones.
    const QList<OxPane*> created = oxCreateRegisteredInstances<OxPane>(
        "pane", [this](const QString& className) { return findPane(className) != nullptr; },
        [this](OxPane* pane) { addPane(pane); });
    // Settings are read in a second pass, when the new panes have been added and, with a window,
    // sit in their docks.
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
        // The new dock is already a child of the window and so among those found; it must not be
        // tabbed with itself.
        docks.removeAll(dock);
        m_window->addDockWidget(Qt::RightDockWidgetArea, dock);
        if (!docks.isEmpty())
            m_window->tabifyDockWidget(docks.first(), dock);
    }
    emit paneAdded(pane);
}

OxPane* OxPaneMgr::findPane(const QString& className) const
{
    // Deleted panes are skipped, so their class counts as missing and createPanes can make it
    // again.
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
    // Without a window only the panes' settings are written.
    if (!m_window)
        return;
    OxAppSettings window{QLatin1String(kWindowGroup)};
    window.setValue(QLatin1String(kWindowStateKey), m_window->saveState(kLayoutVersion));
    window.setValue(QLatin1String(kWindowGeometryKey), m_window->saveGeometry());
    // The same arrangement also goes to a file, which makes it selectable among the named layouts.
    saveLayout(userLayoutFile());
}

bool OxPaneMgr::restoreLayout()
{
    if (!m_window)
        return false;
    const OxAppSettings window{QLatin1String(kWindowGroup)};
    if (!window.contains(QLatin1String(kWindowStateKey)))
        return false;
    // The geometry comes first so that the docks are laid out in a window of the saved size. It
    // stays applied even if the state is then refused, for instance for a different
    // kLayoutVersion.
    m_window->restoreGeometry(window.getValue(QLatin1String(kWindowGeometryKey)).toByteArray());
    const bool restored = m_window->restoreState(window.getValue(QLatin1String(kWindowStateKey)).toByteArray(), kLayoutVersion);
    if (restored)
        emit layoutRestored(userLayoutFile());
    return restored;
}

QString OxPaneMgr::userLayoutFile()
{
    // With an application-data path of /data this gives /data/layouts/user.layout; without an
    // application the temporary folder takes its place.
    const QString root = oxApp ? oxApp->getAppDataPath() : QDir::tempPath();
    return layoutsFolder(root) + QStringLiteral("/user.") + OxPaneLayout::fileExtension();
}

void OxPaneMgr::findLayouts()
{
    QStringList roots;
    if (oxApp)
        roots << oxApp->getAppDataPath() << oxApp->getResourcesPath();
    QStringList names;
    QStringList files;
    for (const QString& root : qAsConst(roots)) {
        const QDir folder(layoutsFolder(root));
        const QStringList found =
            folder.entryList({QStringLiteral("*.") + OxPaneLayout::fileExtension()}, QDir::Files, QDir::Name);
        for (const QString& file : found) {
            // Only the last suffix is cut off, so "two.rows.layout" is named "two.rows". The
            // application-data folder is read first, so its file wins over a resource file of the
            // same name.
            const QString name = QFileInfo(file).completeBaseName();
            if (!names.contains(name)) {
                names << name;
                files << folder.filePath(file);
            }
        }
    }
    // A layout keeps its object while its name is found, so that scripts may hold it.
    QList<OxPaneLayout*> layouts;
    for (int i = 0; i < names.size(); ++i) {
        OxPaneLayout* layout = nullptr;
        for (OxPaneLayout* known : qAsConst(m_layouts))
            if (known->getName() == names.at(i))
                layout = known;
        if (layout)
            layout->setFile(files.at(i));
        else
            layout = new OxPaneLayout(names.at(i), files.at(i), this);
        layouts << layout;
    }
    // Objects whose name is gone are deleted later, from the event loop, so a caller still using
    // one can finish. If it was the active layout, the guarded pointer then turns null.
    for (OxPaneLayout* known : qAsConst(m_layouts))
        if (!layouts.contains(known))
            known->deleteLater();
    m_layouts = layouts;
}

int OxPaneMgr::getNumLayouts()
{
    findLayouts();
    return m_layouts.size();
}

OxPaneLayout* OxPaneMgr::getLayout(int index)
{
    findLayouts();
    // A negative or too large index yields null here instead of failing an assertion.
    return m_layouts.value(index);
}

OxPaneLayout* OxPaneMgr::getActiveLayout() const
{
    return m_activeLayout;
}

bool OxPaneMgr::setActiveLayout(int index)
{
    OxPaneLayout* layout = getLayout(index);
    // restoreLayout sets m_activeLayout and emits layoutRestored, so listeners hear that signal
    // before activeLayoutChanged.
    if (!layout || !restoreLayout(layout->getFile()))
        return false;
    emit activeLayoutChanged(index);
    return true;
}

bool OxPaneMgr::saveLayout(const QString& file)
{
    if (!m_window)
        return false;
    QDir().mkpath(QFileInfo(file).path());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the earlier layout intact.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    // The reader takes these four fields in the same order; a change here needs the same change
    // there and a new file version.
    stream << kLayoutFileMark << kLayoutFileVersion << m_window->saveGeometry() << m_window->saveState(kLayoutVersion);
    return stream.status() == QDataStream::Ok && out.commit();
}

bool OxPaneMgr::restoreLayout(const QString& file)
{
    QFile in(file);
    if (!m_window || !in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    quint32 mark = 0, version = 0;
    QByteArray geometry, state;
    stream >> mark >> version >> geometry >> state;
    // restoreState stands last because it alters the window: a file that fails the earlier checks
    // leaves the docks untouched. The geometry follows only once the state is accepted.
    if (stream.status() != QDataStream::Ok || mark != kLayoutFileMark || version != kLayoutFileVersion ||
        !m_window->restoreState(state, kLayoutVersion))
        return false;
    m_window->restoreGeometry(geometry);
    // The list is refreshed first so that a newly written file has its object. A file outside the
    // layouts folders matches none, which leaves the active layout null.
    findLayouts();
    m_activeLayout = nullptr;
    for (OxPaneLayout* layout : qAsConst(m_layouts))
        if (QFileInfo(layout->getFile()) == QFileInfo(file))
            m_activeLayout = layout;
    emit layoutRestored(file);
    return true;
}
