/*
 * Runs the mixer's main widget: the brick yard on one side, and tabs with one window per opened
 * brick user on the other. Users come from the New dialog, a setup file, the scene or the start-up
 * material, and each path ends in newWindow, which makes the window and lists it. The lists of
 * users and windows run in parallel, so an index means the same pair in both. The catalogue is
 * built twice over, as tree items and as menu actions, with a brick factory in either. Tab changes
 * drive the properties view and the preview.
 */
#include "oxshadermixerpanemainwgt.h"

#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickfactoryaction.h"
#include "oxbrickfactorymenu.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxbricksetcompilermgr.h"
#include "oxbrickuserpropertiesview.h"
#include "oxbrickuserscene.h"
#include "oxclassfactory.h"
#include "oxdefaultbrickuser.h"
#include "oxdefaultmaterial.h"
#include "oxdynamicdivider.h"
#include "oxelement.h"
#include "oxfileio.h"
#include "oxgenerealprefdialog.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxpreviewbutton.h"
#include "oxpreviewnode.h"
#include "oxquestions.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshadermixerchooser.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerfiles.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerutility.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {
const QLatin1String kDividerName("BAR");
// Items that carry a brick factory, and the category items above them.
const int kBrickItemType = 1000;
// Neither set of flags includes dragging, so branches and categories cannot be dragged out of the
// tree.
const Qt::ItemFlags kBranchFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
const Qt::ItemFlags kCategoryFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
const char* const kBrickClass = "OxShaderBrick";

// A category shares its item type with the bricks but carries no factory. Code that needs a brick
// must therefore look at the Qt::UserRole data and not at the type.
QTreeWidgetItem* newBranchItem(const QString& text, int type = QTreeWidgetItem::Type)
{
    auto* item = new QTreeWidgetItem(type);
    item->setText(0, text);
    item->setFlags(type == kBrickItemType ? kCategoryFlags : kBranchFlags);
    return item;
}

// Stores the factory by value in the item, so the caller's factory may go out of scope. The flags
// stay at Qt's defaults, which include dragging: that is what sets bricks apart from the branches
// around them.
QTreeWidgetItem* newBrickItem(QTreeWidgetItem* parent, const QString& text, const OxBrickFactory& factory)
{
    OxBrickFactory::registerMetaType();
    auto* item = new QTreeWidgetItem(parent, kBrickItemType);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, QVariant::fromValue(factory));
    return item;
}

// The category item named `segment` under `parent`, made when missing. Brick
// items of the same name are passed over: a category never lies below a brick.
QTreeWidgetItem* categoryItem(QTreeWidgetItem* parent, const QString& segment)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (child->text(0) == segment && !child->data(0, Qt::UserRole).isValid())
            return child;
    }
    QTreeWidgetItem* item = newBranchItem(segment, kBrickItemType);
    parent->addChild(item);
    return item;
}

// A new brick material converted from a default material; null when no
// plug-in converts them.
IOxBrickUser* convertedDefaultMaterial()
{
    // Lives only for this call and serves as the source of the conversion.
    OxDefaultMaterial material;
    material.setName(QStringLiteral("Oxa Default Material"));
    return OxBrickMaterial::convertDefaultMaterial(&material);
}

OxMainWindow* applicationWindow()
{
    return oxApp ? oxApp->getInterface() : nullptr;
}

} // namespace

