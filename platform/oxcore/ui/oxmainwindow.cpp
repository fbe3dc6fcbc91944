#include "oxmainwindow.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oximportmgr.h"
#include "oxmessagebox.h"
#include "oxpane.h"
#include "oxpaneaction.h"
#include "oxpanelayout.h"
#include "oxpanemgr.h"
#include "oxprogresswgt.h"
#include "oxscenefilemgr.h"
#include "oxviewportmgr.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHash>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSet>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <memory>

namespace {
// The menus of the menu bar, in their order, with their Alt keys; actions may add others after them.
const char* const kStandardMenus[] = {QT_TRANSLATE_NOOP("OxMainWindow", "&File"),  QT_TRANSLATE_NOOP("OxMainWindow", "&Edit"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "&View"),  QT_TRANSLATE_NOOP("OxMainWindow", "&Render"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "&Tools"), QT_TRANSLATE_NOOP("OxMainWindow", "&Window"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "&Help")};
// Actions of this group without a menu of their own choose what a viewport shows: the View menu offers them.
const char kViewSelectionGroup[] = QT_TRANSLATE_NOOP("OxMainWindow", "View Selection");

// A menu title without its Alt-key marks: "&View" and "View" name the same menu.
QString plainTitle(const QString& title)
{
    QString plain = title;
    plain.replace(QLatin1String("&&"), QLatin1String("\x1"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1String("\x1"), QLatin1String("&"));
    return plain;
}

QMenu* childMenu(const QList<QAction*>& actions, const QString& title)
{
    const QString plain = plainTitle(title);
    for (QAction* action : actions)
        if (action->menu() && plainTitle(action->menu()->title()) == plain)
            return action->menu();
    return nullptr;
}

// `title` with an Alt key that no menu of `actions` uses yet (kept when it has one).
QString withFreeMnemonic(const QString& title, const QList<QAction*>& actions)
{
    if (title.contains(QLatin1Char('&')))
        return title;
    QString used;
    for (QAction* action : actions) {
        const QString text = action->text();
        const int at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size())
            used += text.at(at + 1).toLower();
    }
    for (int i = 0; i < title.size(); ++i)
        if (title.at(i).isLetterOrNumber() && !used.contains(title.at(i).toLower()))
            return title.left(i) + QLatin1Char('&') + title.mid(i);
    return title;
}
// The entry that ends the program, kept last in its menu; null when the menu has none.
QAction* quitEntryOf(const QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->menuRole() == QAction::QuitRole)
            return action;
    return nullptr;
}

// The entry after `action` in `menu`, for inserting behind it; null for the end.
QAction* menuActionAfter(const QMenu* menu, const QAction* action)
{
    const QList<QAction*> actions = menu->actions();
    const int at = actions.indexOf(const_cast<QAction*>(action));
    return at >= 0 ? actions.value(at + 1) : quitEntryOf(menu);
}
} // namespace

OxMainWindow::OxMainWindow(QWidget* parent)
    : QMainWindow(parent), m_paneMgr(new OxPaneMgr(this, this)), m_actionMgr(new OxActionMgr(this)),
      m_viewportMgr(new OxViewportMgr(this)), m_progress(new OxProgressWgt), m_sceneFiles(new OxSceneFileMgr(this, this))
{
    setObjectName(QStringLiteral("OxMainWindow"));
    // Saved-state scripts reach tools and panes through these.
    qRegisterMetaType<OxViewportMgr*>();
    qRegisterMetaType<OxPaneMgr*>();
    qRegisterMetaType<OxPane*>();
    qRegisterMetaType<OxActionMgr*>();
    qRegisterMetaType<OxAction*>();
    updateTitle();
    connect(m_sceneFiles, &OxSceneFileMgr::titleChanged, this, &OxMainWindow::updateTitle);
    // Queued: the entry that opened a recent file must outlive its own signal.
    connect(m_sceneFiles, &OxSceneFileMgr::recentFilesChanged, this, &OxMainWindow::updateRecentFiles, Qt::QueuedConnection);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    setCentralWidget(m_viewportMgr->createViewportArea(this));
    for (const char* title : kStandardMenus)
        menuBar()->addMenu(tr(title));
    statusBar()->addPermanentWidget(m_progress);
    if (oxApp) {
        connect(oxApp, &OxApp::statusLineChanged, statusBar(), [this](const QString& text) { statusBar()->showMessage(text); });
        // A finished operation takes its text along; a message shown since stays.
        auto progressText = std::make_shared<QString>();
        connect(oxApp, &OxApp::progressStarted, statusBar(), [progressText](const QString& text) { *progressText = text; });
        connect(oxApp, &OxApp::progressFinished, statusBar(), [this, progressText] {
            if (!progressText->isEmpty() && statusBar()->currentMessage() == *progressText)
                statusBar()->clearMessage();
        });
    }
    connect(m_actionMgr, &OxActionMgr::actionAdded, this, &OxMainWindow::placeAction);
    // Esc is the way out of full screen, where no menu is shown.
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &OxMainWindow::goFullScreen);
    m_leaveFullScreen->setEnabled(false);
    resize(1024, 720);
}

