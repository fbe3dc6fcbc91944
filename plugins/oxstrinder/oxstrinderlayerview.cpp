/*
 * Draws a layer's pose dots and turns mouse input into edits, drags and view changes. Origin and
 * zoom map layer units to pixels for painting and hit tests alike. A press picks what the
 * following moves do, in the order zoom, pan, then the pane's mode, and the release ends it. The
 * grid and pose images sit in a cached pixmap that is rebuilt when marked stale, while dots,
 * marker and frame are drawn on each paint.
 */
#include "oxstrinderlayerview.h"

#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxcontrolpoint.h"
#include "oxhelpmgr.h"
#include "oxmainwindow.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpanelink.h"
#include "oxstrinderpose.h"
#include "oxstyle.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>
#include <cmath>

namespace {
// A click this close to a dot (layer units, each axis) hits it.
constexpr float kHitDistance = 8.0f;
// Layer units between grid lines at zoom 1.
constexpr float kGridStep = 20.0f;
// Half the side of the square an imageless dot takes when fitting, and the
// padding around what is fitted.
constexpr float kFitHalfSide = 16.0f;
// The exponent of 2 per pixel of a zoom drag, and per wheel delta unit.
constexpr float kZoomPerPixel = 0.01f;
// Negative, so a positive wheel delta zooms out: a delta of 120 gives 2^-0.18, about 0.88 times
// the zoom.
constexpr float kZoomPerWheelDelta = -0.0015f;

QStyle::PrimitiveElement customElement(int offset)
{
    return QStyle::PrimitiveElement(QStyle::PE_CustomBase + offset);
}

int customMetric(const QWidget* widget, int offset)
{
    return widget->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset));
}
} // namespace

OxStrinderLayerView::OxStrinderLayerView(OxStrinderLayer* layer, QWidget* parent, const QString& name)
    : QFrame(parent), m_layer(layer)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this, tr("Strinder Layer"),
                            tr("Place pose dots in Edit mode; drag between them in Preview or Record mode to blend "
                               "their poses."));
}

OxStrinderLayerView::~OxStrinderLayerView() = default;

// The origin is the layer point at the view's top left corner. At zoom 2 with origin x 10, layer x
// 30 lands on pixel 40.
QPoint OxStrinderLayerView::layerToView(float x, float y) const
{
    return QPoint(int(m_zoom * (x - m_originX)), int(m_zoom * (y - m_originY)));
}

// Marks the cache stale but does not repaint; that is left to the caller. setZoom() ends here too,
// so a new zoom also rebuilds the grid.
void OxStrinderLayerView::setOrigin(float x, float y)
{
    m_originX = x;
    m_originY = y;
    m_backgroundStale = true;
}

void OxStrinderLayerView::setZoom(float zoom, int anchorX, int anchorY)
{
    // Written as a negation so that NaN is refused along with zero and negative values; the zoom
    // is a divisor below.
    if (!(zoom > 0.0f))
        return;
    // The layer point under the anchor has to be read before m_zoom changes.
    const float ax = viewToLayerX(anchorX);
    const float ay = viewToLayerY(anchorY);
    setOrigin(ax, ay);
    m_zoom = zoom;
    // Puts that point back under the anchor. With layer x 100 under pixel 100, zoom 2 makes the
    // origin 100 - 50 = 50, and 2 * (100 - 50) is pixel 100 again.
    setOrigin(ax - float(anchorX) / m_zoom, ay - float(anchorY) / m_zoom);
}

void OxStrinderLayerView::resetView()
{
    setOrigin(0.0f, 0.0f);
    setZoom(1.0f, 0, 0);
    repaint();
}

