/*
 * Keeps one graphics item for each brick it shows, keyed by brick id, in step with the brick user.
 * New bricks, whether from a menu, a drop, an undo step or the user's signal, pass through
 * insertBrick, which adds the brick to the user and then builds its item. Removal passes through
 * removeBrickItem, which records undo, takes the item off and settles who frees the brick. Both
 * change the user while its signals are connected to this scene, so flags and the order of map
 * changes guard against re-entry.
 */
#include "oxbrickuserscene.h"

#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxbrickdeleteundoitem.h"
#include "oxbrickfactory.h"
#include "oxbrickfactorymenu.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickgroup.h"
#include "oxbrickgroupundoitem.h"
#include "oxbrickparam.h"
#include "oxbrickparammime.h"
#include "oxbrickset.h"
#include "oxconnectoritem.h"
#include "oxdefaultbrickuser.h"
#include "oxelement.h"
#include "oxitemmodelreader.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxstyle.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <optional>

namespace {
const qreal kMinPos = 10;
const qreal kSelectedDepth = 9;
const qreal kUnselectedDepth = 8;
const qreal kFollowPathDepth = 25;
const int kArrangeTop = 148;
const int kArrangeRowGap = 20;
const int kVisibleMargin = 50;

// The next column starts one and a half widths of a brick to its right.
int nextColumn(int x, const QWidget* frame)
{
    // A frame 200 wide at x 10 puts the next column at 310.
    return x + int(1.5 * frame->width());
}

QString catalogueMimeType()
{
    // value(0) gives a null string instead of failing when the reader lists no type.
    static const QString type = OxItemModelReader().mimeTypes().value(0);
    return type;
}

QColor followPathColor()
{
    const auto* style = qobject_cast<const OxStyle*>(QApplication::style());
    const QPalette palette = style ? style->getColors() : QApplication::palette();
    return palette.brush(QPalette::Current, QPalette::Highlight).color();
}
} // namespace

struct OxBrickUserScene::Data {
    IOxBrickUser* user = nullptr;
    // Keyed by brick id; brickIDChanged moves an entry when its brick gets another id.
    QMap<uint, OxBrickGraphicsItem*> items;
    bool dragAccepted = false;
    bool rightToLeft = true;
    QGraphicsPathItem* followPath = nullptr;
    QGraphicsPolygonItem* followArrow = nullptr;
    QPointF pathStart;
    bool pathStartIsOutput = false;
    // Not owned. Each step takes itself out when it is destroyed.
    QList<OxBrickSceneUndoItem*> undoItems;
    QGraphicsView* view = nullptr;
    OxShaderMixerDockWidget* dock = nullptr;
    // Where the context menu was last opened; addBrick and toGroup put their new brick there.
    QPointF contextPos;
    QGraphicsItem* focusLabel = nullptr;
    OxConnectorItem* connectionItem = nullptr;
    bool connectMode = false;
    bool updating = false;
    // Set while insertBrick runs, so that a brickAdded signal from the user does not make
    // updateBricks insert the same brick a second time.
    OxShaderBrick* insertingBrick = nullptr;
};

OxBrickUserScene::OxBrickUserScene(IOxBrickUser* user, QGraphicsView* view, OxShaderMixerDockWidget* dock) : d(new Data)
{
    d->user = user;
    d->view = view;
    d->dock = dock;
    OxBrickFactory::registerMetaType();
    user->prepareForEditing();

    // A one-pixel widget that can take the focus when a brick is removed.
    auto* label = new QLabel;
    label->setFixedSize(1, 1);
    d->focusLabel = addWidget(label);
    d->focusLabel->setFlag(QGraphicsItem::ItemIsFocusable, true);
    d->focusLabel->setFlag(QGraphicsItem::ItemIsSelectable, true);

    QObject* element = user->getElement();
    // The element is held as a plain QObject here, which has no such signals to point at, so they
    // are connected by name.
    connect(element, SIGNAL(brickRemoved(OxShaderBrick*)), this, SLOT(brickRemoved(OxShaderBrick*)));
    connect(element, SIGNAL(brickAdded(OxShaderBrick*)), this, SLOT(updateBricks()));
}