OxMainWindow::~OxMainWindow()
{
    // Actions may refer to panes and tools: they go first.
    delete m_actionMgr;
    m_actionMgr = nullptr;
}

void OxMainWindow::build()
{
    m_paneMgr->createPanes();
    m_viewportMgr->createTools();
    m_actionMgr->createActions();
    if (!m_recentFiles) {
        QMenu* file = findMenu(tr("File"), true);
        m_recentFiles = new QMenu(tr("Open &Recent"), file);
        file->insertMenu(menuActionAfter(file, m_actionMgr->findAction(QStringLiteral("OxOpenAction"))), m_recentFiles);
        updateRecentFiles();
    }
    if (!m_layouts) {
        m_layouts = findMenu(tr("Window"), true)->addMenu(tr("&Layouts"));
        connect(m_layouts, &QMenu::aboutToShow, this, &OxMainWindow::updateLayoutsMenu);
    }
    const bool restored = m_paneMgr->restoreLayout();
    hideUnofferedPanes();
    QList<QDockWidget*> docks;
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isVisibleTo(this))
            docks << dock;
    if (restored || docks.isEmpty())
        return;
    // On the first start the dock shows the Parameters pane, with room for
    // the texts of every open pane beside the viewports, tabbed-away ones too:
    // what the widest asks for, at least 30% of the window and at most half.
    int paneWidth = width() * 3 / 10;
    for (const QDockWidget* dock : qAsConst(docks))
        paneWidth = qMax(paneWidth, dock->sizeHint().width());
    paneWidth = qMin(paneWidth, width() / 2);
    resizeDocks({docks.first()}, {paneWidth}, Qt::Horizontal);
    const OxPane* parameters = m_paneMgr->findPane(QStringLiteral("OxPropertiesPane"));
    QDockWidget* front = parameters ? parameters->getDock() : nullptr;
    if (!docks.contains(front))
        return;
    // The tab bar follows once the window shows; the dock keeps its width.
    QTimer::singleShot(0, front, [this, front, paneWidth] {
        front->raise();
        resizeDocks({front}, {paneWidth}, Qt::Horizontal);
        layout()->activate();
        noteSettledRoom(Qt::Horizontal);
    });
}

void OxMainWindow::hideUnofferedPanes()
{
    QSet<QString> offered;
    for (const OxAction* action : m_actionMgr->getActions())
        if (const auto* entry = qobject_cast<const OxPaneAction*>(action))
            offered << entry->getPaneClassName();
    // Such a pane only holds a plug-in's objects: a tab of it would show nothing
    // and could not be brought back once closed.
    for (OxPane* pane : m_paneMgr->getPanes())
        if (!offered.contains(pane->getClassName()))
            pane->hidePane();
}

void OxMainWindow::updateTitle()
{
    setWindowTitle(QStringLiteral("%1[*] - Nuvora").arg(m_sceneFiles->getDisplayName()));
    setWindowModified(m_sceneFiles->isModified());
}