// The order matters. The form comes first, since the rest uses its widgets. The factory menu must
// exist before the catalogue and the user listing add to it. The preview button and properties
// view must exist before currentTabChanged runs, and the divider takes over both tab widgets
// before a window is opened. The start-up window comes last because it needs all of this.
OxShaderMixerPaneMainWgt::OxShaderMixerPaneMainWgt(QWidget* parent)
    : QMainWindow(parent), m_pane(qobject_cast<OxShaderMixerPane*>(parent))
{
    setupUi(this);
    righttabs->setUsesScrollButtons(true);
    // QMainWindow makes itself a window of its own even with a parent. Clearing the flags turns it
    // into a plain child that sits inside the pane.
    setWindowFlags(Qt::WindowFlags());
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::North);
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::North);
    statusBar()->hide();

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setGeometry(0, 0, 539, 20);
    setMenuBar(bar);
    QMenu* menuFile = bar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addAction(actionNew);
    menuFile->addAction(actionOpen);
    menuFile->addAction(actionFromScene);
    menuFile->addSeparator();
    menuFile->addAction(actionPreference);
    connect(actionNew, &QAction::triggered, this, QOverload<>::of(&OxShaderMixerPaneMainWgt::newWindow));
    connect(actionOpen, &QAction::triggered, this, &OxShaderMixerPaneMainWgt::open);
    connect(actionFromScene, &QAction::triggered, this, &OxShaderMixerPaneMainWgt::fromScene);
    connect(actionPreference, &QAction::triggered, this, &OxShaderMixerPaneMainWgt::preferences);
    connect(brickTree, &QTreeWidget::itemDoubleClicked, this, &OxShaderMixerPaneMainWgt::itemDoubleClicked);
    if (oxScene)
        connect(oxScene, &OxScene::sceneClearStarting, this, &OxShaderMixerPaneMainWgt::closeSceneWindows);
    // Passing this widget as the context ends the connection when the widget goes.
    connect(OxBrickSetCompilerMgr::getBrickSetCompilerMgr(), &OxBrickSetCompilerMgr::brickSetCompiled, this,
            [](OxBrickSet*, bool succeeded, const QString& messages) { reportCompile(succeeded, messages); });

    createBrickFactoryMenu();
    m_brickFactoryMenu->clear();
    // Removes the form's placeholder items, so that the catalogue does not stand beside a second
    // "!All Bricks".
    brickTree->clear();
    createBrickCatalogue();
    createUserMenuAndTree();
    brickTree->sortItems(0, Qt::AscendingOrder);

    m_previewButton = new OxPreviewButton;
    auto* previewLayout = new QVBoxLayout(imageFrame);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(m_previewButton);
    connect(m_previewButton, &OxPreviewButton::sizeChanged, this, &OxShaderMixerPaneMainWgt::previewSizeChanged);
    m_propertiesView = new OxBrickUserPropertiesView(propertiestab);
    (new QHBoxLayout(propertiestab))->addWidget(m_propertiesView);

    setUpDivider();
    // Takes out the form's placeholder tab while currentChanged is not yet connected, so no
    // handler runs for it.
    righttabs->clear();
    connect(righttabs, &QTabWidget::currentChanged, this, &OxShaderMixerPaneMainWgt::currentTabChanged);
    // Called by hand, as no signal has come yet: it puts the views into their state for no open
    // window.
    currentTabChanged();
    openStartUpWindow();
}

OxShaderMixerPaneMainWgt::~OxShaderMixerPaneMainWgt()
{
    // The windows go with this widget; each user is released after them.
    // Tabs that close now must not show another window's element in views
    // that are going too.
    disconnect(righttabs, nullptr, this, nullptr);
    // Works on a copy with the members already empty. A windowClosed call that arrives while the
    // windows are deleted finds no index and returns at once.
    const QList<IOxBrickUser*> users = m_openedUsers;
    m_openedUsers.clear();
    m_openWindows.clear();
    qDeleteAll(findChildren<OxShaderMixerDockWidget*>());
    for (int i = users.size() - 1; i >= 0; --i)
        users.at(i)->release();
}

// Runs at start and again after the preferences were accepted, building a new divider from the
// stored settings each time. With the tabs on the right, lefttabs is the first side and the resize
// mode is 1; otherwise the two sides swap and the mode is 0.
void OxShaderMixerPaneMainWgt::setUpDivider()
{
    const OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    const bool tabsRight = settings.getBoolValue(OxShaderMixerGuiKeys::kTabsRight, true);
    const bool collapsed = settings.getBoolValue(OxShaderMixerGuiKeys::kDividerCollapsed, false);
    // The brick-yard side is the one that folds away and keeps its width.
    auto* divider = tabsRight
                        ? new OxDynamicDivider(lefttabs, righttabs, this, Qt::Vertical, kDividerName, OxDividerBar::SunkenBar)
                        : new OxDynamicDivider(righttabs, lefttabs, this, Qt::Vertical, kDividerName, OxDividerBar::SunkenBar);
    divider->setToggleOptions(tabsRight, !tabsRight);
    divider->setResizeMode(tabsRight ? 1 : 0);
    // The divider is toggled once to bring back the folded state that saveDividerState stored.
    if (collapsed)
        divider->toggleWidget();
    // On the first run this is the form's central widget, later the divider before this one. It is
    // removed only after both tab widgets were passed to the new divider, and its deletion waits
    // for the event loop.
    QWidget* previous = takeCentralWidget();
    setCentralWidget(divider);
    if (previous)
        previous->deleteLater();
    m_divider = divider;
}

