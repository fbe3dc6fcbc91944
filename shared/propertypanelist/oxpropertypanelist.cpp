/*
 * Turns nodes' property-group trees into collapsible widget groups in a scroll area and handles
 * clicks on the widgets in them. Tree groups are walked depth first; their properties go through
 * addPropertyWidget, which joins a matching widget or takes one from the pool of the wanted class,
 * and can pass favourites on to "Local Favorites". Groups and widgets are reused: resetList
 * deactivates the groups and releases the pools, and findGroup and the pools hand them out again.
 * View states have to be stored before resetList, because only active groups are recorded, and
 * restored once the groups are filled.
 */
#include "oxpropertypanelist.h"

#include "oxapp.h"
#include "oxcomponentskeys.h"
#include "oxfigurenode.h"
#include "oxlabelproperty.h"
#include "oxpanelistnodestate.h"
#include "oxpropertygrouptree.h"
#include "oxpropertypanelistscrollevent.h"
#include "oxpropertywgt.h"
#include "oxpropertywgtpool.h"
#include "oxscene.h"
#include "oxstyle.h"
#include "oxwidgetgroup.h"
#include "oxwidgetlistlayout.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <vector>

using namespace OxComponentsKeys;

namespace {

// The shared placeholder line of a favourites group, made once per process.
OxLabelProperty* favoritesPlaceholder(const QString& group)
{
    static QHash<QString, OxLabelProperty*> placeholders;
    // The reference points into the hash, so the label assigned through it is what later calls for
    // the same group find. A new entry starts out null, which marks a label not made yet.
    OxLabelProperty*& placeholder = placeholders[group];
    if (!placeholder) {
        placeholder = new OxLabelProperty(QString());
        oxRegisterStaticObject(placeholder);
        placeholder->setLabel(QObject::tr("Right Click a Property to Add it Here"));
        placeholder->setPath(group);
    }
    return placeholder;
}

bool isShown(const OxProperty* property, bool showHidden)
{
    return showHidden || !property->isHidden();
}

// The widget group that holds `group` directly.
OxWidgetGroup* parentGroupOf(const OxWidgetGroup* group)
{
    // Other widgets can lie between a group and its holder, so the whole parent chain is searched;
    // a chain without a group gives null.
    for (QWidget* parent = group->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* holder = qobject_cast<OxWidgetGroup*>(parent))
            return holder;
    return nullptr;
}

// Visits subgroups before the group's own widgets; Shift selection counts its ranges in this
// order. Widgets that are not property widgets are left out.
void collectActiveWidgets(const OxWidgetGroup* group, QList<OxPropertyWgt*>& widgets)
{
    for (const OxWidgetGroup* child : group->getGroups())
        collectActiveWidgets(child, widgets);
    for (QWidget* widget : group->getWidgets())
        if (auto* propertyWidget = qobject_cast<OxPropertyWgt*>(widget))
            widgets << propertyWidget;
}

// Records a group ahead of its subgroups. `visible` tells whether the direct parent was open: with
// "Body" open and "Body/Arms" collapsed, "Body/Arms" is stored as visible and "Body/Arms/Hand" as
// not visible.
void storeGroupStates(const OxWidgetGroup* group, const QString& path, bool visible, QList<OxPaneListGroupState>& states)
{
    states.append({path, group->isCollapsed(), visible});
    for (const OxWidgetGroup* child : group->getGroups())
        storeGroupStates(child, path + QLatin1Char('/') + child->text(), !group->isCollapsed(), states);
}

} // namespace