OxBrickUserScene::~OxBrickUserScene()
{
    // Also drops the destroyed() connection, so the deletions below do not call back into connect
    // mode.
    setConnectMode(false);
    // Brick items go before the scene's own clean-up, so that each connector
    // still finds the line it made among the scene's items.
    const QList<OxBrickGraphicsItem*> bricks = d->items.values();
    // Emptied before the items die, so a lookup made during their destruction finds no
    // half-destroyed brick.
    d->items.clear();
    qDeleteAll(bricks);
    // Steps may live on in the undo stack; without a scene pointer their destructors do not call
    // back here.
    for (OxBrickSceneUndoItem* item : qAsConst(d->undoItems))
        item->clearScene();
    d.reset();
}

IOxBrickUser* OxBrickUserScene::getBrickUser() const
{
    return d->user;
}

OxShaderMixerDockWidget* OxBrickUserScene::getDockWindow() const
{
    return d->dock;
}

void OxBrickUserScene::registerUndoItem(OxBrickSceneUndoItem* item)
{
    d->undoItems.append(item);
}

bool OxBrickUserScene::recordUndoItem(OxBrickSceneUndoItem* item)
{
    // The scene takes the step over. After a false result the caller must not use it, since
    // without a stack it is already deleted.
    if (!oxUndoStack) {
        delete item;
        return false;
    }
    if (!oxUndoStack->push(item))
        return false;
    registerUndoItem(item);
    return true;
}

void OxBrickUserScene::unregisterUndoItem(OxBrickSceneUndoItem* item)
{
    d->undoItems.removeAll(item);
}

bool OxBrickUserScene::isRightToLeft() const
{
    return d->rightToLeft;
}

void OxBrickUserScene::setIsRightToLeft(bool onOff)
{
    if (onOff == d->rightToLeft)
        return;
    d->rightToLeft = onOff;
    for (OxBrickGraphicsItem* item : qAsConst(d->items))
        item->setOutputIsRightToLeft(onOff);
}

OxBrickGraphicsItem* OxBrickUserScene::findBrick(uint id) const
{
    return d->items.value(id, nullptr);
}

void OxBrickUserScene::insertBrick(OxShaderBrick* brick, QPointF& pos)
{
    if (!brick)
        return;
    // The user's own bricks (its list, undone deletions) are shown, not added again.
    const bool held = d->user->getBrick(uint(brick->getBrickID())) == brick;
    // A held brick that is already on the canvas is left alone, so repeated calls make no second
    // item.
    if (held && d->items.value(uint(brick->getBrickID()), nullptr) != nullptr)
        return;
    if (!held && !d->user->acceptsBrick(brick)) {
        // A root of another shader type (a light in a material, say) belongs in another window.
        if (oxApp)
            oxApp->warning(tr("The brick \"%1\" has no place in %2; open a window of a kind that takes it.")
                               .arg(brick->getPreferredName(), d->user->getName()));
        return;
    }
    d->insertingBrick = brick;
    // Both coordinates are raised to at least 10 and written back to the caller's point: (3, 40)
    // becomes (10, 40).
    if (float(pos.x()) < float(kMinPos))
        pos.setX(kMinPos);
    if (float(pos.y()) < float(kMinPos))
        pos.setY(kMinPos);
    // A held brick keeps its id; a new one is entered under the id that the user hands out on
    // adding it.
    const uint id = uint(held ? brick->getBrickID() : d->user->addBrick(brick));
    auto* item = new OxBrickGraphicsItem(brick, this);
    item->setOutputIsRightToLeft(d->rightToLeft);
    addItem(item);
    d->items.insert(id, item);
    item->getFrame()->move(int(pos.x()), int(pos.y()));
    // A brick can come back after an undo while its connection still stands; the unique flag keeps
    // it from being connected twice.
    connect(brick, &OxShaderBrick::brickIDChanged, this, &OxBrickUserScene::brickIDChanged, Qt::UniqueConnection);
    // After the move, so that the clamped place is what gets stored.
    item->setPositionSettings();
    d->insertingBrick = nullptr;
}

// Takes the brick over: it ends up with the user or deleted, so callers must not touch it
// afterwards.
void OxBrickUserScene::insertNewBrick(OxShaderBrick* brick, QPointF pos)
{
    if (!brick)
        return;
    insertBrick(brick, pos);
    // Nobody else holds a brick the user refused.
    if (d->user->getBrick(uint(brick->getBrickID())) != brick)
        delete brick;
}