void OxMainWindow::updateRecentFiles()
{
    if (!m_recentFiles)
        return;
    m_recentFiles->clear();
    const QStringList files = m_sceneFiles->getRecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        QAction* entry = m_recentFiles->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()));
        entry->setToolTip(QDir::toNativeSeparators(file));
        connect(entry, &QAction::triggered, this, [this, file] { m_sceneFiles->openScene(file); });
    }
    m_recentFiles->setEnabled(!files.isEmpty());
}

void OxMainWindow::updateLayoutsMenu()
{
    m_layouts->clear();
    for (int i = 0; i < m_paneMgr->getNumLayouts(); ++i) {
        QAction* entry = m_layouts->addAction(m_paneMgr->getLayout(i)->getName());
        entry->setCheckable(true);
        entry->setChecked(m_paneMgr->getLayout(i) == m_paneMgr->getActiveLayout());
        connect(entry, &QAction::triggered, this, [this, i] { m_paneMgr->setActiveLayout(i); });
    }
    if (m_layouts->isEmpty())
        m_layouts->addAction(tr("(none saved)"))->setEnabled(false);
}

void OxMainWindow::saveLayout()
{
    m_paneMgr->saveLayout();
}

QMenu* OxMainWindow::findMenu(const QString& path, bool create)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    QMenu* menu = childMenu(menuBar()->actions(), parts.first());
    if (!menu && create) {
        // New top-level menus go before "Window" and "Help".
        menu = new QMenu(withFreeMnemonic(parts.first(), menuBar()->actions()), menuBar());
        QMenu* window = childMenu(menuBar()->actions(), tr("Window"));
        menuBar()->insertMenu(window ? window->menuAction() : nullptr, menu);
    }
    for (int i = 1; menu && i < parts.size(); ++i) {
        QMenu* sub = childMenu(menu->actions(), parts.at(i));
        if (!sub && create) {
            // Where its first entry would go: a submenu of File stays above Exit.
            sub = new QMenu(parts.at(i), menu);
            menu->insertMenu(quitEntryOf(menu), sub);
        }
        menu = sub;
    }
    return menu;
}

QToolBar* OxMainWindow::findToolBar(const QString& name, bool create)
{
    for (QToolBar* bar : findChildren<QToolBar*>())
        if (bar->objectName() == name)
            return bar;
    if (!create)
        return nullptr;
    QToolBar* bar = addToolBar(name);
    bar->setObjectName(name);
    return bar;
}

void OxMainWindow::placeAction(OxAction* action)
{
    QString path = action->getDefaultMenuPath();
    if (path.isEmpty() && action->getActionGroup() == tr(kViewSelectionGroup))
        path = tr("View");
    // "::Pane" paths belong to a pane's options menu, built by the pane.
    if (!path.isEmpty() && !path.startsWith(QLatin1String("::")))
        if (QMenu* menu = findMenu(path, true))
            menu->insertAction(quitEntryOf(menu), action);
    const QString bar = action->getDefaultToolBar();
    if (!bar.isEmpty())
        findToolBar(bar, true)->addAction(action);
    // Shortcuts work wherever the focus is in the window.
    addAction(action);
}

bool OxMainWindow::doFileDialog(bool open, const QString& caption, const QString& folder, const OxFileFilter& filter,
                                QString& result, int selectedFilter, QWidget* parent)
{
    QWidget* owner = parent ? parent : this;
    // The dialog opens on the caller's type.
    QString chosenFilter = filter.toString().split(QStringLiteral(";;")).value(selectedFilter);
    const QString chosen = open ? OxFileDialog::getOpenFileName(owner, caption, folder, filter.toString())
                                : OxFileDialog::getSaveFileName(owner, caption, folder, filter.toString(), &chosenFilter);
    if (chosen.isEmpty())
        return false;
    // A name that ends with the extension of any offered type keeps it; any
    // other gets the extension of the type chosen in the dialog.
    bool typed = open;
    for (int i = 0; !typed && i < filter.getNumFilters(); ++i)
        typed = filter.withExtension(chosen, i) == chosen;
    const int chosenIndex = filter.toString().split(QStringLiteral(";;")).indexOf(chosenFilter);
    result = typed ? chosen : filter.withExtension(chosen, chosenIndex >= 0 ? chosenIndex : selectedFilter);
    return true;
}