struct OxPropertyPaneList::Private {
    QWidget* central = nullptr;
    OxWidgetListLayout* layout = nullptr;
    // Top-level groups in list order. Inactive ones stay here as spares for findGroup.
    QList<OxWidgetGroup*> groups;
    // Held by pointer, so a pool returned by poolFor keeps its address when the vector grows.
    std::vector<std::unique_ptr<OxPropertyWgtPool>> pools;
    std::vector<std::unique_ptr<OxPaneListNodeState>> nodeStates;
    // The widget a Shift click extends from; it becomes null by itself when the widget is deleted.
    QPointer<OxPropertyWgt> anchor;
    bool showHidden = false;
    bool mouseOverSliders = false;
    // Has to match the number of selected widgets, so single changes go through setWidgetSelected;
    // resetList and clearSelection deselect in bulk and set it to zero.
    int selectedCount = 0;
    // Both favourites lists only serve to tell whether a placeholder line is needed; their
    // properties are not read back.
    QList<OxProperty*> localFavorites;
    QList<OxProperty*> figureFavorites;
    // The nodes the list currently stands for, noted by restoreViewStates and read by the next
    // storeViewStates.
    QList<QPointer<OxNode>> shownNodes;
    bool contextClicked = false;
    // With both modes on, favourites are shown beside the full groups. With only favoritesMode on,
    // the tree's properties appear just as favourites.
    bool favoritesMode = true;
    bool showAllMode = true;

    // Makes the pool on first use, so there is one for each widget class asked for, even for a
    // class that cannot be made; take then returns null.
    OxPropertyWgtPool* poolFor(const QString& className)
    {
        for (const auto& pool : pools)
            if (pool->getClassName() == className)
                return pool.get();
        pools.push_back(std::make_unique<OxPropertyWgtPool>(className));
        return pools.back().get();
    }

    // Compares addresses without touching the node, so a state whose node is gone does no harm to
    // the search.
    OxPaneListNodeState* stateOf(const OxNode* node) const
    {
        for (const auto& state : nodeStates)
            if (state->node == node)
                return state.get();
        return nullptr;
    }
};

OxPropertyPaneList::OxPropertyPaneList(QWidget* parent, const QString& name) : QScrollArea(parent), d(std::make_unique<Private>())
{
    setObjectName(name);
    const int margin = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::MarginMetric));
    const int frame = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::FrameWidthMetric));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, margin, 0);
    if (frame < 1) {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        setLineWidth(frame);
    }
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    d->central = new QWidget;
    setBackgroundRole(QPalette::Dark);
    setWidget(d->central);
    d->central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    d->layout = new OxWidgetListLayout(d->central);
    d->layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->setAlignment(Qt::AlignTop);
    setWidgetResizable(true);
}

// Defined here because Private is complete only in this file, and unique_ptr needs the complete
// type to delete it.
OxPropertyPaneList::~OxPropertyPaneList() = default;

bool OxPropertyPaneList::getFavoritesMode() const
{
    return d->favoritesMode;
}

void OxPropertyPaneList::setFavoritesMode(bool on)
{
    d->favoritesMode = on;
}

bool OxPropertyPaneList::getShowAllMode() const
{
    return d->showAllMode;
}

void OxPropertyPaneList::setShowAllMode(bool on)
{
    d->showAllMode = on;
}

// Only stores the setting; resetList passes it to the pools, so it takes effect with the next
// rebuild.
void OxPropertyPaneList::setMouseOverSliders(bool on)
{
    d->mouseOverSliders = on;
}

QWidget* OxPropertyPaneList::getCentralWidget() const
{
    return d->central;
}

void OxPropertyPaneList::updateCentralWidgetGeometry()
{
    d->central->updateGeometry();
}

void OxPropertyPaneList::resizeEvent(QResizeEvent* event)
{
    // The event carries the viewport's size. Pinning the content to that width makes the widgets
    // fit, as the horizontal scroll bar is switched off.
    d->central->setFixedWidth(event->size().width());
    QScrollArea::resizeEvent(event);
}

