/*
 * Draws one brick parameter as a port and lets the user link it by dragging or by two
 * shift-clicks. The links themselves live in the parameters; updateConnections reads them there
 * and createConnectionInternal mirrors them, with the target and the line held by the input end
 * only. That input listens to the output's connector and redraws the curve in updatePath. A drop
 * or a menu disconnect records its undo items before it changes the parameters.
 */
#include "oxconnectoritem.h"

#include "oxapp.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickparam.h"
#include "oxbrickparammime.h"
#include "oxbrickuserscene.h"
#include "oxconnectionaddeditem.h"
#include "oxconnectionremoveditem.h"
#include "oxfloatcolor.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxshaderbrick.h"
#include "oxstyle.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QApplication>
#include <QBrush>
#include <QColorDialog>
#include <QDrag>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QMenu>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {
// Colours nest in the brick's settings as BrickParams, then Param_ with the parameter's index,
// then ConnectionColor; parameter 3 uses Param_3. Changing a key loses the colours already stored
// under it.
const QLatin1String kBrickParams("BrickParams");
const QLatin1String kParamKey("Param_%1");
const QLatin1String kConnectionColor("ConnectionColor");
const QLatin1String kRed("Red");
const QLatin1String kGreen("Green");
const QLatin1String kBlue("Blue");
const quint32 kColorSpread = 69633;

// Type text that stays readable on a port of `color`.
QBrush connectorTextBrush(const QColor& color)
{
    // The mean is unweighted: (200, 100, 90) gives 130 and black text, while pure green gives 85
    // and white.
    return QBrush((color.red() + color.green() + color.blue()) / 3 < 128 ? Qt::white : Qt::black);
}

QColor canvasColor()
{
    const auto* style = qobject_cast<const OxStyle*>(QApplication::style());
    const QPalette palette = style ? style->getColors() : QApplication::palette();
    return palette.brush(QPalette::Current, QPalette::Window).color();
}

// Gives 0 for a null parameter or one without an owner.
uint brickIdOf(const OxBrickParam* param)
{
    const OxShaderBrick* owner = param ? param->getOwnerBrick() : nullptr;
    return owner ? uint(owner->getBrickID()) : 0;
}

// Records the removal of every link of `param` as undo items of `scene`.
void recordLinkRemovals(OxBrickUserScene* scene, OxBrickParam* param)
{
    // This reads the live links, so callers run it before they remove or replace them.
    const uint brickA = brickIdOf(param);
    const int paramA = OxBrickGraphicsItem::paramIndex(param);
    for (int i = 0; i < param->getNumConnections(); ++i) {
        OxBrickParam* other = param->getConnectedParam(i);
        scene->recordUndoItem(
            new OxConnectionRemovedItem(scene, brickA, brickIdOf(other), paramA, OxBrickGraphicsItem::paramIndex(other)));
    }
}

// One stored colour component; settings come from files, so anything that
// is not a number from 0 to 255 keeps the current component.
int storedComponent(const QVariantMap& stored, const QString& key, int current)
{
    bool ok = false;
    // A missing key fails the conversion and 300 fails the range, so both keep the current
    // component; 12.7 is cut to 12.
    const float value = stored.value(key).toFloat(&ok);
    return ok && value >= 0.0f && value <= 255.0f ? int(value) : current;
}

// The settings group of one parameter, read-only.
QVariantMap storedColorGroup(const OxBrickParam* param)
{
    const OxShaderBrick* owner = param->getOwnerBrick();
    if (!owner)
        return QVariantMap();
    // Absent keys yield empty maps here, so looking for a colour adds nothing to the settings.
    const QString paramKey = QString(kParamKey).arg(owner->findParameterIndex(param));
    return owner->getBrickSettings().value(kBrickParams).toMap().value(paramKey).toMap();
}
} // namespace

