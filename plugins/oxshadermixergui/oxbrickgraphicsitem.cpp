/*
 * Places a brick's frame on the canvas as a proxy widget, together with its connectors, a preview
 * and the button that shows or hides the preview. Changes to the parameters or the frame do not
 * touch the connectors directly: they post one of two private events, and event() then rebuilds or
 * repositions them. A rebuild always posts a repositioning after it, because new connectors have
 * no place yet. Position and size are written to the brick's settings as they change and read back
 * by the constructor.
 */
#include "oxbrickgraphicsitem.h"

#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxbrickframe.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbrickuserscene.h"
#include "oxconnectoritem.h"
#include "oxpreviewbutton.h"
#include "oxpreviewnode.h"
#include "oxshaderbrick.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerutility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QMap>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

using namespace OxShaderMixerGuiKeys;

namespace {
// Numbers chosen by Qt when the library loads, so no other library's events collide.
const int s_updateConnectorEvent = QEvent::registerEventType();
const int s_updatePositionEvent = QEvent::registerEventType();

// Bricks with no preview of their own.
bool brickHasNoPreview(const OxShaderBrick* brick)
{
    return brick->type() == 2 || brick->type() == 8;
}
} // namespace

// The frame, the preview and the toggle button are owned by their proxies, and the proxies and
// connectors are children of the item. The connectors are keyed by parameter index, so the map is
// valid only until parameters are added or removed, which triggers a rebuild.
struct OxBrickGraphicsItem::Data {
    OxShaderBrick* brick = nullptr;
    OxBrickUserScene* scene = nullptr;
    OxBrickFrame* frame = nullptr;
    QMap<int, OxConnectorItem*> connectors;
    QGraphicsProxyWidget* previewProxy = nullptr;
    OxPreviewButton* previewButton = nullptr;
    QPushButton* previewToggle = nullptr;
    QGraphicsProxyWidget* toggleProxy = nullptr;
};

OxBrickGraphicsItem::OxBrickGraphicsItem(OxShaderBrick* brick, OxBrickUserScene* scene, QGraphicsItem* parent,
                                         Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags), d(new Data)
{
    setAcceptDrops(true);
    d->brick = brick;
    d->scene = scene;
    // Made without a parent, as a proxy can embed only a top-level widget; setWidget then takes
    // ownership.
    d->frame = new OxBrickFrame(brick, this);
    setWidget(d->frame);
    setFlag(ItemIsSelectable);

    d->previewButton = new OxPreviewButton;
    choosePreview();
    d->previewProxy = new QGraphicsProxyWidget(this);
    d->previewProxy->setWidget(d->previewButton);
    // The item's top edge is y 0, so a negative y puts the preview above the frame.
    d->previewProxy->setPos(0, -d->previewProxy->size().height());
    d->previewProxy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->previewProxy->setZValue(-2);

    d->previewToggle = new QPushButton(tr("Preview..."));
    d->previewToggle->setCheckable(true);
    // Checked before the connection exists, so the slot does not run yet. The toggle() further
    // down then switches the button off and runs previewHideClicked, which starts the item with
    // its preview hidden. Both proxies must exist by that point.
    d->previewToggle->setChecked(true);
    connect(d->previewToggle, &QPushButton::toggled, this, &OxBrickGraphicsItem::previewHideClicked);
    d->toggleProxy = new QGraphicsProxyWidget(this);
    d->toggleProxy->setWidget(d->previewToggle);
    placeToggle(int(d->previewProxy->size().height()));
    // Above the preview at -2, because the button's lower half overlaps it.
    d->toggleProxy->setZValue(-1);
    d->previewToggle->toggle();
    d->previewToggle->setEnabled(!brickHasNoPreview(brick));

    connect(d->previewButton, &OxPreviewButton::sizeChanged, this, &OxBrickGraphicsItem::previewSizeChanged);
    connect(brick, &OxShaderBrick::paramAdded, this, &OxBrickGraphicsItem::doConnections);
    connect(brick, &OxShaderBrick::paramRemoved, this, &OxBrickGraphicsItem::doConnections);
    connect(d->frame->getOptionFrame(), &OxBrickOptionsFrame::hideAdvancedChanged, this, &OxBrickGraphicsItem::doConnections);
    connect(d->frame, &OxBrickFrame::resized, this, &OxBrickGraphicsItem::positionItems);
    connect(d->frame, &OxBrickFrame::resized, this, &OxBrickGraphicsItem::updateSize);
    connect(d->frame, &OxBrickFrame::closeClicked, this, &OxBrickGraphicsItem::close);

    // Read after the frame's resized signal is connected, so restoring a stored size also has the
    // connectors moved.
    readSettings();
    doConnections();
    setZValue(9);
}

