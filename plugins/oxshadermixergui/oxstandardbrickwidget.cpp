/*
 * Builds a brick's rows as collapsible groups of outputs, inputs and settings, and keeps the
 * brick's frame fitted to them. Changes to the brick or its parameters only post a rebuild event;
 * handling it discards the groups and makes them anew from the brick. Folding, showing, restyling
 * or a row's layout request posts a refit event, which resizes the frame and then announces that
 * connections must be updated. Each build records which row stands for which parameter, and both
 * the connector positions and the label menu are looked up from that record.
 */
#include "oxstandardbrickwidget.h"

#include "oxapp.h"
#include "oxbasicpropertywgt.h"
#include "oxbrickparam.h"
#include "oxclassfactory.h"
#include "oxconnectoritem.h"
#include "oxinputbox.h"
#include "oxlabelpropertywgt.h"
#include "oxmainwindow.h"
#include "oxoutputlabelproperty.h"
#include "oxparamproperties.h"
#include "oxpropertywgt.h"
#include "oxshaderbrick.h"
#include "oxshadermixerguikeys.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"
#include "oxwidgetgroup.h"
#include "oxwidgetlistlayout.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QtMath>
#include <algorithm>

using namespace OxShaderMixerGuiKeys;

namespace {

// Widget class factories by class name, shared by every standard brick
// widget; only names that were found are kept.
QHash<QString, const OxClassFactory*>& widgetFactoryCache()
{
    static QHash<QString, const OxClassFactory*> cache;
    return cache;
}

// A null from the cache means the name is not in it. Names that were not found are asked for again
// on each call, so a class registered later is still picked up.
const OxClassFactory* findWidgetFactory(const QString& className)
{
    QHash<QString, const OxClassFactory*>& cache = widgetFactoryCache();
    if (const OxClassFactory* cached = cache.value(className))
        return cached;
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(className) : nullptr;
    if (factory)
        cache.insert(className, factory);
    return factory;
}

} // namespace

struct OxStandardBrickWidget::Data {
    OxWidgetListLayout* layout = nullptr;
    // A group is null until a build needs it and again after removeGroups, so null means there is
    // no such group to fold or measure.
    OxWidgetGroup* outputsGroup = nullptr;
    OxWidgetGroup* inputsGroup = nullptr;
    OxWidgetGroup* settingsGroup = nullptr;
    // The row that stands for each parameter: its label widget, or the bar of its sub-group when
    // it has editors. Cleared at the start of every rebuild, as the widgets are deleted with it.
    QHash<OxBrickParam*, QWidget*> paramWidgets;
    // Holds the label properties made here for parameters without editors, for as long as their
    // rows show them.
    OxTArray<OxTSharedPointer<OxOutputLabelProperty>> outputLabels{8};
    // True from the post of a rebuild until rebuildGroups starts, so a burst of changes costs one
    // rebuild.
    bool rebuildPosted = false;
    // True while a refit is waiting or running; the event filter posts no further one meanwhile.
    bool resizePosted = false;
    // The parameter the context menu was opened on, for promptForLabel to take. A rebuild resets
    // it.
    OxBrickParam* labelParam = nullptr;
    // The side the output ports were on at the last build.
    bool builtRightToLeft = false;
};

OxStandardBrickWidget::OxStandardBrickWidget() : d(new Data)
{
    setContentsMargins(0, 0, 0, 0);
    d->layout = new OxWidgetListLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->setAlignment(Qt::AlignTop);
    setLayout(d->layout);
    // Hiding advanced parameters decides which rows get editors, so a change needs a rebuild and
    // not just a refit.
    connect(this, &OxBrickOptionsFrame::hideAdvancedChanged, this, &OxStandardBrickWidget::paramChange);
    // Output labels keep clear of their ports on the side the ports are on.
    d->builtRightToLeft = isRightToLeft();
    // A refit emits this signal too, so a switch of side is noticed there. The rebuild records the
    // new side, so the refit that follows finds both equal and the cycle ends.
    connect(this, &OxBrickOptionsFrame::updateConnections, this, [this] {
        if (d->builtRightToLeft != isRightToLeft())
            paramChange();
    });
}

OxStandardBrickWidget::~OxStandardBrickWidget() = default;