struct OxConnectorItem::Data {
    QPointer<OxBrickParam> param;
    QPointer<OxBrickGraphicsItem> brickItem;
    // Set on the input end only. It is a plain pointer, which targetDestoyed clears when the other
    // connector dies.
    OxConnectorItem* target = nullptr;
    QGraphicsPathItem* line = nullptr;
    QGraphicsSimpleTextItem* text = nullptr;
    QGraphicsEllipseItem* circle = nullptr;
    QGraphicsPolygonItem* arrow = nullptr;
    // The port's own colour. A linked input shows its target's colour without storing it here.
    QColor color;
};

// Both param and parentItem are dereferenced, so neither may be null.
OxConnectorItem::OxConnectorItem(OxBrickParam* param, OxBrickGraphicsItem* parentItem, int size)
    : QObject(), QGraphicsRectItem(parentItem), d(new Data)
{
    d->param = param;
    d->brickItem = parentItem;
    connect(param, &OxBrickParam::typeChanged, this, &OxConnectorItem::updateText);
    const QColor shadow = parentItem->palette().brush(QPalette::Current, QPalette::Shadow).color();
    const auto side = float(sideOf(size));

    d->circle = new QGraphicsEllipseItem(this);
    d->text = new QGraphicsSimpleTextItem(d->circle);
    d->arrow = new QGraphicsPolygonItem(this);

    QColor color = shadow;
    if (param->isInput()) {
        // The curve runs between two bricks, so it is a top-level item of the scene and not a
        // child of this port. It stays hidden until a link is made.
        d->line = new QGraphicsPathItem;
        d->line->hide();
        d->line->setZValue(-10);
        if (QGraphicsScene* lineScene = parentItem->scene() ? parentItem->scene() : parentItem->getScene())
            lineScene->addItem(d->line);
    } else {
        color = generatedColor(param, canvasColor());
    }

    setBrush(QBrush(Qt::black));
    // setTypeText takes the side from this rectangle and moves all three child items, so both must
    // exist before it is called.
    setRect(0, 0, side, side / 2);
    setTypeText(param->getTypeText());
    d->circle->setBrush(QBrush(d->color));
    d->circle->setPen(QPen(Qt::black));
    // For size 20 the side is 16.4 and the corners truncate to (16, 4), (24, -4), (24, 4) and (24,
    // 12): a triangle whose tip points left at the port.
    d->arrow->setPolygon(QPolygonF({QPointF(int(side), int(side / 4)), QPointF(int(3 * side / 2), int(-side / 4)),
                                    QPointF(int(3 * side / 2), int(side / 4)), QPointF(int(3 * side / 2), int(3 * side / 4))}));
    d->arrow->setPen(Qt::NoPen);
    d->arrow->setBrush(QBrush(d->color));
    d->arrow->hide();

    // A stored colour replaces the default one. d->color is still invalid at this point, so
    // setColor does not return early: it paints the port and writes the colour to the settings,
    // which keeps a generated colour for the next time.
    getColorSettings(color);
    setColor(color);

    d->circle->setZValue(-3);
    d->arrow->setZValue(-2);
    d->text->setZValue(-2);
    setZValue(-5);
    d->circle->setAcceptDrops(true);
    setAcceptDrops(true);
    // Without this flag Qt does not report position changes to itemChange, and the line would not
    // follow the port.
    setFlag(ItemSendsGeometryChanges);
    filterChildEvents();
}

OxConnectorItem::~OxConnectorItem()
{
    forgetTarget();
    delete d->line;
    // The text is a child of the circle, so it goes first; deleting the circle would delete it as
    // well and leave this pointer dangling.
    delete d->text;
    delete d->circle;
    delete d->arrow;
    d.reset();
}

QColor OxConnectorItem::generatedColor(const OxBrickParam* param, const QColor& canvas)
{
    quint32 hash = qHash(param->getArgName(0));
    quint32 id = brickIdOf(param);
    // Zero factors become 1 so that they cannot wipe out the other one. The product wraps at 32
    // bits and its low 24 bits are the colour: hash 1 with id 1 gives 69633, or (1, 16, 1), and id
    // 2 gives (2, 32, 2).
    const quint32 rgb = (hash ? hash : 1u) * (id ? id : 1u) * kColorSpread;
    OxFloatColor color(QColor::fromRgb(QRgb(rgb)));
    const OxFloatColor background(canvas);
    // A colour that nearly matches the canvas would hide the port, so one random component moves
    // by 0.1. Components above 0.86 go down, which keeps the result within 0 to 1.
    if (qAbs(color.r - background.r) + qAbs(color.b - background.b) + qAbs(color.g - background.g) < 0.05f) {
        float* components[] = {&color.r, &color.g, &color.b};
        float& component = *components[QRandomGenerator::global()->bounded(3)];
        component += component > 0.86f ? -0.1f : 0.1f;
    }
    return QColor::fromRgba(color.rgba());
}