bool OxMainWindow::doOpenFilesDialog(const QString& caption, const QString& folder, const OxFileFilter& filter,
                                     QStringList& result, int selectedFilter, QWidget* parent)
{
    Q_UNUSED(selectedFilter);
    const QStringList chosen = OxFileDialog::getOpenFileNames(parent ? parent : this, caption, folder, filter.toString());
    if (chosen.isEmpty())
        return false;
    result = chosen;
    return true;
}

bool OxMainWindow::doGeometryImport(OxShape** shape, QWidget* parent)
{
    *shape = nullptr;
    OxImportMgr* importMgr = oxApp ? oxApp->getImportMgr() : nullptr;
    QString path;
    if (!importMgr || !doFileDialog(true, tr("Import Geometry"), importMgr->getImportPath(), importMgr->makeGeometryFileFilter(),
                                    path, 0, parent))
        return false;
    *shape = importMgr->readGeometry(path);
    return *shape != nullptr;
}

bool OxMainWindow::doDirectoryDialog(const QString& caption, const QString& folder, QString& result, QWidget* parent)
{
    const QString chosen = OxFileDialog::getExistingDirectory(parent ? parent : this, caption, folder);
    if (chosen.isEmpty())
        return false;
    result = chosen;
    return true;
}

OxFileFilter OxMainWindow::imageFilter()
{
    OxFileFilter filter;
    filter.newFilter(tr("Image Files"));
    for (const char* extension : {"png", "jpg", "jpeg", "tif", "tiff", "bmp"})
        filter.addExtension(QLatin1String(extension));
    // Then each format alone, under its first extension.
    static const struct {
        const char* caption;
        const char* extension;
    } formats[] = {{QT_TR_NOOP("PNG Image"), "png"},
                   {QT_TR_NOOP("JPEG Image"), "jpg"},
                   {QT_TR_NOOP("TIFF Image"), "tif"},
                   {QT_TR_NOOP("BMP Image"), "bmp"}};
    for (const auto& format : formats) {
        filter.newFilter(tr(format.caption));
        filter.addExtension(QLatin1String(format.extension));
    }
    return filter;
}

bool OxMainWindow::doImageDialog(bool open, QString& file, QWidget* parent, const QString& folder)
{
    const QString start = folder.isEmpty() ? file : folder;
    QString chosen;
    if (!doFileDialog(open, open ? tr("Open Image") : tr("Save Image"), start, imageFilter(), chosen, 0, parent)) {
        file.clear();
        return false;
    }
    file = chosen;
    return true;
}

bool OxMainWindow::doAudioClipOpenDialog(QString& file, QWidget* parent, const QString& folder)
{
    OxFileFilter filter(tr("WAV Format"), QStringLiteral("wav"));
    return doFileDialog(true, tr("Open Sound"), folder, filter, file, 0, parent);
}