void OxBrickUserScene::addBrickFromSettings(OxShaderBrick* brick)
{
    const QVariantMap& settings = brick->getBrickSettings();
    // A brick without stored coordinates starts at (0, 0), which insertBrick turns into (10, 10).
    QPointF pos(settings.value(QStringLiteral("PosX"), 0.0f).toFloat(), settings.value(QStringLiteral("PosY"), 0.0f).toFloat());
    insertBrick(brick, pos);
}

void OxBrickUserScene::updateBricks()
{
    if (d->insertingBrick || d->updating)
        return;
    d->updating = true;
    // The loop runs over its own copy of the map, so changes to the user's bricks meanwhile do not
    // upset the iterators.
    const QMap<int, OxShaderBrick*> bricks = d->user->getBricks();
    for (auto it = bricks.cbegin(); it != bricks.cend(); ++it)
        if (!d->items.value(uint(it.key()), nullptr))
            addBrickFromSettings(it.value());
    d->updating = false;
}

void OxBrickUserScene::addBrick(const OxBrickFactory& factory)
{
    insertNewBrick(factory.generateBrick(), d->contextPos);
}

void OxBrickUserScene::brickIDChanged(int oldId)
{
    // Without this move findBrick would miss the item under its new id. An id that has no item
    // changes nothing.
    OxBrickGraphicsItem* item = d->items.take(uint(oldId));
    if (item)
        d->items.insert(uint(item->getBrick()->getBrickID()), item);
}

void OxBrickUserScene::removeBrickItem(OxBrickGraphicsItem* item)
{
    // The entry leaves the map before the user is told, so a brickRemoved signal set off by
    // removeBrick below finds no item and does not start a second removal.
    if (!item || !d->items.remove(uint(item->getBrick()->getBrickID())))
        return;
    OxShaderBrick* brick = item->getBrick();
    bool recorded = false;
    if (oxUndoStack) {
        OxUndoStackHold hold;
        // The disconnections are recorded ahead of the deletion. Undo runs backwards, so the brick
        // is back before its links are.
        item->clearConections();
        recorded = recordUndoItem(new OxBrickDeleteUndoItem(brick, this));
        hold.accept(tr("Brick delete..."));
    }
    // removeItem passes ownership from the scene to the caller, which is why the item is deleted
    // below.
    removeItem(item);
    // A brick taken from the user here is the scene's to free, unless an undo
    // step holds it: the one recorded now, or the one being replayed.
    const bool taken = d->user->removeBrick(brick);
    const bool freeBrick = taken && !recorded && !(oxUndoStack && oxUndoStack->isReplaying());
    if (oxApp && !oxApp->isClosing()) {
        // Deferred, because the removal can be running inside a call from the item itself, such as
        // its close().
        item->deleteLater();
        if (freeBrick)
            brick->deleteLater();
        // Steps the focus onward, at most once per item counted at the start, so a circular tab
        // order cannot keep it running.
        for (int i = 0, n = items().size(); i < n && focusNextPrevChild(true); ++i) {
        }
        setFocusItem(d->focusLabel, Qt::OtherFocusReason);
        return;
    }
    // While the application closes, the event loop may not come round again to carry out a
    // deferred deletion.
    delete item;
    if (freeBrick)
        delete brick;
}

void OxBrickUserScene::selectedBricks(QList<OxBrickGraphicsItem*>& items, QList<int>& ids, bool functionsOnly) const
{
    for (QGraphicsItem* graphicsItem : selectedItems()) {
        // type() alone is not enough, since the focus label is a proxy widget as well; the cast
        // turns that one into null.
        auto* item =
            graphicsItem->type() == QGraphicsProxyWidget::Type ? dynamic_cast<OxBrickGraphicsItem*>(graphicsItem) : nullptr;
        if (!item || (functionsOnly && item->getBrick()->type() != 0))
            continue;
        // Both lists grow together, so equal positions mean the same brick.
        items << item;
        ids << item->getBrick()->getBrickID();
    }
}