OxConnectorItem* OxConnectorItem::getTarget() const
{
    return d->target;
}

QGraphicsPathItem* OxConnectorItem::getLine() const
{
    return d->line;
}

QColor OxConnectorItem::getColor() const
{
    return d->color;
}

void OxConnectorItem::paintPort(const QColor& color)
{
    d->circle->setBrush(QBrush(color));
    d->arrow->setBrush(QBrush(color));
    d->text->setBrush(connectorTextBrush(color));
}

void OxConnectorItem::setColor(const QColor& color)
{
    // The early return also avoids needless signals to the linked inputs, which redraw on
    // colorChanged.
    if (color == d->color)
        return;
    d->color = color;
    paintPort(color);
    setColorSettings();
    emit colorChanged();
    // On a linked input this paints the target's colour back over the one just set.
    updatePath();
}

void OxConnectorItem::setColorSettings()
{
    OxShaderBrick* owner = d->param ? d->param->getOwnerBrick() : nullptr;
    if (!owner)
        return;
    QVariantMap& settings = owner->getBrickSettings();
    // The nested maps are copies, so each level is changed and then inserted into the one above,
    // from the inside out. Starting from the present maps keeps their other entries.
    QVariantMap params = settings.value(kBrickParams).toMap();
    const QString paramKey = QString(kParamKey).arg(owner->findParameterIndex(d->param));
    QVariantMap group = params.value(paramKey).toMap();
    QVariantMap color;
    color.insert(kRed, float(d->color.red()));
    color.insert(kGreen, float(d->color.green()));
    color.insert(kBlue, float(d->color.blue()));
    group.insert(kConnectionColor, color);
    params.insert(paramKey, group);
    settings.insert(kBrickParams, params);
}

void OxConnectorItem::getColorSettings(QColor& color) const
{
    if (!d->param)
        return;
    const QVariantMap group = storedColorGroup(d->param);
    if (!group.contains(kConnectionColor))
        return;
    const QVariantMap stored = group.value(kConnectionColor).toMap();
    // The incoming colour serves as the fallback for each component, so a partly damaged entry
    // still yields a valid, opaque colour.
    color = QColor(storedComponent(stored, kRed, color.red()), storedComponent(stored, kGreen, color.green()),
                   storedComponent(stored, kBlue, color.blue()), 255);
}

QPointF OxConnectorItem::getConnectPoint() const
{
    const QRectF bounds = boundingRect();
    // The middle of the right edge, in scene coordinates, since the two ends of a link belong to
    // different bricks.
    return mapToScene(QPointF(float(bounds.width()), float(bounds.height()) / 2));
}

QGraphicsSimpleTextItem* OxConnectorItem::getTextItem() const
{
    return d->text;
}

OxBrickParam* OxConnectorItem::getParam() const
{
    return d->param;
}

void OxConnectorItem::updateText()
{
    if (d->param)
        setTypeText(d->param->getTypeText());
}

// Takes 18 percent off the given size: 20 becomes 16.4.
qreal OxConnectorItem::sideOf(int size)
{
    return qreal(float(size) - 0.18f * float(size));
}

// The oval widens evenly to both sides when the text needs it. With side 16 and text 20 wide it is
// 28 wide and starts at x -8; with text 4 wide it stays 16 wide and starts at -2.
QRectF OxConnectorItem::ovalRect(qreal side, qreal textWidth)
{
    const qreal width = std::max(side, textWidth + side / 2);
    return QRectF(-side / 8 - (width - side) / 2, -side / 4, width, side);
}