// Writes the key that setUpDivider reads. The pane calls this when its settings are saved.
void OxShaderMixerPaneMainWgt::saveDividerState()
{
    if (m_divider)
        OxAppSettings(OxShaderMixerGuiKeys::kBrickYardGroup)
            .setBoolValue(OxShaderMixerGuiKeys::kDividerCollapsed, m_divider->isToggled());
}

OxBrickFactoryMenu* OxShaderMixerPaneMainWgt::getBrickFactoryMenu() const
{
    return m_brickFactoryMenu;
}

void OxShaderMixerPaneMainWgt::createBrickFactoryMenu()
{
    m_brickFactoryMenu = new OxBrickFactoryMenu(tr("Insert Brick..."), this);
}

// Compares with the opened users only. With "Rock" and "Rock_0" open, the base "Rock" gives
// "Rock_1"; a free base comes back unchanged. The loop ends because the list is finite and each
// round tries a new number.
QString OxShaderMixerPaneMainWgt::uniqueUserName(const QString& base) const
{
    QString candidate = base;
    for (int counter = 0;;) {
        const bool taken = std::any_of(m_openedUsers.cbegin(), m_openedUsers.cend(),
                                       [&candidate](IOxBrickUser* user) { return user->getName() == candidate; });
        if (!taken)
            return candidate;
        candidate = QStringLiteral("%1_%2").arg(base).arg(counter++);
    }
}

// Both lists are filled before the tab is added, since adding or selecting a tab can run
// currentTabChanged straight away. Append to both lists or to neither, or their indices no longer
// match.
void OxShaderMixerPaneMainWgt::addWindow(IOxBrickUser* user, OxShaderMixerDockWidget* window)
{
    m_openedUsers.append(user);
    m_openWindows.append(window);
    connect(window, &OxShaderMixerDockWidget::nameChanged, this, &OxShaderMixerPaneMainWgt::nameChanged);
    righttabs->setCurrentIndex(righttabs->addTab(window, user->getName()));
}

// Takes the window out of the lists and the tabs, but neither deletes it nor releases its user. A
// window that is not listed is ignored, so a second call for the same window does nothing.
void OxShaderMixerPaneMainWgt::windowClosed(OxShaderMixerDockWidget* window)
{
    const int index = m_openWindows.indexOf(window);
    if (index < 0)
        return;
    m_openWindows.removeAt(index);
    m_openedUsers.removeAt(index);
    righttabs->removeTab(righttabs->indexOf(window));
}

// The user at an index belongs to the window at the same index of getOpenWindows. Both return
// copies, which do not follow later changes.
QList<IOxBrickUser*> OxShaderMixerPaneMainWgt::getOpenedUsers() const
{
    return m_openedUsers;
}

QList<OxShaderMixerDockWidget*> OxShaderMixerPaneMainWgt::getOpenWindows() const
{
    return m_openWindows;
}

OxDynamicDivider* OxShaderMixerPaneMainWgt::getDivider() const
{
    return m_divider;
}

QTabWidget* OxShaderMixerPaneMainWgt::getWindowTabs() const
{
    return righttabs;
}

QTabWidget* OxShaderMixerPaneMainWgt::getBrickYardTabs() const
{
    return lefttabs;
}

OxBrickUserPropertiesView* OxShaderMixerPaneMainWgt::getPropertiesView() const
{
    return m_propertiesView;
}

OxPreviewButton* OxShaderMixerPaneMainWgt::getPreviewButton() const
{
    return m_previewButton;
}

OxShaderMixerPane* OxShaderMixerPaneMainWgt::getPane() const
{
    return m_pane;
}

QTreeWidget* OxShaderMixerPaneMainWgt::getBrickTree() const
{
    return brickTree;
}

