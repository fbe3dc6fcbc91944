/*
 * Shows the properties of the selected nodes in two lists, favourites above and all properties
 * below, with a movable bar between them. Scene and node signals end in updateSelection(), which
 * posts one custom event; event() receives it and refresh() reads the selection again, refills the
 * lists and lays them out. Posting turns a burst of signals into one rebuild, and refreshes are
 * held back while a scene loads. Display switches and resizes refill the lists directly from the
 * nodes tracked last.
 */
#include "oxpropertiespane.h"

#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcomponentskeys.h"
#include "oxdividerbar.h"
#include "oxfigurenode.h"
#include "oxhelpmgr.h"
#include "oxnodemenu.h"
#include "oxpropertygrouptree.h"
#include "oxpropertypanelist.h"
#include "oxscene.h"
#include "oxstyle.h"
#include "oxwidgetgroup.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

using namespace OxComponentsKeys;

namespace {

// Takes an OxStyle metric as an offset from PM_CustomBase, where Qt leaves room for a style's own
// metrics.
int paneMetric(const QWidget* widget, int metric)
{
    return widget->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + metric));
}

// One options submenu: action class names, "" for a separator.
struct OptionsSubmenu {
    // A null title stands for a separator between the submenus.
    const char* title;
    std::initializer_list<const char*> entries;
};

} // namespace

struct OxPropertiesPane::Private {
    // Plain pointers; nodeDeleted() takes a node out when it is destroyed.
    QList<OxNode*> trackedNodes;
    QLabel* itemLabel = nullptr;
    OxNodeMenu* selectionMenu = nullptr;
    OxPropertyPaneList* favoritesList = nullptr;
    OxPropertyPaneList* propertiesList = nullptr;
    // Only tested for null. Once posted, the event belongs to Qt, which deletes it after delivery.
    QEvent* pendingRefresh = nullptr;
    bool refreshBlocked = false;
    bool showHidden = false;
    bool mouseOverSliders = true;
    OxDividerBar* divider = nullptr;
    // In pixels, and kept while the favourites are minimized, so that expanding them brings the
    // same height back.
    int favoritesHeight = 100;
    bool favoritesMinimized = false;
    // Carries the figure group's state over rebuilds, including those for a selection that has no
    // such group.
    bool figureFavoritesCollapsed = false;
    // Holds the connections to the tracked nodes, so that they can be cut together when the
    // selection is read again.
    QList<QMetaObject::Connection> nodeConnections;
};

OxPropertiesPane::OxPropertiesPane() : OxPane(tr("Parameters")), d(std::make_unique<Private>())
{
    d->itemLabel = new QLabel(tr("Selected Item:"), this);
    // Chooses any node of the scene, a whole figure included.
    d->selectionMenu = new OxNodeMenu(this, QStringLiteral("SelectedItemValue"));
    connect(d->selectionMenu, &OxNodeMenu::selectionChanged, this, [](OxNode* node) {
        if (oxScene)
            oxScene->selectOnly(node);
    });

    d->favoritesList = new OxPropertyPaneList(this, QStringLiteral("FavoritesList"));
    d->favoritesList->hide();
    d->favoritesList->setMinimumSize(200, 90);
    d->favoritesList->setFavoritesMode(true);
    d->favoritesList->setShowAllMode(false);

    // The favourites sit above the properties, so the bar lies across the pane and moves up and down.
    d->divider = new OxDividerBar(this, Qt::Vertical, QStringLiteral("FavoritesDivider"), OxDividerBar::RaisedBar);
    d->divider->enableToggleBar(true);
    d->divider->hide();
    connect(d->divider, &OxDividerBar::toggleBarActivated, this, &OxPropertiesPane::toggleFavsListHeight);
    // The bar reports where it was dragged to; the favourites grow by the distance.
    connect(d->divider, &OxDividerBar::moved, this, [this](int position) { adjustFavsListHeight(position - d->divider->y()); });

    d->propertiesList = new OxPropertyPaneList(this, QStringLiteral("PropertiesList"));
    d->propertiesList->setMinimumSize(200, 75);
    d->propertiesList->setFavoritesMode(false);
    d->propertiesList->setShowAllMode(true);

    for (OxPropertyPaneList* list : {d->favoritesList, d->propertiesList})
        connect(list, &OxPropertyPaneList::selectionCleared, this, &OxPropertiesPane::propertySelectionCleared);
    // Without a scene there is nothing to follow, and trackSelection() shows an empty selection.
    if (oxScene) {
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OxPropertiesPane::updateSelection);
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxPropertiesPane::blockRefresh);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxPropertiesPane::unblockRefresh);
        connect(oxScene, &OxScene::sceneCleared, this, &OxPropertiesPane::sceneCleared);
    }
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        help->setOnlineHelp(d->favoritesList, tr("Favorites"),
                            tr("The favourite properties of the selection and of its figure."));
        help->setOnlineHelp(d->propertiesList, tr("Parameters"), tr("Every property of the selected items."));
    }
    // A selection made before the pane existed sends no signal, so it is read once here. The lists
    // are filled later, by the first resize or refresh.
    trackSelection();
    setMinimumSize(200, 150);
    layoutPane();
}