// How far the oval extends left of the port's origin: for side 16 and text 20 wide this is 8 + 1 =
// 9. It needs no connector, only the text and the size.
qreal OxConnectorItem::reachIntoBrick(const QString& typeText, int size)
{
    // The text is measured as the port shows it; the oval's outline adds a pixel.
    const QGraphicsSimpleTextItem measured(typeText);
    return -ovalRect(sideOf(size), measured.boundingRect().width()).left() + 1;
}

// Resizes the oval around the new text. The text's position is relative to the circle, its parent,
// so it needs no correction for the oval's offset.
void OxConnectorItem::setTypeText(const QString& text)
{
    d->text->setText(text);
    const qreal side = rect().width();
    const QRectF textRect = d->text->boundingRect();
    const QRectF oval = ovalRect(side, textRect.width());
    d->circle->setRect(0, 0, oval.width(), oval.height());
    d->circle->setPos(oval.topLeft());
    d->text->setPos((oval.width() - textRect.width()) / 2, (side - textRect.height()) / 2);
    // The arrow's tip stays on the port's right end.
    d->arrow->setPos((oval.width() - side) / 2, 0);
}

void OxConnectorItem::updatePath()
{
    // Outputs have no line and unlinked inputs no target, so for them this does nothing and can be
    // called freely.
    if (!d || !d->line || !d->target || !d->brickItem || !d->brickItem->isValid())
        return;
    QPointF from = getConnectPoint();
    QPointF to = d->target->getConnectPoint();
    // The curve has to run towards +x. In the left-to-right layout it therefore starts at the
    // target, the output, and ends here; in the other layout it starts here.
    if (!d->brickItem->isRightToLeft())
        std::swap(from, to);
    QPainterPath path;
    OxBrickUserScene::makeConnectionCurve(path, d->line->mapFromScene(to), from);
    d->line->setPath(path);
    // The link and this input take the output's colour; d->color stays as it was, so
    // updateConnections can restore it.
    const QColor color = d->target->getColor();
    d->line->setPen(QPen(QBrush(color), 2.0, Qt::SolidLine, Qt::RoundCap));
    d->circle->setBrush(QBrush(color));
    d->arrow->setBrush(QBrush(color));
    d->text->setBrush(QBrush((color.red() + color.green() + color.blue()) / 3 > 127 ? Qt::black : Qt::white));
}

// Ends only the drawn link; the parameters stay connected.
void OxConnectorItem::forgetTarget()
{
    if (d->target)
        disconnect(d->target, nullptr, this, nullptr);
    // The type signal comes from the target's parameter and not from its connector, so it is cut
    // separately. The inner d is tested because a connector resets it in its destructor.
    if (d->target && d->target->d && d->target->d->param)
        disconnect(d->target->d->param, nullptr, this, nullptr);
    d->target = nullptr;
    if (d->line) {
        d->line->hide();
        d->arrow->hide();
    }
}

// The old target is dropped before the checks, so a null item or two ends of the same direction
// leave this port without a link.
void OxConnectorItem::createConnectionInternal(OxConnectorItem* item)
{
    forgetTarget();
    if (!item || !d->param || !item->d->param || d->param->isInput() == item->d->param->isInput())
        return;
    // Only an input owns a line, so an output hands the work to the other end. The roles are then
    // exchanged and the call goes no deeper.
    if (d->param->isOutput()) {
        item->createConnectionInternal(this);
        return;
    }
    d->target = item;
    connect(item->d->param, &OxBrickParam::typeChanged, this, &OxConnectorItem::updatePath);
    connect(item, &OxConnectorItem::movedInScene, this, &OxConnectorItem::updatePath);
    connect(item, &OxConnectorItem::colorChanged, this, &OxConnectorItem::updatePath);
    connect(item, &QObject::destroyed, this, &OxConnectorItem::targetDestoyed);
    d->line->show();
    d->arrow->show();
    setTypeText(item->d->param->getTypeText());
    updatePath();
}