bool OxMainWindow::checkExistingFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (info.isDir())
        return false;
    return OxMessageBox::question(oxApp ? oxApp->getDialogParent() : nullptr, tr("Replace File"),
                                  tr("The file \"%1\" already exists. Do you want to replace it?").arg(info.fileName()),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool OxMainWindow::askTurnOffLimits()
{
    return OxMessageBox::question(this, tr("Limits"),
                                  tr("Some values lie outside their limits. Turn off the limits so that they keep "
                                     "these values?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool OxMainWindow::isInFullScreen() const
{
    return m_leaveFullScreen->isEnabled();
}

void OxMainWindow::goFullScreen()
{
    // Our own flag, not the window state: a window manager may refuse or undo full screen.
    if (isInFullScreen()) {
        m_leaveFullScreen->setEnabled(false);
        setWindowState(m_windowStateBeforeFullScreen);
        menuBar()->show();
        statusBar()->show();
        restoreState(m_stateBeforeFullScreen);
        return;
    }
    m_leaveFullScreen->setEnabled(true);
    m_windowStateBeforeFullScreen = windowState() & ~Qt::WindowFullScreen;
    m_stateBeforeFullScreen = saveState();
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->hide();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->hide();
    menuBar()->hide();
    statusBar()->hide();
    showFullScreen();
}

bool OxMainWindow::event(QEvent* event)
{
    // The tab bars of tabbed docks are made by the window's layout when docks
    // are tabbed together, and later again when the user tabs others.
    if (event->type() == QEvent::ChildPolished)
        if (auto* tabs = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child())) {
            // Whole pane names; too many tabs scroll instead.
            tabs->setElideMode(Qt::ElideNone);
            tabs->setUsesScrollButtons(true);
        }
    return QMainWindow::event(event);
}

void OxMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->oldSize().isValid() && !isInFullScreen()) {
        keepRoomForViewports(Qt::Horizontal, event->size().width() > event->oldSize().width());
        keepRoomForViewports(Qt::Vertical, event->size().height() > event->oldSize().height());
    }
}

namespace {
int extentAlong(Qt::Orientation orientation, const QWidget* widget)
{
    return orientation == Qt::Horizontal ? widget->width() : widget->height();
}
} // namespace

QHash<int, int> OxMainWindow::dockRoom(Qt::Orientation orientation, QList<QDockWidget*>* docks) const
{
    const Qt::DockWidgetAreas across = orientation == Qt::Horizontal ? Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea
                                                                     : Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
    QHash<int, int> areas;
    for (QDockWidget* dock : findChildren<QDockWidget*>()) {
        // Tabs behind the front one lie outside the window.
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        if (dock->isFloating() || !dock->isVisible() || !rect().intersects(dock->geometry()) || !(area & across))
            continue;
        if (docks)
            *docks << dock;
        areas[area] = qMax(areas.value(area), extentAlong(orientation, dock));
    }
    return areas;
}

void OxMainWindow::noteSettledRoom(Qt::Orientation orientation)
{
    const QHash<int, int> areas = dockRoom(orientation, nullptr);
    for (auto area = areas.cbegin(); area != areas.cend(); ++area)
        m_settledRoom[area.key()] = area.value();
}

void OxMainWindow::keepRoomForViewports(Qt::Orientation orientation, bool grown)
{
    const auto extent = [orientation](const QWidget* widget) { return extentAlong(orientation, widget); };
    QList<QDockWidget*> docks;
    QHash<int, int> areas = dockRoom(orientation, &docks);
    QList<int> sizes;
    for (const QDockWidget* dock : qAsConst(docks))
        sizes << extent(dock);
    const int missing = extent(this) / 2 - extent(centralWidget());
    bool resized = false;
    if (missing > 0) {
        resized = !docks.isEmpty();
        int room = 0;
        for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
            room += area.value();
            // The layout has already squeezed the docks: the room before is the one they last settled at.
            const int before = qMax(area.value(), m_settledRoom.value(area.key()));
            m_roomBeforeShrinking[area.key()] = qMax(m_roomBeforeShrinking.value(area.key()), before);
        }
        // The docks shrink in proportion to their room until the viewports have half the window.
        for (int i = 0; i < docks.size(); ++i)
            sizes[i] -= (missing * sizes.at(i) + room - 1) / qMax(room, 1);
    } else if (grown) {
        // Each area takes back what it gave, from the viewports' room beyond half the window.
        int spare = -missing;
        for (auto area = areas.begin(); area != areas.end(); ++area) {
            if (!m_roomBeforeShrinking.contains(area.key()))
                continue;
            const int wanted = m_roomBeforeShrinking.value(area.key()) - area.value();
            const int taken = qBound(0, wanted, spare);
            spare -= taken;
            resized = resized || taken > 0;
            if (taken == wanted)
                m_roomBeforeShrinking.remove(area.key());
            area.value() += taken;
        }
        for (int i = 0; i < docks.size(); ++i)
            sizes[i] = qMax(sizes.at(i), areas.value(dockWidgetArea(docks.at(i))));
    }
    if (resized) {
        resizeDocks(docks, sizes, orientation);
        // At once: the layout would otherwise take the new sizes only at the next resize.
        layout()->activate();
    }
    noteSettledRoom(orientation);
}

void OxMainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_sceneFiles->askToSaveChanges()) {
        event->ignore();
        return;
    }
    if (isInFullScreen())
        goFullScreen();
    saveLayout();
    QMainWindow::closeEvent(event);
}