// Defaulted here because the unique_ptr needs the complete Private to delete it.
OxPropertiesPane::~OxPropertiesPane() = default;

OxPropertyPaneList* OxPropertiesPane::getFavoritesList() const
{
    return d->favoritesList;
}

OxPropertyPaneList* OxPropertiesPane::getPropertiesList() const
{
    return d->propertiesList;
}

QString OxPropertiesPane::getSelectionText() const
{
    return d->selectionMenu->text();
}

bool OxPropertiesPane::event(QEvent* event)
{
    if (event->type() != kRefreshEvent)
        return OxPane::event(event);
    // Cleared before the refresh, so that a change reported during it can post a new event.
    d->pendingRefresh = nullptr;
    refresh();
    return true;
}

void OxPropertiesPane::updateSelection()
{
    // While one event waits, further requests add nothing: ten label changes in a row end in one
    // rebuild. Requests made before the application runs are dropped.
    if (d->refreshBlocked || d->pendingRefresh || !oxApp || !oxApp->isRunning())
        return;
    d->pendingRefresh = new QEvent(kRefreshEvent);
    QCoreApplication::postEvent(this, d->pendingRefresh);
}

void OxPropertiesPane::needRefresh()
{
    updateSelection();
}

void OxPropertiesPane::blockRefresh()
{
    d->refreshBlocked = true;
}

void OxPropertiesPane::unblockRefresh()
{
    // The flag goes first, since updateSelection() returns at once while it is set. The call then
    // makes up for requests dropped during the load.
    d->refreshBlocked = false;
    updateSelection();
}

void OxPropertiesPane::refresh()
{
    // An event posted before the block can still arrive during it. It is dropped here, and
    // unblockRefresh() asks again.
    if (d->refreshBlocked)
        return;
    // Comes first because the lists are filled from the tracked nodes, not from the scene.
    trackSelection();
    rebuildLists();
    layoutPane();
    update();
}

void OxPropertiesPane::resizeEvent(QResizeEvent* event)
{
    OxPane::resizeEvent(event);
    rebuildLists();
    layoutPane();
}