void OxStandardBrickWidget::setBrick(OxShaderBrick* brick)
{
    // Cuts every connection from the old brick to this widget, so its later changes cause no
    // rebuild here, and setting the same brick again does not connect it twice.
    if (OxShaderBrick* old = getBrick())
        old->disconnect(this);
    OxBrickOptionsFrame::setBrick(brick);
    // Runs at once and not through an event, after the base class has the new brick, since it
    // reads getBrick(). With a null brick it just removes the old groups.
    rebuildGroups();
    if (!brick)
        return;
    connect(brick, &OxShaderBrick::paramAdded, this, &OxStandardBrickWidget::paramChange);
    connect(brick, &OxShaderBrick::paramRemoved, this, &OxStandardBrickWidget::paramChange);
    connect(brick, &OxShaderBrick::connectionsChanged, this, &OxBrickOptionsFrame::updateConnections);
}

// Posting puts the rebuild off until control returns to the event loop, so the signal that asked
// for it has finished before any row is deleted. Three parameters added in a row post one event.
void OxStandardBrickWidget::paramChange()
{
    if (d->rebuildPosted)
        return;
    d->rebuildPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kRebuildEvent));
}

// Posts a refit even when one is already waiting; only the event filter checks the flag first.
void OxStandardBrickWidget::collapsedFired()
{
    d->resizePosted = true;
    QCoreApplication::postEvent(this, new QEvent(kRefitEvent));
}

bool OxStandardBrickWidget::event(QEvent* event)
{
    if (event->type() == kRefitEvent) {
        // The frame gets its new size before connections are told to update, so they read the
        // final row positions. The flag is cleared last, so layout requests that reach the filter
        // during the refit post no other.
        resetLayout(true);
        emit updateConnections();
        d->resizePosted = false;
        return true;
    }
    if (event->type() == kRebuildEvent) {
        rebuildGroups();
        return true;
    }
    return OxBrickOptionsFrame::event(event);
}

void OxStandardBrickWidget::showEvent(QShowEvent* event)
{
    collapsedFired();
    OxBrickOptionsFrame::showEvent(event);
}

void OxStandardBrickWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        collapsedFired();
    OxBrickOptionsFrame::changeEvent(event);
}

bool OxStandardBrickWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A row that wants another size, such as an editor that grew, leads to a refit. The event
    // itself is passed on, not swallowed.
    if (qobject_cast<OxPropertyWgt*>(watched) && event->type() == QEvent::LayoutRequest && !d->resizePosted)
        collapsedFired();
    return OxBrickOptionsFrame::eventFilter(watched, event);
}

void OxStandardBrickWidget::removeGroups()
{
    // Walks the addresses of the members, so that each pointer can be reset to null after its
    // group is deleted.
    for (OxWidgetGroup** group : {&d->inputsGroup, &d->outputsGroup, &d->settingsGroup}) {
        if (!*group)
            continue;
        (*group)->removeAllChildren();
        d->layout->removeWidget(*group);
        delete *group;
        *group = nullptr;
    }
}

void OxStandardBrickWidget::rebuildGroups()
{
    // Cleared first, so a change that arrives during the build posts a new rebuild and is not
    // lost.
    d->rebuildPosted = false;
    d->builtRightToLeft = isRightToLeft();
    d->paramWidgets.clear();
    d->labelParam = nullptr;
    // The label widgets go before the label properties they show.
    removeGroups();
    d->outputLabels.removeAll();
    OxShaderBrick* brick = getBrick();
    if (!brick)
        return;
    // Properties that belong to some parameter and are shown in its row. With five properties on
    // the brick and three in here, two are left for the general rows.
    QSet<OxProperty*> used;
    used.reserve(brick->getNumProperties());
    for (QListIterator<OxBrickParam*> it = brick->getParameterIterator(); it.hasNext();)
        for (OxProperty* property : oxParamProperties(it.next()))
            used.insert(property);
    // Both output directions fill one group: the first call that finds a parameter makes it, and
    // the second adds to it.
    buildParamGroup(tr("Outputs"), OxBrickParam::LocalOutput, d->outputsGroup);
    buildParamGroup(tr("Outputs"), OxBrickParam::ShaderOutput, d->outputsGroup);
    const bool separate = brick->shouldSeperateLocalProperties();
    // Without separate settings the left-over properties come first in the inputs group, which is
    // then made even when it stays empty. With them they go last, in a group made only if there
    // are any.
    if (!separate) {
        if (!d->inputsGroup)
            d->inputsGroup = makeGroup(tr("Inputs"));
        addRemainingProperties(used, d->inputsGroup);
    }
    buildParamGroup(tr("Inputs"), OxBrickParam::ExpressionInput, d->inputsGroup);
    buildParamGroup(tr("Inputs"), OxBrickParam::ValueInput, d->inputsGroup);
    if (separate) {
        const QList<OxProperty*>& all = brick->propertyList();
        const bool anyFree = std::any_of(all.begin(), all.end(), [&used](OxProperty* p) { return !used.contains(p); });
        if (anyFree) {
            if (!d->settingsGroup)
                d->settingsGroup = makeGroup(tr("Settings"));
            addRemainingProperties(used, d->settingsGroup);
        }
    }
    d->layout->invalidate();
    setMinimumSize(d->layout->minimumSize());
    // Without a frame there is nothing to fit yet.
    if (getBrickFrame())
        collapsedFired();
}