// Empties the list for a rebuild without touching the stored view states or the list of shown
// nodes. Pools take their widgets back and groups become spares.
void OxPropertyPaneList::resetList()
{
    for (const auto& pool : d->pools) {
        pool->release();
        pool->setMouseOverSliders(d->mouseOverSliders);
    }
    for (OxWidgetGroup* group : qAsConst(d->groups)) {
        group->removeAllChildren();
        group->setActive(false);
    }
    d->localFavorites.clear();
    d->figureFavorites.clear();
    d->anchor.clear();
    // Releasing the pools has already deselected the widgets that were in use, so the count
    // follows without a selectionCleared signal.
    d->selectedCount = 0;
}

// Resolves the first part of the path here and leaves the rest to the group found:
// "/Body/Arms/Hand" gives the head "Body" and the rest "Arms/Hand". Returns null when the first
// part has no active group and `create` is false.
OxWidgetGroup* OxPropertyPaneList::findGroup(const QString& path, bool create)
{
    QString rest = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? rest : rest.left(slash);
    rest = slash < 0 ? QString() : rest.mid(slash + 1);
    OxWidgetGroup* found = nullptr;
    OxWidgetGroup* spare = nullptr;
    // An inactive group does not count as found even if its caption matches, since that caption is
    // left from earlier use; the first such group is kept as a spare to be renamed.
    for (OxWidgetGroup* group : qAsConst(d->groups)) {
        if (group->isActive() && group->text() == head) {
            found = group;
            break;
        }
        if (!group->isActive() && !spare)
            spare = group;
    }
    if (!found) {
        if (!create)
            return nullptr;
        if (spare) {
            spare->setText(head);
            spare->setActive(true);
            found = spare;
        } else {
            found = new OxWidgetGroup(d->layout, head, QStringLiteral("WidgetGroup"), 0, d->central);
            d->groups << found;
        }
    }
    // Even a lookup without `create` shows the top-level group, so a caller that wants it hidden
    // has to do that after the call.
    found->show();
    return rest.isEmpty() ? found : found->getGroup(rest, create);
}

bool OxPropertyPaneList::moveGroupToEnd(OxWidgetGroup* group)
{
    // The list and the layout are changed together so that both keep the same order;
    // getActiveWidgets depends on the list's. A group not in the list, null included, falls
    // through to the holder search.
    if (d->groups.removeOne(group)) {
        d->groups << group;
        d->layout->moveGroupToEnd(group);
        return true;
    }
    OxWidgetGroup* holder = group ? parentGroupOf(group) : nullptr;
    if (!holder)
        return false;
    holder->moveWidgetListGroupToEnd(group);
    return true;
}

// Handles top-level groups only; for a subgroup it returns false and changes nothing.
bool OxPropertyPaneList::moveGroupToFront(OxWidgetGroup* group)
{
    if (!d->groups.removeOne(group))
        return false;
    d->groups.prepend(group);
    d->layout->moveGroupToFront(group);
    return true;
}

void OxPropertyPaneList::collapseToTopLevel()
{
    // A child is collapsed before its own children are visited, so grandchildren find a closed
    // parent and are hidden. The lambda is a std::function because it has to call itself.
    std::function<void(OxWidgetGroup*)> collapseBelow = [&](OxWidgetGroup* group) {
        for (OxWidgetGroup* child : group->getGroups()) {
            child->setCollapsed(true);
            child->setVisible(!group->isCollapsed());
            collapseBelow(child);
        }
    };
    for (OxWidgetGroup* group : qAsConst(d->groups)) {
        if (!group->isActive()) {
            group->hide();
            continue;
        }
        collapseBelow(group);
        // A top-level group stays open when it has subgroups, so their closed headers can be seen,
        // and is closed when it holds only widgets.
        group->setCollapsed(group->getGroups().isEmpty());
    }
}