void OxStrinderLayerView::fitView(bool zoom, bool center)
{
    if (!(zoom || center) || m_layer->getPoses().isEmpty())
        return;
    QRectF box;
    for (OxStrinderPose* pose : m_layer->getPoses()) {
        const QPixmap image = pose->getImage();
        const float w = image.isNull() ? 2.0f * kFitHalfSide : float(image.width() * pose->getImageScale());
        const float h = image.isNull() ? 2.0f * kFitHalfSide : float(image.height() * pose->getImageScale());
        const QRectF area(pose->getX() - w * 0.5f, pose->getY() - h * 0.5f, w, h);
        box = box.isNull() ? area : box.united(area);
    }
    const float left = float(box.left()) - kFitHalfSide;
    const float top = float(box.top()) - kFitHalfSide;
    const float boxWidth = float(box.width()) + 2.0f * kFitHalfSide;
    const float boxHeight = float(box.height()) + 2.0f * kFitHalfSide;
    // The smaller ratio lets both axes fit. One imageless dot makes a box of 32 plus 16 on each
    // side, so 64 square, and a 400 x 300 view takes min(6.25, 4.6875).
    if (zoom)
        setZoom(std::min(float(width()) / boxWidth, float(height()) / boxHeight), 0, 0);
    // Comes after the zoom because it needs the new m_zoom to express half the view in layer
    // units: box centre 50, width 400 and zoom 2 give origin 50 - 100 = -50.
    if (center)
        setOrigin(left + boxWidth * 0.5f - float(width()) / m_zoom * 0.5f,
                  top + boxHeight * 0.5f - float(height()) / m_zoom * 0.5f);
    m_backgroundStale = true;
    repaint();
}

OxStrinderPose* OxStrinderLayerView::poseAt(float x, float y) const
{
    // Where dots overlap, the first in the list wins. The distance is in layer units, so the
    // target grows on screen with the zoom: 8 units are 16 pixels at zoom 2.
    for (OxStrinderPose* pose : m_layer->getPoses())
        if (std::fabs(pose->getX() - x) <= kHitDistance && std::fabs(pose->getY() - y) <= kHitDistance)
            return pose;
    return nullptr;
}

void OxStrinderLayerView::refreshImage()
{
    m_backgroundStale = true;
}

bool OxStrinderLayerView::hasLayerData() const
{
    return m_layer->getNode() != nullptr;
}

bool OxStrinderLayerView::isEditing() const
{
    const OxStrinderPaneLink* pane = m_layer->getPane();
    return pane && pane->mode() == OxStrinderPaneLink::EditMode;
}

// Not the opposite of isEditing(): without a pane both are false.
bool OxStrinderLayerView::isPreviewing() const
{
    const OxStrinderPaneLink* pane = m_layer->getPane();
    return pane && pane->mode() != OxStrinderPaneLink::EditMode;
}

void OxStrinderLayerView::mousePressEvent(QMouseEvent* event)
{
    if (!hasLayerData())
        return;
    const float x = viewToLayerX(event->x());
    const float y = viewToLayerY(event->y());
    // Modifiers are tested before the mode, so zooming and panning work the same in Edit, Preview
    // and Record. The values at the press are kept because each move is computed from them, not
    // from the move before.
    if (event->modifiers() & Qt::ControlModifier) {
        m_zoomDragging = true;
        m_pressPoint = event->pos();
        m_zoomAtPress = m_zoom;
        return;
    }
    if ((event->modifiers() & Qt::AltModifier) || event->button() == Qt::MiddleButton) {
        m_panDragging = true;
        m_pressPoint = event->pos();
        m_originAtPressX = m_originX;
        m_originAtPressY = m_originY;
        return;
    }
    if (isEditing()) {
        editPress(event, x, y);
        return;
    }
    if (event->button() == Qt::RightButton) {
        OxStrinderPose* pose = poseAt(x, y);
        if (pose)
            m_layer->setCurrentPose(pose);
        doContextMenu(event->globalPos(), pose ? PoseMenu : EmptyMenu);
    } else if (m_layer->getNumPoses() > 1) {
        // Reached with two or more poses only, since a single one has nothing to blend with.
        m_layer->startDrag(x, y);
    }
}

void OxStrinderLayerView::editPress(QMouseEvent* event, float x, float y)
{
    // Makes mouseMoveEvent() ignore moves until the press is handled. The context menu runs its
    // own event loop, and a move delivered meanwhile could drag the current dot.
    m_pressed = true;
    OxStrinderPose* pose = poseAt(x, y);
    if (!pose) {
        if (event->button() == Qt::RightButton)
            doContextMenu(event->globalPos(), EmptyMenu);
        else
            m_layer->addPose(int(x), int(y));
    } else {
        OxStrinderPose* previous = m_layer->getCurrentPose();
        // Made current before the menu opens, because contextMenuActions() looks at the current
        // pose to choose its entries.
        m_layer->setCurrentPose(pose);
        repaint();
        if (event->button() == Qt::RightButton) {
            // A result of -1 means nothing was chosen, or no menu could be shown, so the earlier
            // current pose is restored.
            if (doContextMenu(event->globalPos(), PoseMenu) == -1) {
                m_layer->setCurrentPose(previous);
                repaint();
            }
        } else if (event->modifiers() & Qt::ShiftModifier) {
            m_layer->setPose(pose);
        } else {
            pose->apply();
        }
    }
    m_pressed = false;
}