OxBrickGraphicsItem::~OxBrickGraphicsItem()
{
    // Child items go first, while the data they may call back into still exists.
    const QList<QGraphicsItem*> children = childItems();
    // The list is a copy, so a child that leaves the item as it is deleted does not disturb the
    // loop.
    for (QGraphicsItem* child : children)
        delete child;
    d.reset();
}

int OxBrickGraphicsItem::updateConnectorEventType()
{
    return s_updateConnectorEvent;
}

int OxBrickGraphicsItem::updatePositionEventType()
{
    return s_updatePositionEvent;
}

// Decides what the preview shows. A brick of type 0 shows its first output parameter; the others,
// apart from those without a preview, show the brick set whose root they are. If neither is found,
// the preview node is left as it was.
void OxBrickGraphicsItem::choosePreview()
{
    OxPreviewNode* node = d->previewButton->getPreviewNode();
    const int type = d->brick->type();
    if (type == 0) {
        QListIterator<OxBrickParam*> it = d->brick->getParameterIterator();
        while (it.hasNext()) {
            OxBrickParam* param = it.next();
            if (param && param->isOutput()) {
                node->setBrickPreview(d->brick, param->getArgName(0), oxApp->getTempFilename());
                return;
            }
        }
        return;
    }
    if (brickHasNoPreview(d->brick))
        return;
    IOxBrickUser* user = OxShaderMixerUtility::toBrickUser(d->brick->getElementParent());
    // A null user ends the loop before its first pass.
    for (int i = 0; user && i < user->getNumBrickSets(); ++i) {
        OxBrickSet* set = user->getBrickSet(i);
        if (set && set->getRoot() == d->brick) {
            node->setBrickSetPreview(set);
            return;
        }
    }
}

OxBrickUserScene* OxBrickGraphicsItem::getScene() const
{
    return d->scene;
}

bool OxBrickGraphicsItem::isValid() const
{
    return !d.isNull();
}

// Gives the key of a parameter in the connector map, or -1 for a null parameter or one without an
// owner, for which getConnector then normally finds nothing.
int OxBrickGraphicsItem::paramIndex(OxBrickParam* param)
{
    OxShaderBrick* owner = param ? param->getOwnerBrick() : nullptr;
    return owner ? owner->findParameterIndex(param) : -1;
}

// Handles the two posted events itself and leaves every other event to the proxy.
bool OxBrickGraphicsItem::event(QEvent* event)
{
    if (event->type() == s_updateConnectorEvent) {
        rebuildConnectors();
        return true;
    }
    if (event->type() == s_updatePositionEvent) {
        updateConnectorPositions();
        return true;
    }
    return QGraphicsProxyWidget::event(event);
}

bool OxBrickGraphicsItem::isRightToLeft() const
{
    return d->frame->getOptionFrame()->isRightToLeft();
}

void OxBrickGraphicsItem::setOutputIsRightToLeft(bool onOff)
{
    d->frame->getOptionFrame()->setIsRightToLeft(onOff);
    // Mirroring is fixed when a connector is built, so a change of side needs a rebuild and not
    // just new positions.
    doConnections();
}

OxConnectorItem* OxBrickGraphicsItem::getConnector(int i) const
{
    return d->connectors.value(i, nullptr);
}

OxShaderBrick* OxBrickGraphicsItem::getBrick() const
{
    return d->brick;
}

OxBrickFrame* OxBrickGraphicsItem::getFrame() const
{
    return d->frame;
}

// Breaks the connections but keeps the connector items and the map.
void OxBrickGraphicsItem::clearConections()
{
    for (OxConnectorItem* connector : qAsConst(d->connectors))
        connector->disconnectParam();
}