bool OxPropertyPaneList::addPropertyWidget(OxProperty* property, OxWidgetGroup* group, bool force)
{
    if (!property || !group)
        return false;
    // In a favourites-only list a property gets no widget in its own group, only one under "Local
    // Favorites" if it is a favourite. `force` bypasses this for the figure favourites.
    if (!force && !d->showAllMode && group->text() != kLocalFavorites) {
        addLocalFavorite(property, group);
        return false;
    }
    const QString widgetClass = property->getWidgetClass();
    for (QWidget* child : group->getWidgets()) {
        auto* widget = qobject_cast<OxPropertyWgt*>(child);
        const OxProperty* first = widget ? widget->getFirstProperty() : nullptr;
        // Sharing needs the same widget class and the same label within this group. Two selected
        // nodes that both have an "X Rotate" float property there get one widget holding both
        // properties.
        if (first && QLatin1String(widget->metaObject()->className()) == widgetClass &&
            first->getLabel() == property->getLabel()) {
            widget->addProperty(property);
            return true;
        }
    }
    OxPropertyWgt* widget = d->poolFor(widgetClass)->take(this);
    // The pool has no widget when the class cannot be made or its limit is reached; the property
    // is then left out of the list.
    if (!widget)
        return false;
    widget->setParent(d->central);
    widget->addProperty(property);
    group->addWidget(widget);
    addLocalFavorite(property, group);
    return true;
}

void OxPropertyPaneList::addLocalFavorite(OxProperty* property, OxWidgetGroup* group)
{
    // The check on the group ends the mutual recursion: addPropertyWidget calls back here for the
    // favourites group, and that call returns at once.
    if (!d->favoritesMode || !property->isFavorite() || group->text() == kLocalFavorites)
        return;
    addPropertyWidget(property, findGroup(kLocalFavorites, true), false);
    d->localFavorites << property;
}

void OxPropertyPaneList::addPropertyToGroup(OxProperty* property)
{
    if (property)
        addPropertyWidget(property, findGroup(property->getGroup(), true), false);
}

bool OxPropertyPaneList::addGroup(OxPropertyGroup* group)
{
    const QString path = group->getPath();
    bool added = false;
    if (!d->favoritesMode && path == kLocalFavorites) {
        // A stored group of that name never competes with the favourites.
    } else if (!d->favoritesMode || d->showAllMode) {
        OxWidgetGroup* widgetGroup = nullptr;
        for (OxProperty* property : group->getProperties()) {
            if (!isShown(property, d->showHidden))
                continue;
            // The group is looked up at the first shown property, so a tree group whose properties
            // are all hidden makes no empty widget group here.
            if (!widgetGroup)
                widgetGroup = findGroup(path, true);
            property->setPath(path);
            // The call stands left of `||` so that it runs for each property; the other way round,
            // the first success would stop further widgets from being made.
            added = addPropertyWidget(property, widgetGroup, false) || added;
        }
    } else {
        for (OxProperty* property : group->getProperties()) {
            if (!isShown(property, d->showHidden) || !property->isFavorite())
                continue;
            addPropertyWidget(property, findGroup(kLocalFavorites, true), false);
            // Recorded here because addLocalFavorite ignores properties whose group is already
            // "Local Favorites".
            d->localFavorites << property;
            added = true;
        }
    }
    for (OxPropertyGroup* child = group->getFirstChild(); child; child = child->getNextSibling())
        added = addGroup(child) || added;
    // A favourites-only list shows its properties under "Local Favorites":
    // the groups of their own paths are not made there, to stay free of empty ones.
    const bool ownGroups = !d->favoritesMode || d->showAllMode;
    // A group that added nothing itself is still set up when a subgroup did, since `added`
    // includes the children's results.
    if (OxWidgetGroup* widgetGroup = added ? findGroup(path, ownGroups) : nullptr) {
        widgetGroup->setCollapsed(group->getCollapsed());
        widgetGroup->resetLayout();
        // Widget groups are reused, so the same pair can meet again in a later rebuild; the unique
        // connection keeps one toggle from being reported twice.
        connect(widgetGroup, &OxWidgetGroup::collapsedChanged, group, &OxPropertyGroup::setCollapsed, Qt::UniqueConnection);
    }
    return added;
}