void OxStrinderLayerView::mouseMoveEvent(QMouseEvent* event)
{
    if (!hasLayerData() || m_pressed)
        return;
    const float x = viewToLayerX(event->x());
    const float y = viewToLayerY(event->y());
    if (m_zoomDragging) {
        // Dragging 100 pixels down gives power 1 and doubles the zoom held at the press; 100
        // pixels up halves it.
        const float power = float(event->y() - m_pressPoint.y()) * kZoomPerPixel;
        setZoom(std::pow(2.0f, power) * m_zoomAtPress, int(float(width()) * 0.5f), int(float(height()) * 0.5f));
    } else if (m_panDragging) {
        // The origin moves against the mouse so the layer follows the cursor: 20 pixels to the
        // right at zoom 2 lower the origin by 10 units.
        const float dx = -float(event->x() - m_pressPoint.x());
        const float dy = -float(event->y() - m_pressPoint.y());
        setOrigin(m_originAtPressX + dx / m_zoom, m_originAtPressY + dy / m_zoom);
    } else if (!isEditing()) {
        m_dragging = true;
        // Only the point moves here; the layer's record timer does the blending at its new
        // position.
        m_layer->getControlPoint()->setPosition(x, y);
    } else if (!(event->buttons() & Qt::RightButton) && m_layer->getCurrentPose()) {
        m_layer->getCurrentPose()->setPosition(x, y);
        // The pose's image is part of the cached background, so it has to be redrawn at the new
        // place.
        m_backgroundStale = true;
    }
    repaint();
}

void OxStrinderLayerView::mouseReleaseEvent(QMouseEvent*)
{
    if (!hasLayerData())
        return;
    m_zoomDragging = false;
    m_panDragging = false;
    if (isPreviewing()) {
        // Also runs after a zoom or pan drag, for which startDrag() was not called.
        m_layer->endDrag();
        m_dragging = false;
    }
}

void OxStrinderLayerView::wheelEvent(QWheelEvent* event)
{
    const float factor = std::pow(2.0f, float(event->angleDelta().y()) * kZoomPerWheelDelta);
    // The middle of the view stays fixed, not the point under the cursor.
    setZoom(factor * m_zoom, int(float(width()) * 0.5f), int(float(height()) * 0.5f));
    repaint();
}

void OxStrinderLayerView::resizeEvent(QResizeEvent* event)
{
    m_backgroundStale = true;
    QFrame::resizeEvent(event);
}

void OxStrinderLayerView::paintEvent(QPaintEvent* event)
{
    const int markerSize = customMetric(this, OxStyle::MarkerMetric);
    const int dotSize = customMetric(this, OxStyle::DotMetric);
    if (m_backgroundStale || m_background.size() != size()) {
        rebuildBackground();
        m_backgroundStale = false;
    }
    // The new pixmap has undefined contents; the background, rebuilt above whenever its size
    // differs, covers all of it.
    QPixmap canvas(size());
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, m_background);
    const bool previewing = isPreviewing();
    for (OxStrinderPose* pose : m_layer->getPoses()) {
        QStyleOption option;
        option.initFrom(this);
        // The selected look depends on the mode: it marks disabled poses in Preview and Record,
        // and the current pose otherwise.
        if (previewing)
            option.state = pose->isDisabled() ? QStyle::State_Selected : QStyle::State_Active;
        else
            option.state = pose == m_layer->getCurrentPose() ? QStyle::State_Selected : QStyle::State_None;
        option.rect = QRect(layerToView(pose->getX(), pose->getY()) - QPoint(dotSize / 2, dotSize / 2), QSize(dotSize, dotSize));
        style()->drawPrimitive(customElement(OxStyle::DotElement), &option, &painter);
    }
    if (previewing) {
        QStyleOption option;
        option.initFrom(this);
        option.state = QStyle::State_None;
        const OxControlPoint* point = m_layer->getControlPoint();
        const QPoint centre = layerToView(point->getX(), point->getY()) - QPoint(1, 1);
        option.rect = QRect(centre - QPoint(markerSize / 2, markerSize / 2), QSize(markerSize, markerSize));
        style()->drawPrimitive(customElement(OxStyle::MarkerElement), &option, &painter, this);
    }
    drawFrame(&painter);
    // Painting on the canvas has to end before the canvas serves as the source for the widget.
    painter.end();
    QPainter(this).drawPixmap(event->rect(), canvas, event->rect());
}