// The sender is already being destroyed, so the pointer is just cleared and nothing is read
// through it, unlike in forgetTarget.
void OxConnectorItem::targetDestoyed()
{
    d->target = nullptr;
    if (d->line) {
        d->line->hide();
        d->arrow->hide();
    }
}

// Finds the connector by brick id and parameter index; null when there is no scene or the other
// brick has no item in it.
OxConnectorItem* OxConnectorItem::connectorOf(OxBrickParam* other) const
{
    OxBrickUserScene* scene = d->brickItem ? d->brickItem->getScene() : nullptr;
    OxBrickGraphicsItem* item = scene && other ? scene->findBrick(brickIdOf(other)) : nullptr;
    return item ? item->getConnector(OxBrickGraphicsItem::paramIndex(other)) : nullptr;
}

void OxConnectorItem::updateConnections()
{
    // A link paints the target's colour and type over this port, so its own are put back before
    // the links are drawn anew.
    paintPort(d->color);
    updateText();
    forgetTarget();
    // On an output each pass sets up a different input's line. On an input each pass replaces the
    // target, so the last connector found is the one shown.
    for (int i = 0; d->param && i < d->param->getNumConnections(); ++i)
        if (OxConnectorItem* other = connectorOf(d->param->getConnectedParam(i)))
            createConnectionInternal(other);
}

// Makes no undo items itself; the menu goes through disconnectParam for that.
void OxConnectorItem::removeConnection()
{
    if (d->target) {
        forgetTarget();
    } else {
        for (int i = 0; d->param && i < d->param->getNumConnections(); ++i)
            if (OxConnectorItem* other = connectorOf(d->param->getConnectedParam(i)))
                other->removeConnection();
    }
    if (d->param)
        d->param->removeAllConnections();
}

void OxConnectorItem::disconnectParam()
{
    // Leaving here keeps a port without links from producing an empty undo step.
    if (!d->param || d->param->getNumConnections() == 0)
        return;
    // The hold exists only when there is an undo stack, and being declared out here it stays open
    // until the links are gone.
    std::optional<OxUndoStackHold> hold;
    if (oxUndoStack)
        hold.emplace();
    OxBrickUserScene* scene = d->brickItem ? d->brickItem->getScene() : nullptr;
    if (hold && scene && oxUndoStack->canPushItems()) {
        recordLinkRemovals(scene, d->param);
        hold->accept(tr("Brick Disconnect..."));
    }
    d->param->removeAllConnections();
}

void OxConnectorItem::changeColor()
{
    QColorDialog dialog(d->color, oxApp ? oxApp->getInterface() : nullptr);
    // setColor also stores the choice and, through colorChanged, redraws the inputs linked to this
    // port.
    if (OxQuestions::execDialog(&dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        setColor(dialog.selectedColor());
}

void OxConnectorItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QMenu menu;
    connect(menu.addAction(tr("Disconnect")), &QAction::triggered, this, &OxConnectorItem::disconnectParam);
    // A link is drawn in its output's colour, so the choice is offered on outputs only.
    if (d->param && d->param->isOutput()) {
        menu.addSeparator();
        connect(menu.addAction(tr("Connector Color")), &QAction::triggered, this, &OxConnectorItem::changeColor);
    }
    menu.exec(event->screenPos());
}

// Gives the dragged parameter if it may connect to this one, otherwise null. dragEnterEvent and
// dropEvent share it, so a drop is judged by the same rule as the hover.
OxBrickParam* OxConnectorItem::acceptableDrop(const QGraphicsSceneDragDropEvent* event) const
{
    OxBrickParam* dragged = OxBrickParamMime::decode(event->mimeData());
    return dragged && d->param && dragged->canConnect(d->param) ? dragged : nullptr;
}

void OxConnectorItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    if (acceptableDrop(event))
        event->accept();
}

void OxConnectorItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    OxBrickParam* dragged = acceptableDrop(event);
    if (!dragged)
        return;
    event->accept();
    std::optional<OxUndoStackHold> hold;
    if (oxUndoStack)
        hold.emplace();
    OxBrickUserScene* scene = d->brickItem ? d->brickItem->getScene() : nullptr;
    if (hold && scene && oxUndoStack->canPushItems()) {
        // The input's old link gives way to the new one; undo brings it back.
        recordLinkRemovals(scene, d->param->isInput() ? d->param.data() : dragged);
        scene->recordUndoItem(new OxConnectionAddedItem(scene, brickIdOf(d->param), brickIdOf(dragged),
                                                        OxBrickGraphicsItem::paramIndex(d->param),
                                                        OxBrickGraphicsItem::paramIndex(dragged)));
    }
    if (hold)
        hold->accept(tr("Brick Connection..."));
    d->param->addConnection(dragged);
}

void OxConnectorItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    OxBrickUserScene* scene = d->brickItem ? d->brickItem->getScene() : nullptr;
    if (event->button() != Qt::LeftButton || !scene || !d->param) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    const bool startsAtOutput = d->param->isOutput();
    if (event->modifiers() & Qt::ShiftModifier) {
        if (scene->isConnectMode()) {
            // The second click of the pair: connects when the pair may, never as an undo step.
            OxConnectorItem* first = scene->getConnectionItem();
            OxBrickParam* other = first ? first->getParam() : nullptr;
            // A pair that may not connect is dropped silently; connect mode ends either way.
            if (other && d->param->canConnect(other))
                d->param->addConnection(other);
            scene->setConnectMode(false);
        } else {
            scene->setConnectMode(true, this, getConnectPoint(), startsAtOutput);
        }
        // The canvas keeps releases in connect mode, so no grab may outlive the
        // click: the next press belongs to the connector under the pointer.
        if (QGraphicsItem* grabber = scene->mouseGrabberItem())
            grabber->ungrabMouse();
        return;
    }
    // A plain left press starts a drag at once. exec returns only when the drag is over, so the
    // rubber band is started before it and removed after it, whether or not a drop took place.
    auto* drag = new QDrag(event->widget());
    drag->setMimeData(new OxBrickParamMime(d->param));
    scene->followPathStart(getConnectPoint(), startsAtOutput);
    scene->setConnectMode(false);
    drag->exec(Qt::MoveAction);
    scene->followPathEnd();
}

QVariant OxConnectorItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // d is empty once the destructor has reset it, hence the test before each use.
    if (d && d->brickItem && d->brickItem->isValid()) {
        if (change == ItemPositionHasChanged) {
            if (d->line && d->line->isVisible())
                updatePath();
            // An input linked to this port redraws its line on this signal; the call above serves
            // only the line this port owns.
            emit movedInScene();
        } else if (change == ItemVisibleHasChanged) {
            updatePath();
        }
    }
    if (d && change == ItemSceneHasChanged) {
        // The line goes where its connector goes, so that one scene owns both.
        if (d->line && d->line->scene() != scene()) {
            if (d->line->scene())
                d->line->scene()->removeItem(d->line);
            if (scene())
                scene()->addItem(d->line);
        }
        // The constructor may have run before the brick was in a scene, in which case the filters
        // could not be installed until now.
        filterChildEvents();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

// Sends the events of the oval, text and arrow to this connector, so that the whole visible port
// reacts as one. Qt installs such filters only on items that are in a scene.
void OxConnectorItem::filterChildEvents()
{
    if (!scene())
        return;
    for (QGraphicsItem* child :
         {static_cast<QGraphicsItem*>(d->circle), static_cast<QGraphicsItem*>(d->text), static_cast<QGraphicsItem*>(d->arrow)}) {
        // Removing first keeps repeated calls from installing the filter twice.
        child->removeSceneEventFilter(this);
        child->installSceneEventFilter(this);
    }
}

// Hands the listed events to this connector's own handlers and stops them from reaching the child.
// The event's pos() stays relative to the child, so a handler that needs a position should use the
// scene or screen one.
bool OxConnectorItem::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::GraphicsSceneContextMenu:
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDragMove:
    case QEvent::GraphicsSceneDragLeave:
    case QEvent::GraphicsSceneDrop:
        sceneEvent(event);
        return true;
    default:
        return false;
    }
}