bool OxPropertyPaneList::addPropertyGroups(OxPropertyGroupTree* tree, bool showHidden)
{
    d->showHidden = showHidden;
    if (!tree)
        return false;
    // Made before the tree is walked, so the favourites group exists even when no property turns
    // out to be a favourite.
    if (d->favoritesMode)
        moveGroupToEnd(findGroup(kLocalFavorites, true));
    bool added = false;
    for (OxPropertyGroup* group = tree->getFirstChild(); group; group = group->getNextSibling())
        added = addGroup(group) || added;
    return added;
}

bool OxPropertyPaneList::addFigureGroup(OxPropertyGroup* group, OxNode* node)
{
    bool added = false;
    const QString name = qobject_cast<OxSkeleton*>(node) ? QString(kFigureSubgroup) : node->getLabel();
    // A skeleton's favourites go to "Figure Favorites/Figure/", those of a node labelled "Head" to
    // "Figure Favorites/Head/".
    const QString path = QString(kFigureFavorites) + QStringLiteral("/%1/").arg(name);
    bool here = false;
    for (OxProperty* property : group->getProperties()) {
        if (!isShown(property, d->showHidden) || !property->isGlobalFavorite())
            continue;
        // Forced, so that figure favourites get their widget in a favourites-only list too.
        addPropertyWidget(property, findGroup(path, true), true);
        d->figureFavorites << property;
        here = true;
    }
    if (here)
        findGroup(path, true)->resetLayout();
    for (OxPropertyGroup* child = group->getFirstChild(); child; child = child->getNextSibling())
        added = addFigureGroup(child, node) || added;
    return added || here;
}

bool OxPropertyPaneList::addFigureFavorites(OxPropertyGroupTree* tree, OxNode* node, bool showHidden)
{
    d->showHidden = showHidden;
    if (!d->favoritesMode || !tree || !node)
        return false;
    findGroup(kLocalFavorites, true);
    const bool figure = oxIsFigureNode(node);
    if (figure)
        findGroup(kFigureFavorites, true);
    bool added = false;
    for (OxPropertyGroup* group = tree->getFirstChild(); group; group = group->getNextSibling())
        added = addFigureGroup(group, node) || added;
    if (figure) {
        // Subgroups can be left without children after a reset; they are deactivated before the
        // parent is laid out so they take no part in it.
        deactivateEmptySubgroups(kFigureFavorites);
        findGroup(kFigureFavorites, true)->resetLayout();
    }
    return added;
}

// Completes a rebuild after the last property was added: fills empty favourites groups with a
// placeholder, drops the figure group when no figure node is selected, and fits the content to its
// layout.
void OxPropertyPaneList::finishUpdate()
{
    d->layout->invalidate();
    d->layout->update();
    if (d->favoritesMode && d->localFavorites.isEmpty()) {
        OxLabelProperty* placeholder = favoritesPlaceholder(kLocalFavorites);
        d->localFavorites << placeholder;
        addPropertyWidget(placeholder, findGroup(kLocalFavorites, true), false);
    }
    bool figureSelected = false;
    // Without a scene nothing counts as selected. One bone or skeleton among the selected nodes is
    // enough.
    for (int i = 0; oxScene && i < oxScene->getNumSelectedNodes(); ++i)
        figureSelected = figureSelected || oxIsFigureNode(oxScene->getSelectedNode(i));
    if (figureSelected) {
        if (d->favoritesMode && d->figureFavorites.isEmpty()) {
            OxLabelProperty* placeholder = favoritesPlaceholder(kFigureFavorites);
            d->figureFavorites << placeholder;
            addPropertyWidget(placeholder, findGroup(kFigureFavorites, true), true);
        }
    } else if (OxWidgetGroup* figureGroup = findGroup(kFigureFavorites, false)) {
        figureGroup->setActive(false);
    }
    // Measured last, because the placeholders added above also need room.
    d->central->setMinimumSize(d->layout->minimumSize());
    d->central->updateGeometry();
}

