#include "oxmainwindow.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oxmessagebox.h"
#include "oxpanemgr.h"
#include "oxprogresswgt.h"
#include "oxviewportmgr.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {
// The menus of the menu bar, in their order; actions may add others after them.
const char* const kStandardMenus[] = {QT_TRANSLATE_NOOP("OxMainWindow", "File"),  QT_TRANSLATE_NOOP("OxMainWindow", "Edit"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "View"),  QT_TRANSLATE_NOOP("OxMainWindow", "Render"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "Tools"), QT_TRANSLATE_NOOP("OxMainWindow", "Window"),
                                      QT_TRANSLATE_NOOP("OxMainWindow", "Help")};

QMenu* childMenu(const QList<QAction*>& actions, const QString& title)
{
    for (QAction* action : actions)
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    return nullptr;
}
} // namespace

OxMainWindow::OxMainWindow(QWidget* parent)
    : QMainWindow(parent), m_paneMgr(new OxPaneMgr(this, this)), m_actionMgr(new OxActionMgr(this)),
      m_viewportMgr(new OxViewportMgr(this)), m_progress(new OxProgressWgt)
{
    setObjectName(QStringLiteral("OxMainWindow"));
    setWindowTitle(QStringLiteral("Nuvora"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    setCentralWidget(m_viewportMgr->createViewportArea(this));
    for (const char* title : kStandardMenus)
        menuBar()->addMenu(tr(title));
    statusBar()->addPermanentWidget(m_progress);
    if (oxApp)
        connect(oxApp, &OxApp::statusLineChanged, statusBar(), [this](const QString& text) { statusBar()->showMessage(text); });
    connect(m_actionMgr, &OxActionMgr::actionAdded, this, &OxMainWindow::placeAction);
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
    m_paneMgr->restoreLayout();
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
        menu = new QMenu(parts.first(), menuBar());
        QMenu* window = childMenu(menuBar()->actions(), tr("Window"));
        menuBar()->insertMenu(window ? window->menuAction() : nullptr, menu);
    }
    for (int i = 1; menu && i < parts.size(); ++i) {
        QMenu* sub = childMenu(menu->actions(), parts.at(i));
        if (!sub && create)
            sub = menu->addMenu(parts.at(i));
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
    const QString path = action->getDefaultMenuPath();
    // "::Pane" paths belong to a pane's options menu, built by the pane.
    if (!path.isEmpty() && !path.startsWith(QLatin1String("::")))
        if (QMenu* menu = findMenu(path, true))
            menu->addAction(action);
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
    const QString chosen = open ? OxFileDialog::getOpenFileName(owner, caption, folder, filter.toString())
                                : OxFileDialog::getSaveFileName(owner, caption, folder, filter.toString());
    if (chosen.isEmpty())
        return false;
    result = open ? chosen : filter.withExtension(chosen, selectedFilter);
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
    filter.newFilter(tr("PNG Image"));
    filter.addExtension(QStringLiteral("png"));
    filter.newFilter(tr("JPEG Image"));
    filter.addExtension(QStringLiteral("jpg"));
    filter.newFilter(tr("TIFF Image"));
    filter.addExtension(QStringLiteral("tif"));
    filter.newFilter(tr("BMP Image"));
    filter.addExtension(QStringLiteral("bmp"));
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
    return OxMessageBox::question(this, tr("Replace File"),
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

void OxMainWindow::goFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        menuBar()->show();
        statusBar()->show();
        restoreState(m_stateBeforeFullScreen);
        return;
    }
    m_stateBeforeFullScreen = saveState();
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->hide();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->hide();
    menuBar()->hide();
    statusBar()->hide();
    showFullScreen();
}

void OxMainWindow::closeEvent(QCloseEvent* event)
{
    if (isFullScreen())
        goFullScreen();
    saveLayout();
    QMainWindow::closeEvent(event);
}