OxWidgetGroup* OxStandardBrickWidget::makeGroup(const QString& label)
{
    auto* group = new OxWidgetGroup(d->layout, label, label + QStringLiteral("Group"), 0);
    connect(group, &OxWidgetGroup::collapsedChanged, this, &OxStandardBrickWidget::collapsedFired);
    return group;
}

// The group is passed by reference and made at the first parameter of the direction, so a
// direction without parameters leaves no empty group.
void OxStandardBrickWidget::buildParamGroup(const QString& groupName, int direction, OxWidgetGroup*& group)
{
    for (QListIterator<OxBrickParam*> it = getBrick()->getParameterIterator(); it.hasNext();) {
        OxBrickParam* param = it.next();
        if (param->getDirection() != direction)
            continue;
        if (!group)
            group = makeGroup(groupName);
        // Each rebuild visits the same parameters again; the unique connection keeps these from
        // piling up.
        connect(param, &OxBrickParam::labelChanged, this, &OxStandardBrickWidget::paramChange, Qt::UniqueConnection);
        connect(param, &OxBrickParam::typeChanged, this, &OxStandardBrickWidget::paramChange, Qt::UniqueConnection);
        // A hidden advanced parameter keeps its row, and so its connector; only its editors go.
        const bool editorsHidden = param->getIsAdvanced() && hidesAdvanced() && param->getNumConnections() < 1;
        const QList<OxProperty*> properties = editorsHidden ? QList<OxProperty*>() : oxParamProperties(param);
        if (properties.isEmpty()) {
            auto* label = new OxOutputLabelProperty(param->getLabel());
            OxTSharedPointer<OxOutputLabelProperty> held(label);
            // The label property is kept only when a widget was made for it; otherwise the
            // parameter gets no row.
            if (QWidget* widget = createPropertyWidget(label, group)) {
                d->outputLabels.add(held);
                d->paramWidgets.insert(param, widget);
                keepLabelClearOfPort(widget, param);
            }
            continue;
        }
        auto* sub = new OxWidgetGroup(nullptr, param->getLabel(), QStringLiteral("WidgetGroup"), 1, group);
        group->addGroup(sub);
        connect(sub, &OxWidgetGroup::collapsedChanged, this, &OxStandardBrickWidget::collapsedFired);
        // The bar is the row, so the connector has a place even while the editors below it are
        // folded away.
        d->paramWidgets.insert(param, sub->getBar());
        for (OxProperty* property : properties)
            createPropertyWidget(property, sub);
        sub->setCollapsed(true);
    }
}

void OxStandardBrickWidget::keepLabelClearOfPort(QWidget* row, OxBrickParam* param) const
{
    auto* basic = qobject_cast<OxBasicPropertyWgt*>(row);
    if (!basic || !param->isOutput())
        return;
    // The port's oval reaches into the brick as far as its type text makes it
    // wide; the label starts a small gap beyond, past the row's own margin.
    const int gap = 3;
    const QMargins rowMargins = basic->layout()->contentsMargins();
    // Right to left puts the outputs on the brick's left.
    const bool portLeft = isRightToLeft();
    const int reach = qCeil(OxConnectorItem::reachIntoBrick(param->getTypeText(), getConnectorSize())) + gap;
    // With a port reaching 11.2 into the brick, reach is 12 + 3 = 15; a row margin of 4 leaves 11
    // to add. A row margin of 20 already covers it, and the maximum gives 0.
    const int margin = std::max(0, reach - (portLeft ? rowMargins.left() : rowMargins.right()));
    basic->getLabel()->setContentsMargins(portLeft ? margin : 0, 0, portLeft ? 0 : margin, 0);
}