void OxPropertyPaneList::deactivateEmptySubgroups(const QString& path)
{
    OxWidgetGroup* group = findGroup(path, false);
    if (!group)
        return;
    for (OxWidgetGroup* child : group->getGroups())
        if (!child->hasChildren())
            child->setActive(false);
}

QList<OxPropertyWgt*> OxPropertyPaneList::getActiveWidgets() const
{
    QList<OxPropertyWgt*> widgets;
    for (const OxWidgetGroup* group : qAsConst(d->groups))
        if (group->isActive())
            collectActiveWidgets(group, widgets);
    return widgets;
}

// Does nothing when the state is unchanged; otherwise selecting a widget twice would count it
// twice.
void OxPropertyPaneList::setWidgetSelected(OxPropertyWgt* widget, bool selected)
{
    if (widget->isSelected() == selected)
        return;
    widget->setSelected(selected);
    d->selectedCount += selected ? 1 : -1;
}

bool OxPropertyPaneList::eventFilter(QObject* watched, QEvent* event)
{
    // The pools install this list as event filter on the widgets they make. The press is only
    // observed here, and the base class decides whether it goes on to the widget.
    auto* widget = event->type() == QEvent::MouseButtonPress ? qobject_cast<OxPropertyWgt*>(watched) : nullptr;
    if (widget)
        selectPressed(widget, *static_cast<QMouseEvent*>(event));
    return QScrollArea::eventFilter(watched, event);
}

void OxPropertyPaneList::selectPressed(OxPropertyWgt* widget, const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton) {
        d->contextClicked = true;
        // A right click on a selected widget keeps the whole selection, so a context command can
        // apply to all of it; on any other widget it selects just that one.
        if (widget->isSelected() && d->selectedCount > 0)
            return;
        clearSelection();
        setWidgetSelected(widget, true);
        return;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        setWidgetSelected(widget, !widget->isSelected());
        d->anchor = widget;
        return;
    }
    if (event.modifiers() & Qt::ShiftModifier) {
        const QList<OxPropertyWgt*> widgets = getActiveWidgets();
        const int to = widgets.indexOf(widget);
        // The anchor may be missing or no longer in the list. With the anchor at 5 and a click at
        // 2, widgets 2 to 5 are selected; with no anchor, the range runs from the clicked widget
        // to the last.
        const int from = d->anchor ? widgets.indexOf(d->anchor) : -1;
        const int first = from < 0 ? to : qMin(from, to);
        const int last = from < 0 ? widgets.size() - 1 : qMax(from, to);
        for (int i = qMax(first, 0); i <= last; ++i)
            setWidgetSelected(widgets[i], true);
        // The anchor moves to the clicked widget, so a further Shift click extends from there, and
        // widgets selected earlier stay selected.
        d->anchor = widget;
        return;
    }
    clearSelection();
    setWidgetSelected(widget, true);
    d->anchor = widget;
}

// Deselects through the pools rather than the groups, then resets anchor and count together. The
// signal comes last, so listeners already see a count of zero.
void OxPropertyPaneList::clearSelection()
{
    for (const auto& pool : d->pools)
        for (OxPropertyWgt* widget : pool->getWidgets())
            widget->setSelected(false);
    d->anchor.clear();
    d->selectedCount = 0;
    emit selectionCleared();
}

int OxPropertyPaneList::getNumSelected() const
{
    return d->selectedCount;
}

// Applies the flag to all properties of each selected widget, so a shared widget changes it for
// several nodes at once. The widgets end up deselected.
void OxPropertyPaneList::setSelectedFlag(bool on, bool global)
{
    for (OxPropertyWgt* widget : getActiveWidgets()) {
        if (!widget->isSelected())
            continue;
        setWidgetSelected(widget, false);
        for (OxProperty* property : widget->getProperties())
            global ? property->setIsGlobalFavorite(on) : property->setIsFavorite(on);
    }
}