// Empty when this widget was made with a parent that is not a mixer pane.
QList<IOxBrickUser*> OxShaderMixerPaneMainWgt::getBrickUserKinds() const
{
    return m_pane ? m_pane->getBrickUserKinds() : QList<IOxBrickUser*>();
}

void OxShaderMixerPaneMainWgt::openStartUpWindow()
{
    // A headless run shows no canvas: its brick widgets would only be sized
    // for a screen there is not.
    if (getBrickUserKinds().isEmpty() || (oxApp && oxApp->isHeadless()))
        return;
    if (IOxBrickUser* user = convertedDefaultMaterial())
        newWindow(user)->getBrickScene()->autoArrange();
}

// Returns null when the dialog is cancelled or no user could be made.
OxShaderMixerDockWidget* OxShaderMixerPaneMainWgt::newWindow()
{
    OxShaderMixerChooser chooser(tr("New"), getBrickUserKinds(), this, applicationWindow());
    if (OxQuestions::execDialog(&chooser) != QDialog::Accepted)
        return nullptr;
    return openNewUser(chooser.selectedKind(), chooser.nameBox->text());
}

// The user is prepared and named before its window is made, because addWindow takes the tab text
// from the name. The name is trimmed first: "  Rock " is tried as "Rock", and a name of blanks
// only falls back to the type name. Either is then numbered if an opened user already has it.
OxShaderMixerDockWidget* OxShaderMixerPaneMainWgt::openNewUser(IOxBrickUser* kind, const QString& name)
{
    if (!kind)
        return nullptr;
    // A new material starts as the network that reproduces a default material.
    IOxBrickUser* user = qobject_cast<OxBrickMaterial*>(kind->getElement()) ? convertedDefaultMaterial() : kind->createNewUser();
    if (!user)
        return nullptr;
    user->prepareForEditing();
    const QString trimmed = name.trimmed();
    user->setName(uniqueUserName(trimmed.isEmpty() ? user->getTypeName() : trimmed));
    OxShaderMixerDockWidget* window = newWindow(user);
    window->getBrickScene()->autoArrange();
    return window;
}

// The user must not be null. Once listed, it is released by the destructor if its window is still
// open then. The reading direction is looked up here, so a changed setting affects windows opened
// later and not those already open.
OxShaderMixerDockWidget* OxShaderMixerPaneMainWgt::newWindow(IOxBrickUser* user)
{
    const bool rightToLeft =
        OxAppSettings(OxShaderMixerGuiKeys::kBrickYardGroup).getBoolValue(OxShaderMixerGuiKeys::kRightToLeft, true);
    auto* window = new OxShaderMixerDockWidget(user, this, rightToLeft);
    addWindow(user, window);
    return window;
}

void OxShaderMixerPaneMainWgt::open()
{
    OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    const QString folder = settings.getStringValue(OxShaderMixerGuiKeys::kLastOpen, OxShaderMixerFiles::defaultFolder());
    const QList<IOxBrickUser*> kinds = getBrickUserKinds();
    OxMainWindow* mainWindow = applicationWindow();
    QString path;
    if (!mainWindow || !mainWindow->doFileDialog(true, tr("Open..."), folder, OxShaderMixerFiles::setupFilter(kinds), path) ||
        path.isEmpty())
        return;
    // Remembered before the file is read, so the next dialog starts in this folder even if the
    // reading fails.
    settings.setStringValue(OxShaderMixerGuiKeys::kLastOpen, OxFileIO::getFilePath(path));
    try {
        // A null user, whose element refused the networks, opens no window and shows no message.
        // The other failures arrive as OxReadError.
        if (IOxBrickUser* user = OxShaderMixerFiles::readSetupFile(path, kinds))
            newWindow(user);
    } catch (const OxReadError& error) {
        errorToUserAndLog(error.reason());
    }
}

void OxShaderMixerPaneMainWgt::errorToUserAndLog(QString error)
{
    OxMessageBox::critical(applicationWindow(), tr("File read error"), error, QMessageBox::Ok);
    qWarning().noquote() << error;
}

void OxShaderMixerPaneMainWgt::fromScene()
{
    OxShaderMixerChooser chooser(tr("Read from scene"), getBrickUserKinds(), this, applicationWindow());
    // openSceneUsers takes no name, so the name field has no use in this dialog.
    chooser.nameLabel->hide();
    chooser.nameBox->hide();
    if (OxQuestions::execDialog(&chooser) == QDialog::Accepted)
        openSceneUsers(chooser.selectedKind());
}