void OxBrickGraphicsItem::setPositionSettings()
{
    QVariantMap& settings = d->brick->getBrickSettings();
    settings.insert(kPosX, float(pos().x()));
    settings.insert(kPosY, float(pos().y()));
}

// Asks the scene to remove the item in place of the widget's own closing. No member is used after
// that call, since the item may be gone by then.
bool OxBrickGraphicsItem::close()
{
    if (d->scene)
        d->scene->removeBrickItem(this);
    return true;
}

// The rebuild deletes connectors, so it is posted and not run inside the signal that asked for it.
// Qt owns the posted event and discards it if the item is destroyed first.
void OxBrickGraphicsItem::doConnections()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(s_updateConnectorEvent)));
}

void OxBrickGraphicsItem::positionItems()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(s_updatePositionEvent)));
}

void OxBrickGraphicsItem::clearConnectorItems()
{
    while (!d->connectors.isEmpty()) {
        // Taken out of the map before it is deleted, so the map never holds a pointer to a deleted
        // connector.
        OxConnectorItem* connector = d->connectors.take(d->connectors.firstKey());
        if (connector->scene())
            connector->scene()->removeItem(connector);
        delete connector;
    }
}

// Replaces all connectors with new ones in the parameters' present order, which also brings the
// map's keys up to date.
void OxBrickGraphicsItem::rebuildConnectors()
{
    clearConnectorItems();
    const OxBrickOptionsFrame* options = d->frame->getOptionFrame();
    const bool rtl = options->isRightToLeft();
    QListIterator<OxBrickParam*> it = d->brick->getParameterIterator();
    while (it.hasNext()) {
        OxBrickParam* param = it.next();
        // Hiding advanced parameters hides their editors, never their connectors.
        if (!param)
            continue;
        // True for inputs when the options frame is not right to left, and for outputs when it is.
        // These are the same connectors that updateConnectorPositions puts at x 0 when the editor
        // is hidden.
        if (OxConnectorItem* connector = buildItem(param, param->isInput() ? !rtl : rtl)) {
            // Parameters outlive their connectors, so without this each rebuild would add another
            // connection. It drops every signal from the parameter to this item.
            disconnect(param, nullptr, this, nullptr);
            connect(param, &OxBrickParam::connectionsChanged, this, &OxBrickGraphicsItem::paramConnectionChange);
            d->connectors.insert(paramIndex(param), connector);
        }
    }
    positionItems();
}

OxConnectorItem* OxBrickGraphicsItem::buildItem(OxBrickParam* param, bool rightSide)
{
    auto* connector = new OxConnectorItem(param, this, d->frame->getOptionFrame()->getConnectorSize());
    if (rightSide) {
        // Mirrors the connector about its own x 0, so that it extends the other way. The label
        // would then read backwards, so it is mirrored once more about its centre: in a label 40
        // wide, x 5 moves to 35, and the outer mirror restores the reading direction.
        connector->setTransform(QTransform::fromScale(-1, 1));
        QGraphicsSimpleTextItem* text = connector->getTextItem();
        const QPointF centre = text->boundingRect().center();
        text->setTransform(QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(-1, 1) *
                           QTransform::fromTranslate(centre.x(), centre.y()));
    }
    connector->updateConnections();
    return connector;
}

// Updates only the connector of the parameter that sent the signal. A parameter without a
// connector is ignored.
void OxBrickGraphicsItem::paramConnectionChange()
{
    auto* param = qobject_cast<OxBrickParam*>(sender());
    if (OxConnectorItem* connector = param ? getConnector(paramIndex(param)) : nullptr)
        connector->updateConnections();
}