void OxPropertiesPane::trackSelection()
{
    // Nodes that left the selection must stop asking for rebuilds, and one that stays selected
    // would otherwise be connected twice.
    for (const QMetaObject::Connection& connection : qAsConst(d->nodeConnections))
        disconnect(connection);
    d->nodeConnections.clear();
    d->trackedNodes.clear();
    for (int i = 0; oxScene && i < oxScene->getNumSelectedNodes(); ++i) {
        OxNode* node = oxScene->getSelectedNode(i);
        d->trackedNodes << node;
        d->nodeConnections << connect(node, &OxElement::labelChanged, this, &OxPropertiesPane::updateSelection)
                           << connect(node, &OxElement::propertyTreeChanged, this, &OxPropertiesPane::needRefresh)
                           // The node is captured while whole: by `destroyed` only its QObject part is left.
                           << connect(node, &QObject::destroyed, this, [this, node] { nodeDeleted(node); });
    }
    // The menu gets a node only for a single selection. For none or several it gets null, and the
    // text set below tells the two apart.
    d->selectionMenu->selectNode(d->trackedNodes.size() == 1 ? d->trackedNodes.first() : nullptr);
    if (d->trackedNodes.isEmpty()) {
        d->selectionMenu->setText(tr("<None>"));
    } else if (d->trackedNodes.size() > 1) {
        d->selectionMenu->setText(tr("<Multiple>"));
    } else {
        const OxNode* node = d->trackedNodes.first();
        // A bone is shown with its figure: one labelled "Hand" in a figure labelled "Robot" reads
        // "Robot : Hand". Other nodes show their own label alone.
        const OxSkeleton* skeleton = qobject_cast<const OxBone*>(node) ? node->getSkeleton() : nullptr;
        d->selectionMenu->setText(skeleton ? skeleton->getLabel() + QStringLiteral(" : ") + node->getLabel() : node->getLabel());
    }
}

void OxPropertiesPane::rebuildLists()
{
    // Hidden during the refill, so that half-filled lists do not appear.
    d->propertiesList->hide();
    d->favoritesList->hide();
    d->divider->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read before the lists are reset. If the group does not exist now, the state remembered
    // earlier stays.
    if (OxWidgetGroup* figure = d->favoritesList->findGroup(kFigureFavorites, false))
        d->figureFavoritesCollapsed = figure->isCollapsed();
    for (OxPropertyPaneList* list : {d->propertiesList, d->favoritesList}) {
        list->setMouseOverSliders(d->mouseOverSliders);
        // Must precede resetList(), since the states are those of the rows about to go; they are
        // put back once the lists are filled again.
        list->storeViewStates();
        list->resetList();
    }
    for (OxNode* node : qAsConst(d->trackedNodes)) {
        d->propertiesList->addPropertyGroups(node->getPropertyGroups(), d->showHidden);
        // Only a figure node with a skeleton adds figure favourites, first those of its bones and
        // then those of the skeleton. Every tracked node adds its own groups to both lists.
        OxSkeleton* skeleton = oxIsFigureNode(node) ? node->getSkeleton() : nullptr;
        if (skeleton) {
            QList<OxBone*> bones;
            skeleton->getAllBones(bones);
            for (OxBone* bone : qAsConst(bones))
                d->favoritesList->addFigureFavorites(bone->getPropertyGroups(), bone, d->showHidden);
            d->favoritesList->addFigureFavorites(skeleton->getPropertyGroups(), skeleton, d->showHidden);
        }
        d->favoritesList->addPropertyGroups(node->getPropertyGroups(), d->showHidden);
        d->favoritesList->finishUpdate();
        d->favoritesList->deactivateEmptySubgroups(kFigureFavorites);
    }
    d->propertiesList->show();
    d->propertiesList->finishUpdate();
    const bool anySelected = !d->trackedNodes.isEmpty();
    // With nothing selected, favourites and bar both stay hidden. With a selection the bar shows
    // even when the favourites are minimized, because it is the handle that expands them.
    d->favoritesList->setVisible(anySelected && !d->favoritesMinimized);
    d->divider->setVisible(anySelected);
    d->propertiesList->restoreViewStates();
    d->favoritesList->restoreViewStates();
    // Comes after restoreViewStates(), so that the remembered state has the last word for this
    // group.
    if (OxWidgetGroup* figure = d->favoritesList->findGroup(kFigureFavorites, false))
        figure->setCollapsed(d->figureFavoritesCollapsed);
    // Pairs with setOverrideCursor() above; a return between the two would leave the wait cursor
    // on.
    QApplication::restoreOverrideCursor();
}