// Opens one window per scene key: if three scene users share a key, the first one opens and the
// other two are skipped. The same set of keys then also holds back default materials in the second
// part, which runs only for the material kind.
void OxShaderMixerPaneMainWgt::openSceneUsers(IOxBrickUser* kind)
{
    if (!kind)
        return;
    QSet<QString> keys;
    const QList<IOxBrickUser*> sceneUsers = kind->getSceneUsers();
    for (IOxBrickUser* sceneUser : sceneUsers) {
        const QString key = sceneUser->getSceneKey();
        if (keys.contains(key))
            continue;
        // Taken before the copy is made, so a key whose copy fails is not tried again with another
        // user.
        keys.insert(key);
        IOxBrickUser* user = sceneUser->createNewUser();
        if (!user)
            continue;
        // The settings tree carries the attributes over to the new user, so the window edits a
        // copy.
        OxSettings attributes;
        sceneUser->getElement()->getAttributes(&attributes);
        user->getElement()->setAttributes(&attributes);
        // closeSceneWindows finds its windows by this mark. Without it, the window would stay open
        // when the scene is cleared.
        user->setFromScene(true);
        // The scene user itself is left as it is.
        newWindow(user);
    }
    if (!qobject_cast<OxBrickMaterial*>(kind->getElement()))
        return;
    // The selection's default materials, converted; Apply puts the network in their place.
    for (OxDefaultMaterial* material : OxBrickMaterial::getSelectedDefaultMaterials()) {
        // The material's label is looked up among the scene keys. A label that is already taken
        // skips the conversion altogether.
        OxBrickMaterial* converted =
            keys.contains(material->getLabel()) ? nullptr : OxBrickMaterial::convertDefaultMaterial(material);
        if (!converted)
            continue;
        keys.insert(converted->getSceneKey());
        converted->setFromScene(true);
        converted->setConvertedFrom(material);
        newWindow(converted)->getBrickScene()->autoArrange();
    }
}

// Runs when the scene starts to clear and closes the windows whose users came from it. Users that
// are not an OxDefaultBrickUser have no such mark to ask for and stay open.
void OxShaderMixerPaneMainWgt::closeSceneWindows()
{
    // Closing shortens both lists.
    const QList<OxShaderMixerDockWidget*> windows = m_openWindows;
    // Copied together with the windows, so that index i keeps naming the same pair while the
    // members shrink.
    const QList<IOxBrickUser*> users = m_openedUsers;
    for (int i = 0; i < windows.size(); ++i) {
        const auto* user = dynamic_cast<const OxDefaultBrickUser*>(users.at(i));
        if (user && user->isFromScene())
            windows.at(i)->closeForSceneChange();
    }
}

// Successful compiles are passed over without a word; without an application there is no status
// line to write to.
void OxShaderMixerPaneMainWgt::reportCompile(bool succeeded, const QString& messages)
{
    if (succeeded || !oxApp)
        return;
    oxApp->statusLine(tr("The shader did not compile: %1").arg(messages.trimmed()), true);
}