// Returns null, and adds nothing to the group, for a null property or when no property widget can
// be made.
QWidget* OxStandardBrickWidget::createPropertyWidget(OxProperty* property, OxWidgetGroup* group)
{
    if (!property)
        return nullptr;
    const QString className = property->getWidgetClass();
    const OxClassFactory* factory = findWidgetFactory(className);
    OxPropertyWgt* widget = nullptr;
    // A factory that makes some other kind of object yields null, and that object is deleted. The
    // built-in label widget stands in only when no factory was found.
    if (factory) {
        QObject* made = factory->newInstance();
        widget = qobject_cast<OxPropertyWgt*>(made);
        if (!widget)
            delete made;
    } else if (className == OxLabelPropertyWgt::widgetClassName()) {
        widget = new OxLabelPropertyWgt(nullptr, QString());
    }
    if (!widget)
        return nullptr;
    widget->setParent(this);
    widget->addProperty(property);
    group->addWidget(widget);
    // Lets eventFilter see the row's layout requests.
    widget->installEventFilter(this);
    return widget;
}

void OxStandardBrickWidget::addRemainingProperties(const QSet<OxProperty*>& used, OxWidgetGroup* group)
{
    for (OxProperty* property : getBrick()->propertyList())
        if (!used.contains(property))
            createPropertyWidget(property, group);
}

void OxStandardBrickWidget::resetLayout(bool updateParent)
{
    d->layout->invalidate();
    setMinimumSize(d->layout->minimumSize());
    QWidget* frame = getBrickFrame();
    if (!frame)
        return;
    if (!updateParent) {
        collapsedFired();
        return;
    }
    // Taken before the new minimum is set, which can itself resize the frame. The width is kept
    // and the height drops to the minimum: 200 by 300 with a minimum height of 120 becomes 200 by
    // 120.
    const QSize size = frame->size();
    if (QLayout* frameLayout = frame->layout()) {
        frameLayout->invalidate();
        frame->setMinimumSize(frameLayout->minimumSize());
    }
    if (size.isValid())
        frame->resize(size.width(), frame->minimumHeight());
}

// Gives the height, in this widget's coordinates, at which a parameter's connector belongs, or -1
// for a null parameter or one without a row. When the group is folded its bar stands in for the
// hidden row.
int OxStandardBrickWidget::getParamCenterY(OxBrickParam* param) const
{
    if (!param)
        return -1;
    QWidget* row = d->paramWidgets.value(param);
    const int direction = param->getDirection();
    if (direction == OxBrickParam::LocalOutput && d->outputsGroup && d->outputsGroup->isCollapsed())
        row = d->outputsGroup->getBar();
    else if (direction <= OxBrickParam::ExpressionInput && d->inputsGroup && d->inputsGroup->isCollapsed())
        row = d->inputsGroup->getBar();
    if (!row)
        return -1;
    const QPoint origin = row->mapTo(this, QPoint(0, 0));
    // The half is cut off: a row at 40 that is 21 high gives 50.
    return int(origin.y() + row->height() / 2.0f);
}

OxBrickParam* OxStandardBrickWidget::paramOfRow(QWidget* widget) const
{
    // Searches the map backwards by value, which is slow but only done for a context menu.
    return widget ? d->paramWidgets.key(widget, nullptr) : nullptr;
}

void OxStandardBrickWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* child = childAt(event->pos());
    if (!child)
        return;
    // childAt gives the innermost widget, often the label inside a row, so the parent is tried as
    // well.
    OxBrickParam* param = paramOfRow(child);
    if (!param)
        param = paramOfRow(child->parentWidget());
    if (!param)
        return;
    d->labelParam = param;
    QMenu menu(this);
    connect(menu.addAction(tr("Change Label...")), &QAction::triggered, this, &OxStandardBrickWidget::promptForLabel);
    // Events are still handled while the menu is open. A rebuild in that time resets labelParam,
    // and choosing the entry then does nothing.
    menu.exec(QCursor::pos());
}

void OxStandardBrickWidget::promptForLabel()
{
    // Takes the parameter and empties the member, so one menu choice leads to one prompt.
    OxBrickParam* param = std::exchange(d->labelParam, nullptr);
    if (!param)
        return;
    bool ok = false;
    const QString text =
        OxInputBox::getText(oxApp ? oxApp->getInterface() : nullptr, tr("Set Label"), tr("Label"), param->getLabel(), &ok);
    // A cancelled or empty entry keeps the old label. A new one returns through labelChanged,
    // which posts the rebuild that shows it.
    if (ok && !text.isEmpty())
        param->setLabel(text);
}