// Stacks header row, favourites, bar and properties from the top. A QRect made from two points
// includes both, hence the "- 1" terms. With a margin of 5, a row of 20, a bar of 8 and favourites
// 100 high, the favourites cover y 30 to 129, the bar 130 to 137, and the properties start at 138.
void OxPropertiesPane::layoutPane()
{
    const int margin = paneMetric(this, OxStyle::MarginMetric);
    const int row = paneMetric(this, OxStyle::RowHeightMetric);
    const int bar = paneMetric(this, OxStyle::DividerMetric);
    const int w = width();
    const int h = height();
    // The caption takes 80 pixels, or what its text needs where the font is larger.
    const int captionEnd = qMax(margin + 79, margin + d->itemLabel->sizeHint().width() - 1);
    d->itemLabel->setGeometry(QRect(QPoint(margin, margin), QPoint(captionEnd, margin + row - 1)));
    // Starts right after the caption, but not left of x 80. With a margin of 5 and a short text
    // the caption ends at 84 and the menu starts at 85.
    d->selectionMenu->setGeometry(QRect(QPoint(qMax(80, captionEnd + 1), margin), QPoint(w - 2 * margin - 1, margin + row - 1)));
    int y = 2 * margin + row;
    // Minimized favourites take no height, so the bar moves up to just below the header row.
    if (!d->favoritesMinimized) {
        d->favoritesList->setGeometry(QRect(QPoint(margin, y), QPoint(w - margin - 1, y + d->favoritesHeight - 1)));
        y += d->favoritesHeight;
    } else {
        d->favoritesList->hide();
    }
    d->divider->setGeometry(QRect(QPoint(margin, y), QPoint(w - margin - 1, y + bar - 1)));
    y += bar;
    d->propertiesList->setGeometry(QRect(QPoint(margin, y), QPoint(w - margin - 1, h - 1 - margin)));
}

void OxPropertiesPane::showHidden(bool onOff)
{
    // An unchanged value causes neither a rebuild nor a signal, so a caller may set it repeatedly
    // at no cost.
    if (d->showHidden == onOff)
        return;
    d->showHidden = onOff;
    rebuildLists();
    // Sent last, when the lists already show the new state.
    emit showingHiddenChanged(onOff);
}

void OxPropertiesPane::setMouseOverSlider(bool onOff)
{
    if (d->mouseOverSliders == onOff)
        return;
    // Stored before the rebuild, which hands the value to both lists. The signal afterwards moves
    // the check mark of the action that follows it.
    d->mouseOverSliders = onOff;
    rebuildLists();
    emit mouseOverSliderChanged(onOff);
}

void OxPropertiesPane::toggleShowHidden()
{
    showHidden(!d->showHidden);
}

void OxPropertiesPane::toggleMouseOverSlider()
{
    setMouseOverSlider(!d->mouseOverSliders);
}

bool OxPropertiesPane::showingHidden() const
{
    return d->showHidden;
}

bool OxPropertiesPane::isSliderMouseOver() const
{
    return d->mouseOverSliders;
}

void OxPropertiesPane::toggleFavsListHeight()
{
    d->favoritesMinimized = !d->favoritesMinimized;
    // layoutPane() can hide the favourites but does not show them, so expanding has to do it here.
    // Without a selection they stay hidden.
    d->favoritesList->setVisible(!d->favoritesMinimized && !d->trackedNodes.isEmpty());
    layoutPane();
}

void OxPropertiesPane::setFavsListHeight(bool minimize, int h)
{
    // toggleFavsListHeight() flips the state, so it is called only when the wanted state differs.
    // It lays out with the old height; the layout below applies the new one.
    if (minimize != d->favoritesMinimized)
        toggleFavsListHeight();
    // A height of 100 dragged up by 130 becomes 0, not -30.
    d->favoritesHeight = qMax(0, h);
    layoutPane();
}