// Fills the menu and the tree from the same class factories, in the same branches. Needs
// m_brickFactoryMenu and runs once, while the user listing can be rebuilt on its own.
void OxShaderMixerPaneMainWgt::createBrickCatalogue()
{
    QMenu* allMenu = m_brickFactoryMenu->addMenu(tr("All Bricks"));
    QMenu* rootsMenu = allMenu->addMenu(tr("Roots"));
    QMenu* functionsMenu = allMenu->addMenu(tr("Functions"));
    // Submenus by their whole category path, one table per branch.
    QHash<QString, QMenu*> rootsMenus;
    QHash<QString, QMenu*> functionsMenus;

    // The leading "!" sorts before letters and so keeps this item above "User".
    QTreeWidgetItem* allItem = newBranchItem(QStringLiteral("!All Bricks"));
    brickTree->addTopLevelItem(allItem);
    QTreeWidgetItem* rootsItem = newBranchItem(tr("Roots"));
    QTreeWidgetItem* functionsItem = newBranchItem(tr("Functions"));
    allItem->addChild(rootsItem);
    allItem->addChild(functionsItem);

    // Without an application the count is 0 and the two branches stay empty.
    const int count = oxApp ? oxApp->getNumClassFactories() : 0;
    for (int i = 0; i < count; ++i) {
        const OxClassFactory* classFactory = oxApp->getClassFactory(i);
        if (!classFactory || !classFactory->provides(kBrickClass))
            continue;
        const OxBrickFactory factory(classFactory);
        // A sample brick tells the category, branch and name; it is not kept.
        const std::unique_ptr<OxShaderBrick> brick(factory.generateBrick());
        // One class that makes no brick costs only its own entry; the loop goes on with the next.
        if (!brick) {
            oxApp->warning(
                tr("The brick class %1 made no brick; it is left out of the brick yard.").arg(classFactory->className()));
            continue;
        }
        // A type of 0 goes to "Functions", any other value to "Roots".
        if (brick->type() != 0)
            addCatalogueBrick(factory, brick.get(), rootsItem, rootsMenu, rootsMenus);
        else
            addCatalogueBrick(factory, brick.get(), functionsItem, functionsMenu, functionsMenus);
    }
}

void OxShaderMixerPaneMainWgt::addCatalogueBrick(const OxBrickFactory& factory, OxShaderBrick* brick, QTreeWidgetItem* branchItem,
                                                 QMenu* branchMenu, QHash<QString, QMenu*>& branchMenus)
{
    // Empty parts are skipped: "Noise/Fractal" and "/Noise//Fractal" both give "Noise" and
    // "Fractal". An empty category gives no parts, and the brick goes directly into its branch.
    const QStringList segments = brick->getDefaultCategory().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QTreeWidgetItem* item = branchItem;
    QMenu* menu = branchMenu;
    QString path;
    for (const QString& segment : segments) {
        item = categoryItem(item, segment);
        // The whole path is the key, because a name may occur in several places. "Noise/Math" and
        // "Color/Math" become "/Noise/Math" and "/Color/Math" and get a submenu each.
        path += QLatin1Char('/') + segment;
        // A reference into the table: a new path starts as null, and the menu assigned below is
        // stored there for the next brick. It must not be used after another insertion.
        QMenu*& submenu = branchMenus[path];
        if (!submenu)
            submenu = menu->addMenu(segment);
        menu = submenu;
    }
    newBrickItem(item, brick->getPreferredName(), factory);
    addFactoryAction(menu, factory, brick->getPreferredName(), m_brickFactoryMenu);
}

// The owner decides how long the action lives, apart from the menu that shows it. Catalogue
// actions belong to the factory menu and stay; those of saved bricks belong to the "User" menu,
// where a refresh finds and deletes them. Each action's trigger is passed on through the factory
// menu's own signal.
void OxShaderMixerPaneMainWgt::addFactoryAction(QMenu* menu, const OxBrickFactory& factory, const QString& text, QObject* owner)
{
    auto* action = new OxBrickFactoryAction(factory, owner);
    action->setText(text);
    connect(action, &QAction::triggered, m_brickFactoryMenu, &OxBrickFactoryMenu::triggered);
    menu->addAction(action);
}