void OxBrickUserScene::autoArrange()
{
    int yMax = kArrangeTop;
    for (int i = 0; i < d->user->getNumBrickSets(); ++i) {
        OxBrickSet* set = d->user->getBrickSet(i);
        OxShaderBrick* root = set ? set->getRoot() : nullptr;
        OxBrickGraphicsItem* item = root ? findBrick(uint(root->getBrickID())) : nullptr;
        // An empty set, or a root without an item, takes up no room.
        if (!item)
            continue;
        const int y = yMax;
        OxBrickFrame* frame = item->getFrame();
        frame->move(int(kMinPos), y);
        yMax = std::max(yMax, frame->height());
        arrangeChildren(root, nextColumn(int(kMinPos), frame), y, yMax);
    }
    // The layout above runs from roots on the left to their children on the right; the other
    // orientation is its mirror image.
    if (!d->rightToLeft)
        flipBricksAboutCenter();
}

void OxBrickUserScene::arrangeChildren(OxShaderBrick* brick, int xOffset, int yOffset, int& yMax)
{
    QList<OxShaderBrick*> children;
    brick->getBrickList(false, false, true, children);
    int y = yOffset;
    for (OxShaderBrick* child : qAsConst(children)) {
        OxBrickGraphicsItem* item = findBrick(uint(child->getBrickID()));
        if (!item)
            continue;
        OxBrickFrame* frame = item->getFrame();
        // A child met under two parents is moved each time, and the last move stands.
        frame->move(xOffset, y);
        // Siblings stack downwards: from y 148, a child 100 high puts the next one at 268.
        y += frame->height() + kArrangeRowGap;
        yMax = std::max(yMax, y);
        arrangeChildren(child, nextColumn(xOffset, frame), yOffset, yMax);
    }
}

void OxBrickUserScene::flipBricksAboutCenter()
{
    float minX = 0, maxX = 1, maxW = 0;
    for (OxBrickGraphicsItem* item : qAsConst(d->items)) {
        const QWidget* frame = item->getFrame();
        const float x = float(frame->x());
        if (x < minX)
            minX = x;
        else if (x > maxX)
            maxX = x;
        maxW = std::max(maxW, float(frame->width()));
    }
    // minX starts at 0, so frames at x 10 and 310 give a centre of 155. The first moves to 300;
    // the second would reach 0 and is held at 10.
    const float centre = (maxX - minX) * 0.5f;
    const int minPos = int(kMinPos);
    for (OxBrickGraphicsItem* item : qAsConst(d->items)) {
        QWidget* frame = item->getFrame();
        const float x = float(frame->x());
        if (x < centre)
            frame->move(std::max(int(centre + float(int(centre - x))), minPos), frame->y());
        else if (x > centre)
            frame->move(std::max(int(centre - float(int(x - centre))), minPos), frame->y());
    }
    const float width = d->view ? float(d->view->sceneRect().width()) : float(sceneRect().width());
    // Uses the extents measured before mirroring. With outputs on the left, a width of 1000, maxX
    // 310 and maxW 200 shift the bricks by 490, so the one now at 300 ends at 990, near the right
    // edge.
    const float offset = d->rightToLeft ? width - maxX - maxW : -minX;
    for (OxBrickGraphicsItem* item : qAsConst(d->items)) {
        QWidget* frame = item->getFrame();
        frame->move(std::max(int(float(frame->x()) + offset), minPos), frame->y());
        // Stored and reconnected after the last move, so that neither keeps a place from halfway.
        item->setPositionSettings();
        item->doConnections();
    }
    if (d->view && !d->items.isEmpty())
        d->view->ensureVisible(d->items.first(), kVisibleMargin, kVisibleMargin);
}