void OxPropertiesPane::adjustFavsListHeight(int amount)
{
    // Drags are ignored while the favourites are minimized. Otherwise a bar moved from y 150 to y
    // 170 gives an amount of 20, and a height of 100 becomes 120.
    if (!d->favoritesMinimized)
        setFavsListHeight(false, d->favoritesHeight + amount);
}

bool OxPropertiesPane::isFavsListMinimized() const
{
    return d->favoritesMinimized;
}

int OxPropertiesPane::getFavsListHeight() const
{
    return d->favoritesHeight;
}

void OxPropertiesPane::nodeDeleted(OxNode* node)
{
    // The node is already being destroyed, so its pointer serves here only to find entries. View
    // states must go too, since a later node could get the same address.
    d->trackedNodes.removeAll(node);
    d->favoritesList->removeViewState(node);
    d->propertiesList->removeViewState(node);
}

void OxPropertiesPane::propertySelectionCleared()
{
    // The list that lost its selection makes the other one clear its own. A call that comes from
    // neither list finds no counterpart and does nothing.
    OxPropertyPaneList* other = sender() == d->propertiesList  ? d->favoritesList
                                : sender() == d->favoritesList ? d->propertiesList
                                                               : nullptr;
    if (!other)
        return;
    // Keeps the other list from emitting selectionCleared in turn, which would lead straight back
    // here.
    const QSignalBlocker blocker(other);
    other->clearSelection();
}

void OxPropertiesPane::sceneCleared()
{
    // The stored states belong to nodes of the cleared scene and have no use in the next one.
    d->favoritesList->clearViewStates();
    d->propertiesList->clearViewStates();
}

void OxPropertiesPane::restoreSettings(OxAppSettings& settings)
{
    // Each value goes through its setter or toggle, so only one that differs from the current
    // state causes work, and followers of the signals are told.
    showHidden(settings.getBoolValue(kShowHidden, false));
    setMouseOverSlider(settings.getBoolValue(kMouseOverSliders, false));
    if (settings.getBoolValue(kMinimizeFavorites, false) != d->favoritesMinimized)
        toggleFavsListHeight();
}

void OxPropertiesPane::saveSettings(OxAppSettings& settings)
{
    settings.setBoolValue(kShowHidden, d->showHidden);
    settings.setBoolValue(kMouseOverSliders, d->mouseOverSliders);
    settings.setBoolValue(kMinimizeFavorites, d->favoritesMinimized);
}

int OxPropertiesPane::getOptionsMenuVersion()
{
    return 5;
}

void OxPropertiesPane::buildOptionsMenu(OxActionMenu* menu)
{
    // The order of this table is the order of the menu. Actions are given by class name and
    // resolved when inserted.
    static const OptionsSubmenu kSubmenus[] = {
        {"Memorize",
         {"OxMemorizeFigureAction", "OxMemorizeFigurePoseAction", "OxMemorizeFigureMorphsAction", "",
          "OxMemorizeSelectedItemsAction", "OxMemorizeTransformsAction"}},
        {"Restore",
         {"OxRestoreFigureAction", "OxRestoreFigurePoseAction", "OxRestoreFigureMorphsAction", "", "OxRestoreSelectedItemsAction",
          "OxRestoreTransformsAction"}},
        {"Zero",
         {"OxZeroFigureAction", "OxZeroFigurePoseAction", "OxZeroFigureMorphsAction", "", "OxZeroSelectedItemsAction",
          "OxZeroTransformsAction"}},
        {"Clear Animation",
         {"OxClearKeysFigureAction", "OxClearKeysFigurePoseAction", "OxClearKeysFigureMorphsAction", "",
          "OxClearKeysSelectedItemsAction", "OxClearKeysTransformsAction"}},
        {nullptr, {}},
        {"Limits", {"OxLimitsOnAction", "OxLimitsOffAction"}},
        {"Lock",
         {"OxLockNodeAction", "OxUnlockNodeAction", "", "OxLockMorphsAction", "OxUnlockMorphsAction", "",
          "OxLockTransformsAction", "OxUnlockTransformsAction"}},
    };
    for (const OptionsSubmenu& submenu : kSubmenus) {
        if (!submenu.title) {
            menu->insertSeparator();
            continue;
        }
        auto* entries = new OxActionMenu(menu);
        for (const char* entry : submenu.entries)
            *entry ? entries->insertAction(QLatin1String(entry)) : entries->insertSeparator();
        // Titles are translated here and not in the static table, which is built only once, so
        // each build of the menu uses the current language.
        menu->insertMenu(tr(submenu.title), entries);
    }
    for (const char* entry :
         {"", "OxSymmetryAction", "", "OxMoveToFloorAction", "", "OxShowHiddenPropAction", "OxMouseOverSliderAction"})
        *entry ? menu->insertAction(QLatin1String(entry)) : menu->insertSeparator();
}