void OxStrinderLayerView::rebuildBackground()
{
    m_background = QPixmap(size());
    const QColor background = palette().color(backgroundRole());
    m_background.fill(background.lighter(120));
    QPainter painter(&m_background);
    painter.setPen(background.darker(130));
    // At least one pixel, or the loops below would not advance: zoom 0.04 gives int(0.8), which is
    // 0.
    const int step = std::max(1, int(m_zoom * kGridStep));
    QPoint origin = layerToView(0.0f, 0.0f);
    // Shifts the origin by whole steps to the last grid line at or before the edge, so the lines
    // cover the view from its start. With step 20, 45 becomes -15 and -30 becomes -10.
    auto intoFirstStep = [step](int value) {
        while (value < 0)
            value += step;
        while (value > 0)
            value -= step;
        return value;
    };
    const QRect area = rect();
    for (int y = intoFirstStep(origin.y()); y < area.bottom(); y += step)
        painter.drawLine(area.left(), y, area.right(), y);
    for (int x = intoFirstStep(origin.x()); x < area.right(); x += step)
        painter.drawLine(x, area.top(), x, area.bottom());
    const int dotSize = customMetric(this, OxStyle::DotMetric);
    for (OxStrinderPose* pose : m_layer->getPoses()) {
        const QPixmap image = pose->getImage();
        if (image.isNull())
            continue;
        // Images scale with the zoom, whereas dots keep the pixel size the style gives them.
        const int w = int(float(image.width()) * m_zoom * float(pose->getImageScale()));
        const int h = int(float(image.height()) * m_zoom * float(pose->getImageScale()));
        const QPoint at = layerToView(pose->getX(), pose->getY());
        painter.drawPixmap(QRect(at.x() - dotSize / 2 - w / 2, at.y() - dotSize / 2 - h / 2, w, h), image);
    }
}

QStringList OxStrinderLayerView::contextMenuActions(int kind) const
{
    // Tested before the mode, so a click on empty space offers the same entries in all modes.
    if (kind == EmptyMenu)
        return {QStringLiteral("OxStrinderZoomToFitAction"),   QStringLiteral("OxStrinderCenterViewAction"),
                QStringLiteral("OxStrinderResetViewAction"),   QString(),
                QStringLiteral("OxStrinderAddLayerAction"),    QStringLiteral("OxStrinderDeleteLayerAction"),
                QStringLiteral("OxStrinderRenameLayerAction"), QStringLiteral("OxStrinderClearLayerAction")};
    if (!isEditing())
        return {QStringLiteral("OxStrinderDisablePoseAction")};
    QStringList actions{QStringLiteral("OxStrinderDeletePoseAction"), QStringLiteral("OxStrinderUpdatePoseAction"),
                        QStringLiteral("OxStrinderDisablePoseAction"), QString(), QStringLiteral("OxStrinderAssignImageAction")};
    OxStrinderPose* current = m_layer->getCurrentPose();
    if (current && !current->getImage().isNull())
        actions << QStringLiteral("OxStrinderImageScaleAction");
    return actions;
}

int OxStrinderLayerView::doContextMenu(const QPoint& globalPos, int kind)
{
    const OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    const OxActionMgr* actions = window ? window->getActionMgr() : nullptr;
    if (!actions) {
        qWarning("No Action Manager found in OxStrinderLayerView::doContextMenu()");
        return -1;
    }
    QMenu menu(this);
    fillContextMenu(&menu, *actions, kind);
    // exec() blocks until the menu closes and returns null when it is dismissed, which indexOf()
    // turns into -1. Separators count in the index, so callers can rely on -1 but not on a
    // position in the list of names.
    return menu.actions().indexOf(menu.exec(globalPos));
}

void OxStrinderLayerView::fillContextMenu(QMenu* menu, const OxActionMgr& actions, int kind) const
{
    for (const QString& className : contextMenuActions(kind)) {
        // An empty name in the list stands for a separator.
        if (className.isEmpty())
            menu->addSeparator();
        else
            actions.addActionToMenu(className, menu);
    }
}