// Lists the saved bricks at start and again on each refresh. The "User" item and menu are made
// once and then kept; only what lies below them is replaced.
void OxShaderMixerPaneMainWgt::createUserMenuAndTree()
{
    if (!m_userItem) {
        m_userItem = newBranchItem(tr("User"));
        brickTree->addTopLevelItem(m_userItem);
    } else {
        qDeleteAll(m_userItem->takeChildren());
    }
    if (!m_userMenu) {
        m_userMenu = m_brickFactoryMenu->addMenu(tr("User"));
    } else {
        // The saved bricks' entries belong to the "User" menu and go with the old listing.
        qDeleteAll(m_userMenu->findChildren<OxBrickFactoryAction*>());
        // Direct children only: a deeper submenu is deleted with its parent, and a list that held
        // both would delete it twice.
        qDeleteAll(m_userMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
        m_userMenu->clear();
    }
    const QString path = OxShaderMixerUtility::getCustomBrickPath();
    // Makes sure the folder exists before it is listed, so a first run shows an empty "User"
    // branch.
    OxShaderMixerUtility::createDirs(path);
    addUserFolder(path, m_userMenu, m_userItem);
}

// Calls itself for each subfolder, so menu and tree repeat the folder structure, with folders
// ahead of files. A folder gets its entry even when it holds no bricks.
void OxShaderMixerPaneMainWgt::addUserFolder(const QString& path, QMenu* menu, QTreeWidgetItem* item)
{
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                           QDir::Name | QDir::DirsFirst | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // Skips names that begin or end with a dot, folders included.
        if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            QTreeWidgetItem* folderItem = newBranchItem(entry.baseName());
            item->addChild(folderItem);
            addUserFolder(entry.filePath(), menu->addMenu(entry.baseName()), folderItem);
            continue;
        }
        // A new factory for each entry, since a failed readBrickFile can leave settings behind in
        // the one it was given.
        OxBrickFactory factory;
        // The suffix is checked first, so other files are not opened. It must be lower case. A
        // file that cannot be read as a brick is left out without a message.
        if (entry.suffix() != QLatin1String("wcb") || !OxShaderMixerFiles::readBrickFile(entry.filePath(), factory))
            continue;
        newBrickItem(item, entry.baseName(), factory);
        addFactoryAction(menu, factory, entry.baseName(), m_userMenu);
    }
}

// Adds a brick to the window in the current tab. Branches and categories carry no factory and end
// at the first check; with no window open, nothing happens.
void OxShaderMixerPaneMainWgt::itemDoubleClicked(QTreeWidgetItem* item, int)
{
    const QVariant data = item ? item->data(0, Qt::UserRole) : QVariant();
    if (!data.canConvert<OxBrickFactory>())
        return;
    auto* window = qobject_cast<OxShaderMixerDockWidget*>(righttabs->currentWidget());
    if (!window)
        return;
    // Ours until the window's user takes it: if it does not, the brick is deleted on return.
    std::unique_ptr<OxShaderBrick> brick(data.value<OxBrickFactory>().generateBrick());
    if (!brick)
        return;
    window->addBrickInCenter(brick.get());
    // A brick the window's user took belongs to it now.
    IOxBrickUser* user = window->getBrickScene()->getBrickUser();
    // The ID alone does not prove that the brick was taken, as another brick could have it, so the
    // pointers are compared as well. Without the release, a brick that was taken would be deleted
    // under its new owner.
    if (user->getBrick(uint(brick->getBrickID())) == brick.get())
        brick.release();
}

// Finds the tab through sender(), so it works only as a slot for a window's signal. Called
// directly it has no sender, gets index -1 and changes nothing.
void OxShaderMixerPaneMainWgt::nameChanged(QString newName)
{
    auto* page = qobject_cast<QWidget*>(sender());
    const int index = page ? righttabs->indexOf(page) : -1;
    if (index >= 0)
        righttabs->setTabText(index, newName);
}

void OxShaderMixerPaneMainWgt::preferences()
{
    // Accepting rebuilds the divider, because setUpDivider reads the stored settings again;
    // cancelling leaves it alone.
    OxGenerealPrefDialog dialog(tr("Brickyard Preferences..."), oxApp ? oxApp->getInterface() : nullptr);
    if (OxQuestions::execDialog(&dialog) == QDialog::Accepted)
        setUpDivider();
}

// Shows the current window's element in the properties view. The preview is for brick materials
// only: for another kind of user it gets null and is disabled while the properties still show.
// Without a window both views get null.
void OxShaderMixerPaneMainWgt::currentTabChanged()
{
    auto* window = qobject_cast<OxShaderMixerDockWidget*>(righttabs->currentWidget());
    OxElement* element = window ? window->getBrickScene()->getBrickUser()->getElement() : nullptr;
    auto* material = qobject_cast<OxBrickMaterial*>(element);
    m_propertiesView->setElement(element);
    m_previewButton->getPreviewNode()->setMaterialPreview(material);
    m_previewButton->setEnabled(material != nullptr);
}

// The signal is connected before the divider is made, hence the check. Two toggles end in the
// state they began with; a single one would fold or unfold the brick yard with each change of the
// preview size.
void OxShaderMixerPaneMainWgt::previewSizeChanged()
{
    if (!m_divider)
        return;
    m_divider->toggleWidget();
    m_divider->toggleWidget();
}