void OxBrickUserScene::toGroup()
{
    QList<OxBrickGraphicsItem*> grouped;
    QList<int> ids;
    // Bricks whose type() is not 0 are left out and stay on the canvas.
    selectedBricks(grouped, ids, true);
    if (ids.isEmpty())
        return;
    OxSettings settings;
    // The bricks are copied by way of settings: written out here, read into the group below. names
    // then leads from an old id to its copy, so the copy of brick 7 is found under "Brick_7".
    OxDefaultBrickUser::getAttributesHelper(d->user, ids, &settings, true);
    auto* group = new OxBrickGroup;
    // A user that refuses the group keeps its bricks as they are.
    if (!d->user->acceptsBrick(group)) {
        delete group;
        return;
    }
    QHash<QString, OxShaderBrick*> names;
    OxDefaultBrickUser::setAttributesHelper(group, &settings, names, true);

    // The links that leave the selection, found before the bricks let go of them.
    QList<OxBrickGroupUndoItem::Link> links;
    for (OxBrickGraphicsItem* item : qAsConst(grouped)) {
        OxShaderBrick* old = item->getBrick();
        OxShaderBrick* copy = names.value(QStringLiteral("Brick_%1").arg(old->getBrickID()), nullptr);
        if (!copy)
            continue;
        QListIterator<OxBrickParam*> oldParams = old->getParameterIterator();
        // Parameters are paired by position, so a brick and its copy must list them in the same
        // order. The copy's count bounds the loop.
        for (int index = 0; oldParams.hasNext() && index < copy->getNumParameters(); ++index) {
            OxBrickParam* param = oldParams.next();
            for (int c = 0; c < param->getNumConnections(); ++c) {
                OxBrickParam* other = param->getConnectedParam(c);
                OxShaderBrick* owner = other ? other->getOwnerBrick() : nullptr;
                // ids holds the old ids, so a link between two selected bricks is passed over; it
                // lies inside the group.
                if (owner && !ids.contains(owner->getBrickID()))
                    links.append(OxBrickGroupUndoItem::Link{uint(copy->getBrickID()), index, uint(owner->getBrickID()),
                                                            OxBrickGraphicsItem::paramIndex(other)});
            }
        }
    }

    OxUndoStackHold hold;
    for (OxBrickGraphicsItem* item : qAsConst(grouped))
        item->clearConections();
    // The group and its links come after the disconnections, so that undo
    // frees the outer inputs before the old links return.
    QPointF pos = d->contextPos;
    insertBrick(group, pos);
    // Built after insertBrick because it reads the group's id. Its redo finds the group already on
    // the canvas, so what it adds is the links to the outer bricks.
    auto* groupItem = new OxBrickGroupUndoItem(group, links, this);
    groupItem->redo();
    recordUndoItem(groupItem);
    // The originals go last, and the enclosing hold makes their removal part of the same undo
    // step.
    while (!grouped.isEmpty())
        removeBrickItem(grouped.takeLast());
    hold.accept(tr("Group Bricks"));
}

void OxBrickUserScene::deleteSelected()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // Optional, so that deletion still works, without undo, when there is no stack.
    std::optional<OxUndoStackHold> hold;
    if (oxUndoStack)
        hold.emplace();
    // This is a copy of the selection, which shrinks as bricks leave. A selected focus label is
    // cast to null, and removeBrickItem ignores null.
    for (QGraphicsItem* item : selected)
        if (item->type() == QGraphicsProxyWidget::Type)
            removeBrickItem(dynamic_cast<OxBrickGraphicsItem*>(item));
    if (hold)
        hold->accept(tr("Delete Bricks"));
}

// Serves removals that start at the user. Those started by removeBrickItem have already lost their
// map entry and end at the check.
void OxBrickUserScene::brickRemoved(OxShaderBrick* brick)
{
    OxBrickGraphicsItem* item = brick ? d->items.value(uint(brick->getBrickID()), nullptr) : nullptr;
    if (!item)
        return;
    item->clearConnectorItems();
    removeBrickItem(item);
}

void OxBrickUserScene::toFront()
{
    addjustDepth(kSelectedDepth, kUnselectedDepth);
}

void OxBrickUserScene::toBack()
{
    addjustDepth(kUnselectedDepth, kSelectedDepth);
}

void OxBrickUserScene::addjustDepth(float sel, float unsel)
{
    // There are just two depths, 8 and 9, and each call sets every brick anew, so earlier orders
    // are not kept.
    for (OxBrickGraphicsItem* item : qAsConst(d->items))
        item->setZValue(item->isSelected() ? sel : unsel);
}

void OxBrickUserScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    d->contextPos = event->scenePos();
    // Over an item the event goes to that item, and the canvas menu stays away.
    if (!items(d->contextPos).isEmpty()) {
        QGraphicsScene::contextMenuEvent(event);
        return;
    }
    QMenu menu;
    OxBrickFactoryMenu* insertMenu = nullptr;
    if (d->dock) {
        OxShaderMixerPaneMainWgt* main = d->dock->getMainParent();
        insertMenu = main ? main->getBrickFactoryMenu() : nullptr;
        if (insertMenu) {
            menu.addMenu(insertMenu);
            // Made for each popup and undone below. If it stayed, connections would pile up and
            // one choice would insert several bricks.
            connect(insertMenu, &OxBrickFactoryMenu::factoryTriggered, this, &OxBrickUserScene::addBrick);
        }
        menu.addSeparator();
        d->dock->addEditItemsToMenu(&menu);
        menu.addSeparator();
    }
    connect(menu.addAction(tr("Group")), &QAction::triggered, this, &OxBrickUserScene::toGroup);
    menu.addSeparator();
    connect(menu.addAction(tr("To Front")), &QAction::triggered, this, &OxBrickUserScene::toFront);
    connect(menu.addAction(tr("To Back")), &QAction::triggered, this, &OxBrickUserScene::toBack);
    menu.addSeparator();
    connect(menu.addAction(tr("Delete")), &QAction::triggered, this, &OxBrickUserScene::deleteSelected);
    menu.exec(d->view ? d->view->mapToGlobal(d->view->mapFromScene(d->contextPos)) : event->screenPos());
    // The insert menu belongs to the main widget and outlives this popup.
    if (insertMenu)
        disconnect(insertMenu, nullptr, this, nullptr);
}

void OxBrickUserScene::makeConnectionCurve(QPainterPath& path, QPointF to, QPointF from)
{
    const float fx = float(int(from.x())), fy = float(int(from.y()));
    const float tx = float(int(to.x())), ty = float(int(to.y()));
    // Half the distance sets how far the control points reach, so the curve leaves and arrives
    // level. From (0, 0) to (60, 80) the distance is 100, which puts them at (50, 0) and (10, 80).
    // Note that the end comes before the start in the arguments.
    const float half = 0.5f * std::sqrt((tx - fx) * (tx - fx) + (ty - fy) * (ty - fy));
    path.moveTo(fx, fy);
    path.cubicTo(QPointF(fx + half, fy), QPointF(tx - half, ty), to);
}

void OxBrickUserScene::followPathStart(QPointF pos, bool isOutPut)
{
    // Made on first use, then shown and hidden as needed. The arrow is a child of the path and
    // shares its visibility and lifetime.
    if (!d->followPath) {
        d->followPath = new QGraphicsPathItem;
        addItem(d->followPath);
        d->followPath->setZValue(kFollowPathDepth);
        const QColor color = followPathColor();
        d->followPath->setPen(QPen(QBrush(color), 2.0, Qt::DashLine, Qt::RoundCap));
        d->followArrow = new QGraphicsPolygonItem(d->followPath);
        d->followArrow->setPen(Qt::NoPen);
        d->followArrow->setBrush(color);
    }
    // Stays hidden until setFollowPathTo gives it a length.
    d->followPath->hide();
    d->pathStart = pos;
    d->pathStartIsOutput = isOutPut;
    QPainterPath path;
    makeConnectionCurve(path, pos, pos);
    d->followPath->setPath(path);
}

void OxBrickUserScene::followPathEnd()
{
    if (d->followPath)
        d->followPath->hide();
}

// Needs the band that followPathStart makes, so callers test followPath first.
QPointF OxBrickUserScene::setFollowPathTo(QPointF pointer)
{
    // The band always runs from an output to an input.
    const bool fromPointer = d->pathStartIsOutput == d->rightToLeft;
    const QPointF from = fromPointer ? pointer : d->pathStart;
    const QPointF to = d->followPath->mapFromScene(fromPointer ? d->pathStart : pointer);
    QPainterPath path;
    makeConnectionCurve(path, to, from);
    d->followPath->setPath(path);
    d->followPath->show();
    return to;
}

bool OxBrickUserScene::isConnectMode() const
{
    return d->connectMode;
}

void OxBrickUserScene::setConnectMode(bool onOff, OxConnectorItem* item, QPointF pos, bool isOut)
{
    // Only the connector now being joined is watched, so the former one is let go before the
    // pointer changes.
    if (d->connectionItem)
        disconnect(d->connectionItem, &QObject::destroyed, this, &OxBrickUserScene::connectionItemDestroyed);
    d->connectMode = onOff;
    d->connectionItem = item;
    if (item)
        connect(item, &QObject::destroyed, this, &OxBrickUserScene::connectionItemDestroyed);
    if (onOff)
        followPathStart(pos, isOut);
    else
        followPathEnd();
}

void OxBrickUserScene::connectionItemDestroyed(QObject* item)
{
    if (item == static_cast<QObject*>(d->connectionItem)) {
        // The object is already being destroyed and is good for comparison only. Clearing the
        // pointer first keeps setConnectMode from calling disconnect on it.
        d->connectionItem = nullptr;
        setConnectMode(false);
    }
}