void OxPropertyPaneList::setSelectedFavorite(bool on)
{
    setSelectedFlag(on, false);
}

void OxPropertyPaneList::setSelectedGlobalFavorite(bool on)
{
    setSelectedFlag(on, true);
}

void OxPropertyPaneList::getSelectionFavoriteState(bool& anyFigure, bool& anyLocal, bool& anyNeither) const
{
    for (const OxPropertyWgt* widget : getActiveWidgets()) {
        const OxProperty* property = widget->getFirstProperty();
        if (!property || !property->isSelected())
            continue;
        anyFigure = anyFigure || property->isGlobalFavorite();
        anyLocal = anyLocal || property->isFavorite();
        anyNeither = anyNeither || (!property->isGlobalFavorite() && !property->isFavorite());
        if (anyFigure && anyLocal && anyNeither)
            return;
    }
}

bool OxPropertyPaneList::wasContextClicked() const
{
    return d->contextClicked;
}

void OxPropertyPaneList::clearContextClicked()
{
    d->contextClicked = false;
}

// Saves the present view for the nodes noted by the last restoreViewStates; before the first one
// there are none and nothing is stored. Nodes shown together get the same groups and scroll
// position.
void OxPropertyPaneList::storeViewStates()
{
    for (const QPointer<OxNode>& node : qAsConst(d->shownNodes)) {
        if (!node)
            continue;
        OxPaneListNodeState* state = d->stateOf(node);
        if (!state) {
            d->nodeStates.push_back(std::make_unique<OxPaneListNodeState>());
            state = d->nodeStates.back().get();
            state->node = node;
        }
        state->scrollPosition = verticalScrollBar()->sliderPosition();
        state->groups.clear();
        for (const OxWidgetGroup* group : qAsConst(d->groups))
            if (group->isActive())
                storeGroupStates(group, group->text(), true, state->groups);
    }
}

void OxPropertyPaneList::restoreViewStates()
{
    d->shownNodes.clear();
    for (int i = 0; oxScene && i < oxScene->getNumSelectedNodes(); ++i) {
        OxNode* node = oxScene->getSelectedNode(i);
        // Noted before the state is looked up, so a node shown for the first time gets its state
        // at the next store.
        d->shownNodes << node;
        const OxPaneListNodeState* state = d->stateOf(node);
        if (!state)
            return;
        for (const OxPaneListGroupState& groupState : state->groups) {
            // Groups are only looked up, not made: a stored path that this rebuild did not produce
            // is skipped. "Figure Favorites" itself keeps its current state, while its subgroups
            // are restored.
            OxWidgetGroup* group = groupState.path == kFigureFavorites ? nullptr : findGroup(groupState.path, false);
            if (!group)
                continue;
            group->setCollapsed(groupState.collapsed);
            group->setVisible(groupState.visible);
        }
        // Posted rather than done at once, because the scroll range is not final until the new
        // layout has been processed.
        QCoreApplication::postEvent(this, new OxPropertyPaneListScrollEvent(state->scrollPosition));
    }
}

void OxPropertyPaneList::clearViewStates()
{
    d->nodeStates.clear();
    d->shownNodes.clear();
}

// Has to be called when a node goes away, since states are matched by address and a later node
// could be given the same one.
void OxPropertyPaneList::removeViewState(OxNode* node)
{
    d->nodeStates.erase(
        std::remove_if(d->nodeStates.begin(), d->nodeStates.end(), [node](const auto& state) { return state->node == node; }),
        d->nodeStates.end());
}

void OxPropertyPaneList::customEvent(QEvent* event)
{
    // The cast relies on the event type alone, so events posted with kScrollEvent must be of this
    // class.
    if (event->type() == kScrollEvent)
        verticalScrollBar()->setSliderPosition(static_cast<OxPropertyPaneListScrollEvent*>(event)->getPosition());
    else
        QScrollArea::customEvent(event);
}