void OxPropertiesPane::mousePressEvent(QMouseEvent* event)
{
    // While a refresh is waiting or blocked, the rows may not match the selection, so the press is
    // passed on to the parent widget.
    if (d->refreshBlocked || d->pendingRefresh) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() != Qt::RightButton || !(d->favoritesList->wasContextClicked() || d->propertiesList->wasContextClicked()))
        return;
    // Both marks are cleared before the menu opens, because showContextMenu() returns only after
    // it closes and a later press must not find them still set.
    d->favoritesList->clearContextClicked();
    d->propertiesList->clearContextClicked();
    showContextMenu(event->globalPos());
}

void OxPropertiesPane::showContextMenu(const QPoint& globalPosition)
{
    if (d->trackedNodes.isEmpty())
        return;
    bool figureCase = false;
    // One figure node in the selection is enough to allow the figure entries.
    for (const OxNode* node : qAsConst(d->trackedNodes))
        figureCase = figureCase || oxIsFigureNode(node);
    bool anyFigure = false, anyLocal = false, anyNeither = false;
    // Both lists report into the same three flags, so the entries are chosen for the two
    // selections together.
    d->propertiesList->getSelectionFavoriteState(anyFigure, anyLocal, anyNeither);
    d->favoritesList->getSelectionFavoriteState(anyFigure, anyLocal, anyNeither);
    // Adding is offered when something is unmarked, removing when something is marked, and a mixed
    // selection gets both. One local favourite beside one unmarked property gives addLocal and
    // removeLocal; local favourites alone give only removeLocal.
    const bool addFigure = figureCase && (!anyFigure || anyNeither);
    const bool removeFigure = figureCase && anyFigure;
    const bool addLocal = !anyLocal || anyNeither;
    const bool removeLocal = anyLocal;
    OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    if (!actions || !(addFigure || removeFigure || addLocal || removeLocal))
        return;
    // exec() returns after the menu has closed, so the menu can be deleted at the end of this
    // scope instead of staying a child of the pane.
    const std::unique_ptr<QMenu> menu(new QMenu(this));
    if (addFigure)
        actions->addActionToMenu(QStringLiteral("OxGlobalFavoritesAddAction"), menu.get());
    if (addLocal)
        actions->addActionToMenu(QStringLiteral("OxFavoritesAddAction"), menu.get());
    // Added only when there are entries on both sides of it.
    if ((addFigure || addLocal) && (removeFigure || removeLocal))
        menu->addSeparator();
    if (removeFigure)
        actions->addActionToMenu(QStringLiteral("OxGlobalFavoritesRemoveAction"), menu.get());
    if (removeLocal)
        actions->addActionToMenu(QStringLiteral("OxFavoritesRemoveAction"), menu.get());
    menu->exec(globalPosition);
}