OxConnectorItem* OxBrickUserScene::getConnectionItem() const
{
    return d->connectionItem;
}

void OxBrickUserScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // One item is allowed because the band itself can lie under the pointer. Over more items the
    // press goes on to them and connect mode stays on.
    if (shift && left && items(event->scenePos()).size() <= 1) {
        setConnectMode(false);
        return;
    }
    if (left && ctrl) {
        // Ctrl and drag scrolls the view; mouseReleaseEvent puts the rubber band back.
        if (d->view)
            d->view->setDragMode(QGraphicsView::ScrollHandDrag);
        return;
    }
    // A plain click ends connect mode and is still passed on, so it can select or start something
    // new.
    if (left && !shift && d->connectMode)
        setConnectMode(false);
    if (left) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // Other buttons stop here, so the items see no such press.
    event->accept();
}

void OxBrickUserScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (d->connectMode && d->followPath)
        setFollowPathTo(event->scenePos());
    QGraphicsScene::mouseMoveEvent(event);
}

void OxBrickUserScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (d->view)
        d->view->setDragMode(QGraphicsView::RubberBandDrag);
    // Connect mode outlasts the click that began it, so this release is kept from the items and
    // the band stays.
    if (d->connectMode)
        event->ignore();
    else
        QGraphicsScene::mouseReleaseEvent(event);
}

QList<OxBrickFactory> OxBrickUserScene::draggedFactories(const QMimeData* data)
{
    QList<OxBrickFactory> factories;
    if (!data || !data->hasFormat(catalogueMimeType()))
        return factories;
    OxItemModelReader reader;
    // The reader serves as a temporary model: dropping the data into it turns the catalogue
    // entries into rows that can be read back.
    reader.dropMimeData(data, Qt::CopyAction, 0, 0, QModelIndex());
    for (int row = 0; row < reader.rowCount(); ++row) {
        const QVariant value = reader.data(reader.index(row, 0), Qt::UserRole);
        // Rows holding another type, and factories with nothing behind them, are passed over, so
        // the result can be empty even for a catalogue drag.
        if (value.userType() != qMetaTypeId<OxBrickFactory>())
            continue;
        const OxBrickFactory factory = value.value<OxBrickFactory>();
        if (factory.getFactory())
            factories.append(factory);
    }
    return factories;
}

void OxBrickUserScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    d->dragAccepted = false;
    const QMimeData* data = event->mimeData();
    if (data && data->hasFormat(catalogueMimeType())) {
        for (const OxBrickFactory& factory : draggedFactories(data)) {
            // A trial brick, only to ask the user.
            QScopedPointer<OxShaderBrick> trial(factory.generateBrick());
            if (trial && d->user->acceptsBrick(trial.data())) {
                event->accept();
                // Remembered, so that dragMoveEvent need not decode the data and build trial
                // bricks at every move.
                d->dragAccepted = true;
                return;
            }
        }
    } else if (data && data->hasFormat(OxBrickParamMime::s_mimeType)) {
        // dragAccepted stays false for a parameter, which lets dragMoveEvent go on to draw the
        // band.
        event->accept();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

void OxBrickUserScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (d->dragAccepted) {
        event->accept();
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data && data->hasFormat(OxBrickParamMime::s_mimeType) && d->followPath) {
        // The returned end is in the band's own coordinates, which the arrow needs as its child.
        const QPoint to = setFollowPathTo(event->scenePos()).toPoint();
        const int x = to.x(), y = to.y();
        // The tip is at the band's end: for (100, 50) the back runs from (92, 42) to (92, 58).
        d->followArrow->setPolygon(QPolygonF({QPointF(x, y), QPointF(x - 8, y - 8), QPointF(x - 8, y), QPointF(x - 8, y + 8)}));
    }
    // Passed on, so that an item under the pointer can answer the drag.
    QGraphicsScene::dragMoveEvent(event);
}

void OxBrickUserScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    d->dragAccepted = false;
    const QList<OxBrickFactory> factories = draggedFactories(event->mimeData());
    // Other drops, such as a parameter, are left to the item under the pointer.
    if (factories.isEmpty()) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    event->accept();
    // One drop inserts one brick, from the first usable factory, with its corner at the pointer.
    insertNewBrick(factories.first().generateBrick(), event->scenePos());
}