void OxBrickGraphicsItem::updateConnectorPositions()
{
    const OxBrickOptionsFrame* options = d->frame->getOptionFrame();
    const bool rtl = options->isRightToLeft();
    const QRect frameRect = d->frame->rect();
    for (OxConnectorItem* connector : qAsConst(d->connectors)) {
        OxBrickParam* param = connector->getParam();
        // With the editor visible each connector sits beside its parameter's row. With it hidden
        // the rows have no place, so the connectors gather at the middle of the frame's sides.
        if (options->isVisibleTo(d->frame) && param) {
            // The options frame answers in its own coordinates; the item's are the frame's.
            QPoint p = options->getParamPosition(param);
            if (d->frame->isAncestorOf(options))
                p = options->mapTo(d->frame, p);
            // Centres the connector on the row: for a row at y 50 and a connector 16 high, the top
            // is at 42.
            connector->setPos(p.x(), p.y() - connector->boundingRect().height() / 2);
        } else {
            const bool atWidth = param && (param->isInput() ? rtl : !rtl);
            connector->setPos(atWidth ? frameRect.width() : 0, (frameRect.top() + frameRect.bottom()) / 2);
        }
        // Needed in both cases, as the connection's drawn path depends on where the connector now
        // is.
        connector->updatePath();
    }
}

// Lays the button across the preview's top edge. With a preview 100 high and a button 24 high, y
// is -112, so the button covers -112 to -88.
void OxBrickGraphicsItem::placeToggle(int previewHeight)
{
    d->toggleProxy->setPos(0, -previewHeight - int(d->toggleProxy->size().height()) / 2);
}

void OxBrickGraphicsItem::previewSizeChanged()
{
    d->previewProxy->setPos(0, -d->previewButton->height());
    const int size = d->previewButton->getItemSize();
    // Equal minimum and maximum sizes hold the preview to a square of exactly this side.
    d->previewProxy->setMinimumSize(size, size);
    d->previewProxy->setMaximumSize(size, size);
    placeToggle(int(d->previewProxy->size().height()));
}

void OxBrickGraphicsItem::previewHideClicked()
{
    if (d->previewToggle->isChecked()) {
        d->previewProxy->show();
        // The preview's size is applied again on showing, which also moves the button back from
        // its hidden place; rendering is asked for only while the preview is shown.
        previewSizeChanged();
        d->previewButton->render();
    } else {
        d->previewProxy->hide();
        // With no preview the button rests directly on the item's top edge.
        d->toggleProxy->setPos(0, -d->toggleProxy->size().height());
    }
}

// Runs on every resize of the frame, so the settings hold the size that readSettings restores.
void OxBrickGraphicsItem::updateSize()
{
    QVariantMap& settings = d->brick->getBrickSettings();
    settings.insert(kWidth, d->frame->width());
    settings.insert(kHeight, d->frame->height());
}

void OxBrickGraphicsItem::readSettings()
{
    const QVariantMap& settings = d->brick->getBrickSettings();
    // Neither coordinate goes below 10: a stored x of 3 becomes 10, and so does a missing one.
    setPos(std::max(10.0f, settings.value(kPosX, 0.0f).toFloat()), std::max(10.0f, settings.value(kPosY, 0.0f).toFloat()));
    // Both sizes are read before the frame is resized, because the resize leads to updateSize,
    // which overwrites both settings. If either is missing or not positive, the frame keeps its
    // own size.
    const int width = settings.value(kWidth, 0).toInt();
    const int height = settings.value(kHeight, 0).toInt();
    if (width > 0 && height > 0)
        d->frame->resize(width, height);
}

QVariant OxBrickGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (!d.isNull()) {
        if (change == ItemSelectedHasChanged) {
            if (value.toBool()) {
                QPalette palette = d->frame->palette();
                // The frame fills its background with the Window role, so changing that brush
                // colours the whole frame as selected.
                palette.setBrush(QPalette::Window, QBrush(QApplication::palette().color(QPalette::Highlight)));
                d->frame->setPalette(palette);
            } else {
                d->frame->setPalette(QApplication::palette());
            }
        } else if (change == ItemPositionHasChanged) {
            // The connectors move along as children and get no new position of their own, so they
            // are told here and their paths are redrawn.
            for (OxConnectorItem* connector : qAsConst(d->connectors)) {
                emit connector->movedInScene();
                connector->updatePath();
            }
            setPositionSettings();
        } else if (change == ItemSceneHasChanged) {
            // Positions are worked out again once the item has entered or left a scene.
            positionItems();
        }
    }
    // The proxy keeps its frame widget where the item is; moving one moves the other.
    return QGraphicsProxyWidget::itemChange(change, value);
}
