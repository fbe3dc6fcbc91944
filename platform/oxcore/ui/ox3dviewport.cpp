/*
 * Draws the scene with OpenGL for the screen, for picking and for hardware renders, all through
 * drawPass, which also stores its matrices so that getHitPoint can turn a depth back into a world
 * point. Offscreen passes go through renderOffscreen, whose callback has to read the pixels while
 * the buffer is bound. A mouse press goes to the active tool first, unless Alt is held, and
 * otherwise starts navigation, which changes the view's own camera. A bound scene camera is copied
 * into that same camera whenever it changes, until unbindCamera ends the following.
 */
#include "ox3dviewport.h"

#include "oxcamera.h"
#include "oxfloatproperty.h"
#include "oxlight.h"
#include "oxmaterial.h"
#include "oxmenu.h"
#include "oxrenderdata.h"
#include "oxrenderhandler.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "oxviewtool.h"

#include <QGLFramebufferObject>
#include <QGuiApplication>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A right click that moved less than this opens the context menu instead of zooming.
const int kClickSlop = 3;
const int kContextRetries = 3;
// Twenty pixels of vertical drag zoom as far as 120 units of wheel angle do in wheelEvent: one
// step.
const float kZoomPixelsPerStep = 20.0f;

const int kLabelMargin = 6;

// The viewport's pick pass picks scene nodes and tool parts.
OxDrawStyle nodePickStyle()
{
    OxDrawStyle style(OxDrawStyle::PickStyle);
    style.setPickMode(OxDrawStyle::NodePickMode);
    return style;
}

void reportViewportProblem(const char* file, int line, const QString& message)
{
    qWarning("%s(%d): %s", file, line, qPrintable(message));
}
} // namespace

struct Ox3DViewport::Private {
    // May be null, so code that uses it checks first.
    OxViewportMgr* manager = nullptr;
    // The view drawn unless a light is bound. Unbinding leaves it alone, so the picture does not
    // jump when a camera is let go.
    OxViewCamera camera;
    // These pointers turn null by themselves when the node is deleted, so a deleted camera or
    // light reads as unbound.
    QPointer<OxCamera> boundCamera;
    QPointer<OxLight> boundLight;
    QList<QMetaObject::Connection> boundConnections;
    // The matrices of the last pass drawn, for reading back its depth.
    QMatrix4x4 passView;
    QMatrix4x4 passProjection;
    OxDrawStyle style;
    QColor background{96, 104, 120};
    Navigation navigation = NoNavigation;
    // Set when the tool accepts a press; until the release, moves go to the tool and never
    // navigate.
    bool toolDrag = false;
    // Advances with each navigation step, while pressPosition stays put for the click test.
    QPoint lastPosition;
    QPoint pressPosition;
    bool viewMoving = false;
    // Set while a render is drawn: renders show the scene without the tool's handles.
    bool rendering = false;
};

Ox3DViewport::Ox3DViewport(OxViewportMgr* manager, QWidget* parent)
    : QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba), parent), d(std::make_unique<Private>())
{
    d->manager = manager;
    // A busy X server now and then refuses the first context; a later request
    // is granted. Other platforms refuse for good.
    const bool retry = QGuiApplication::platformName() == QLatin1String("xcb");
    // The waits are 100, 200 and 300 ms, so a refused context holds up the constructor for at
    // least 600 ms before it gives up.
    for (int attempt = 1; retry && !isValid() && attempt <= kContextRetries; ++attempt) {
        QThread::msleep(100 * attempt);
        // setContext takes ownership of the new context and deletes the refused one.
        setContext(new QGLContext(format()));
    }
    setFocusPolicy(Qt::StrongFocus);
    // Right presses and releases then reach the mouse handlers, and mouseReleaseEvent opens the
    // menu itself once it knows the press was a click and not a zoom.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumSize(64, 64);
}

Ox3DViewport::~Ox3DViewport() = default;

void Ox3DViewport::setCamera(const OxViewCamera& camera)
{
    // Without this the next change of a bound camera would overwrite the view set here.
    unbindCamera();
    d->camera = camera;
    emit cameraChanged();
    requestRedraw();
}

void Ox3DViewport::setCamera(OxCamera* camera)
{
    unbindCamera();
    if (!camera) {
        emit cameraChanged();
        return;
    }
    d->boundCamera = camera;
    // The view follows the camera's lens as well as its place.
    d->boundConnections << connect(camera, &OxNode::transformChanged, this, &Ox3DViewport::followBoundCamera);
    for (OxFloatProperty* lens : {camera->getFocalLengthChannel(), camera->getFocalDistanceControl()})
        d->boundConnections << connect(lens, &OxProperty::currentValueChanged, this, &Ox3DViewport::followBoundCamera);
    // Takes over the camera's present state at once instead of waiting for its first change.
    followBoundCamera();
}

OxCamera* Ox3DViewport::getBoundCamera() const
{
    return d->boundCamera;
}

void Ox3DViewport::setLight(OxLight* light)
{
    unbindCamera();
    if (light && light->canViewThrough()) {
        // d->camera is left alone: drawPass takes the matrices from the light, and unbinding it
        // brings back the earlier view.
        d->boundLight = light;
        d->boundConnections << connect(light, &OxNode::transformChanged, this, &Ox3DViewport::requestRedraw);
    }
    emit cameraChanged();
    requestRedraw();
}

OxLight* Ox3DViewport::getBoundLight() const
{
    return d->boundLight;
}

// Goes the opposite way to followBoundCamera, from the view to a scene camera. The focal length
// formula is solved for the length: a field of view of 90 degrees gives 12 / tan(45°) = 12, and a
// narrower one gives a longer lens.
std::unique_ptr<OxCamera> Ox3DViewport::makeRenderCamera() const
{
    const OxViewCamera& view = d->camera;
    auto camera = std::make_unique<OxCamera>(QStringLiteral("View Camera"),
                                             view.isPerspective() ? OxCamera::Perspective : OxCamera::Orthographic);
    const QVector3D eye = view.getEyePosition();
    const QVector3D target = view.getTarget();
    camera->setWSPos(OxVec3(eye.x(), eye.y(), eye.z()));
    camera->aimAt(OxVec3(target.x(), target.y(), target.z()));
    camera->setFocalDistance(view.getDistance());
    // The camera's vertical field of view is 2 atan(12 / focal length).
    camera->getFocalLengthChannel()->setValue(12.0f / std::tan(qDegreesToRadians(view.getFieldOfView()) * 0.5f));
    return camera;
}

// Ends the following of a camera or a light but keeps d->camera, so navigation goes on from the
// view last copied. It emits nothing and asks for no redraw; that is left to the callers.
void Ox3DViewport::unbindCamera()
{
    for (const QMetaObject::Connection& connection : qAsConst(d->boundConnections))
        disconnect(connection);
    d->boundConnections.clear();
    d->boundCamera.clear();
    d->boundLight.clear();
}

void Ox3DViewport::followBoundCamera()
{
    OxCamera* camera = d->boundCamera;
    if (!camera)
        return;
    // A negative type, also used when there is no manager, means an ordinary scene camera whose
    // place and lens are copied below.
    const int type = d->manager ? d->manager->getViewCameraType(camera) : -1;
    if (type >= 0) {
        // A view camera: the standard view of its type around the current target.
        OxViewCamera view = OxViewCamera::forType(OxViewCamera::Type(OxViewCamera::Front + type));
        // The type gives just the direction; target and distance carry over, so a change of
        // standard view stays on the same spot.
        view.setTarget(d->camera.getTarget());
        view.setDistance(d->camera.getDistance());
        d->camera = view;
    } else {
        const OxVec3 eye = camera->getWSPos();
        const OxVec3 direction = camera->getWSViewDirection();
        // A target is needed to orbit around, so a focal distance of zero or less is replaced by
        // 100.
        const float focus = camera->getFocalDistance() > 0.0f ? camera->getFocalDistance() : 100.0f;
        const OxVec3 target = eye + direction * focus;
        // For the angles below, a camera looking along -z gives 0 and 0, and one looking straight
        // down gives -90 as the second. The bound keeps asin from returning NaN when rounding
        // leaves direction.y slightly beyond 1.
        OxViewCamera view;
        view.setTarget(QVector3D(target.x, target.y, target.z));
        view.setDistance(focus);
        // The eye lies along -direction from the target (see OxViewCamera::getEyePosition).
        view.setAngles(qRadiansToDegrees(std::atan2(-direction.x, -direction.z)),
                       qRadiansToDegrees(std::asin(qBound(-1.0f, direction.y, 1.0f))));
        view.setFieldOfView(qRadiansToDegrees(camera->getFieldOfView()));
        d->camera = view;
    }
    emit cameraChanged();
    requestRedraw();
}

void Ox3DViewport::setBackground(const QColor& colour)
{
    d->background = colour;
    requestRedraw();
}

void Ox3DViewport::setShadeStyle(OxDrawStyle::ShadeStyle style)
{
    // The pick style is for the pick pass only.
    if (style == OxDrawStyle::PickStyle)
        return;
    d->style.setShadeStyle(style);
    requestRedraw();
}

void Ox3DViewport::frameCamera()
{
    QVector3D boxMin, boxMax;
    // When the drawer has no bounds to give, the camera stays where it is.
    if (d->manager && d->manager->getSceneDrawer()->getBounds(boxMin, boxMax))
        d->camera.frame(boxMin, boxMax);
    emit cameraChanged();
    requestRedraw();
}

// update() merely schedules a paint and merges repeated requests, so callers can ask after each
// small change.
void Ox3DViewport::requestRedraw()
{
    if (d->manager && d->manager->redrawsLocked())
        d->manager->markRedrawPending(this);
    else
        update();
}

void Ox3DViewport::initializeGL()
{
    glEnable(GL_DEPTH_TEST);
}

void Ox3DViewport::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
}

QString Ox3DViewport::getLabel() const
{
    // Indexed by the camera's type, so the order must follow OxViewCamera::Type; kPlaces follows
    // the manager's viewport index in the same way.
    static const char* const kViewNames[] = {"Perspective", "Front", "Back", "Left", "Right", "Top", "Bottom"};
    static const char* const kPlaces[] = {"Top Left", "Top Right", "Bottom Left", "Bottom Right"};
    QString camera = tr(kViewNames[d->camera.getType()]);
    // At most one of the two is bound, since each setter unbinds both first. The node's label, or
    // its name if the label is empty, replaces the view name.
    if (const OxNode* bound = d->boundLight ? static_cast<const OxNode*>(d->boundLight) : d->boundCamera)
        camera = bound->getLabel().isEmpty() ? bound->getName() : bound->getLabel();
    if (!d->manager || d->manager->getLayout() != OxViewportMgr::FourViews)
        return camera;
    for (int index = 0; index < d->manager->getNumViewports() && index < 4; ++index)
        if (d->manager->getViewport(index)->get3DViewport() == this)
            return tr("%1: %2").arg(tr(kPlaces[index]), camera);
    return camera;
}

void Ox3DViewport::paintGL()
{
    // OpenGL counts device pixels and the widget logical ones: at a ratio of 2, a widget 400 wide
    // is drawn 800 wide.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    // drawPass changes OpenGL state behind the painter's back. The native painting bracket lets
    // the painter set its own state again before it draws the label.
    painter.beginNativePainting();
    drawPass(d->style, int(width() * ratio), int(height() * ratio));
    painter.endNativePainting();
    // The label over the drawing, in a colour that stands off the background.
    painter.setPen(d->background.lightness() > 128 ? Qt::black : Qt::white);
    painter.drawText(rect().adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, -kLabelMargin), Qt::AlignLeft | Qt::AlignTop,
                     getLabel());
}

// Draws into whichever buffer is bound and needs a current context. It sets the viewport and
// matrices itself, so passes of different sizes can follow each other.
void Ox3DViewport::drawPass(const OxDrawStyle& style, int width, int height)
{
    glViewport(0, 0, width, height);
    const bool picking = style.isPickPass();
    // The pixel read back from a pick pass is decoded as a pick colour, so the background colour
    // must not get into that buffer.
    if (picking)
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    else
        glClearColor(d->background.redF(), d->background.greenF(), d->background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Lets later drawing at an equal depth show, which the OpenGL default, GL_LESS, would drop.
    glDepthFunc(GL_LEQUAL);
    if (picking) {
        // Pick colours must reach the buffer unchanged.
        glDisable(GL_LIGHTING);
        glDisable(GL_DITHER);
        glDisable(GL_BLEND);
        glShadeModel(GL_FLAT);
    } else {
        // A pick pass in the same context has turned these off, so a visible pass sets them again.
        glEnable(GL_DITHER);
        glShadeModel(GL_SMOOTH);
    }
    if (OxLight* light = d->boundLight) {
        // The light loads its own matrices. They are read back because getHitPoint needs the ones
        // really used; both sides store them by column, so nothing is transposed.
        light->setGL(width, height, QRect(0, 0, width, height));
        glGetFloatv(GL_PROJECTION_MATRIX, d->passProjection.data());
        glMatrixMode(GL_MODELVIEW);
        glGetFloatv(GL_MODELVIEW_MATRIX, d->passView.data());
    } else {
        // A height of zero would divide by zero, so the aspect falls back to 1.
        const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
        d->passProjection = d->camera.getProjectionMatrix(aspect);
        d->passView = d->camera.getViewMatrix();
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(d->passProjection.constData());
        // Modelview is left as the current matrix mode in both branches, so that transforms
        // applied while drawing do not land in the projection.
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(d->passView.constData());
    }
    if (!d->manager)
        return;
    d->manager->getSceneDrawer()->draw(style, this);
    // The tool draws in pick passes too, which is what lets pickOnGizmo find its handles.
    if (const OxViewTool* tool = d->manager->getActiveTool(); tool && !d->rendering)
        tool->draw(style, this);
}

// On failure readBack is not called, so callers give their results a "nothing" value beforehand.
bool Ox3DViewport::renderOffscreen(const OxDrawStyle& style, const QSize& size, const std::function<void(const QSize&)>& readBack)
{
    if (size.isEmpty())
        return false;
    // Picks come from mouse handlers, outside paintGL, where this context need not be current.
    makeCurrent();
    if (!isValid() || !QGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        reportViewportProblem(__FILE__, __LINE__, QStringLiteral("The viewport cannot render offscreen"));
        return false;
    }
    // The depth attachment serves the depth test and is what getHitPoint reads.
    QGLFramebufferObject buffer(size, QGLFramebufferObject::Depth);
    if (!buffer.isValid() || !buffer.bind()) {
        reportViewportProblem(__FILE__, __LINE__,
                              QStringLiteral("No offscreen buffer of %1 x %2").arg(size.width()).arg(size.height()));
        return false;
    }
    drawPass(style, size.width(), size.height());
    // Waits until the drawing is complete before the callback reads the buffer.
    glFinish();
    readBack(size);
    buffer.release();
    return true;
}

OxDrawStyle::PickKind Ox3DViewport::pickAt(const QPoint& position, int& id)
{
    id = 0;
    OxDrawStyle::PickKind kind = OxDrawStyle::PickNothing;
    if (!rect().contains(position))
        return kind;
    // The buffer has one pixel per widget pixel, so the position needs no device pixel ratio.
    renderOffscreen(nodePickStyle(), size(), [&](const QSize& bufferSize) {
        GLubyte pixel[4] = {0, 0, 0, 0};
        // OpenGL counts rows from the bottom: in a buffer 300 high, widget y 10 is row 289.
        glReadPixels(position.x(), bufferSize.height() - 1 - position.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        kind = OxDrawStyle::decodePick(QColor(pixel[0], pixel[1], pixel[2]), id);
    });
    return kind;
}

OxMaterial* Ox3DViewport::pickOnMaterial(const QPoint& position)
{
    if (!rect().contains(position))
        return nullptr;
    OxDrawStyle style(OxDrawStyle::PickStyle);
    style.setPickMode(OxDrawStyle::MaterialPickMode);
    int id = 0;
    OxDrawStyle::PickKind kind = OxDrawStyle::PickNothing;
    renderOffscreen(style, size(), [&](const QSize& bufferSize) {
        GLubyte pixel[4] = {0, 0, 0, 0};
        glReadPixels(position.x(), bufferSize.height() - 1 - position.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        kind = OxDrawStyle::decodePick(QColor(pixel[0], pixel[1], pixel[2]), id);
    });
    // Another kind's id must not be looked up as a material.
    return kind == OxDrawStyle::PickMaterial ? OxMaterial::getMaterial(id) : nullptr;
}

void Ox3DViewport::setHighlightMaterial(const OxMaterial* material, const QColor& colour)
{
    // Repeated calls with the same values cost no redraw. With no material before or after, the
    // colour makes no difference.
    if (d->style.getHighlightMaterial() == material && (!material || d->style.getHighlightColor() == colour))
        return;
    d->style.setHighlightMaterial(material, colour);
    requestRedraw();
}

int Ox3DViewport::pickOnGizmo(const QPoint& position)
{
    int id = 0;
    // The id of another kind is dropped: over a node the result is 0, not the node's id.
    return pickAt(position, id) == OxDrawStyle::PickGizmo ? id : 0;
}

bool Ox3DViewport::getHitPoint(const QPoint& position, QVector3D& point)
{
    if (!rect().contains(position))
        return false;
    float depth = 1.0f;
    const bool rendered = renderOffscreen(nodePickStyle(), size(), [&](const QSize& bufferSize) {
        glReadPixels(position.x(), bufferSize.height() - 1 - position.y(), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    });
    // The buffer is cleared to depth 1, the far end, so a pixel still at 1 had nothing drawn on
    // it.
    if (!rendered || depth >= 1.0f)
        return false;
    // Position, size and matrices must all belong to the pass just rendered; another drawPass in
    // between would replace the matrices. unproject also counts y from the bottom, hence the flip.
    const QRect viewport(0, 0, width(), height());
    point = QVector3D(float(position.x()), float(height() - 1 - position.y()), depth)
                .unproject(d->passView, d->passProjection, viewport);
    return true;
}

bool Ox3DViewport::selectAt(const QPoint& position, bool toggle)
{
    int id = 0;
    // A hit on a tool handle or the background returns false and leaves the selection alone.
    if (pickAt(position, id) != OxDrawStyle::PickNode || !d->manager)
        return false;
    return d->manager->getSceneDrawer()->selectPicked(id, toggle);
}

bool Ox3DViewport::canRenderHardware() const
{
    // The same conditions that renderOffscreen checks; keep the two in step.
    return isValid() && QGLFramebufferObject::hasOpenGLFramebufferObjects();
}

bool Ox3DViewport::renderHardware(OxRenderHandler* handler)
{
    if (!handler)
        return false;
    // The handler sets up its frame (camera, temporary changes) before the scene is drawn.
    handler->beginRender();
    handler->beginFrame(0);
    const QSize size = handler->getSize();
    OxRenderData block(0, 0, size.width(), size.height());
    // The handler's background is swapped in for this pass only and put back below.
    const QColor background = std::exchange(d->background, handler->getBackColor());
    // Works on a copy, so the handler's time does not stay in the viewport's own style.
    OxDrawStyle style = d->style;
    style.setTime(handler->getStartingTime());
    d->rendering = true;
    const bool rendered = renderOffscreen(style, size, [&](const QSize& bufferSize) {
        // Four bytes per pixel: a row 640 pixels wide takes 2560 bytes.
        const int rowBytes = bufferSize.width() * 4;
        std::vector<unsigned char> pixels(std::size_t(rowBytes) * bufferSize.height());
        // Rows are read without padding, as rowBytes assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // With 480 rows, row 0 of the block comes from row 479 of what is read here.
        glReadPixels(0, 0, bufferSize.width(), bufferSize.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // OpenGL rows run from the bottom; a render block's from the top.
        for (int row = 0; row < bufferSize.height(); ++row)
            std::copy_n(pixels.data() + std::size_t(bufferSize.height() - 1 - row) * rowBytes, rowBytes,
                        block.getData() + std::size_t(row) * rowBytes);
    });
    d->rendering = false;
    d->background = background;
    // A failed render passes no data, yet the frame and the render are still finished, so the
    // handler gets an end for each begin.
    if (rendered)
        handler->passData(block);
    handler->finishFrame();
    handler->finishRender();
    return rendered;
}

Ox3DViewport::Navigation Ox3DViewport::navigationFor(const QMouseEvent* event) const
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->button()) {
    case Qt::LeftButton:
        // Shift is tested before Ctrl, so Shift+Ctrl+left pans. The middle and right buttons
        // ignore modifiers.
        if (modifiers & Qt::ShiftModifier)
            return Pan;
        if (modifiers & Qt::ControlModifier)
            return Zoom;
        return Orbit;
    case Qt::MiddleButton:
        return Pan;
    case Qt::RightButton:
        return Zoom;
    default:
        return NoNavigation;
    }
}

void Ox3DViewport::mousePressEvent(QMouseEvent* event)
{
    // Any press makes this the active viewport, including one that the tool then takes.
    if (d->manager)
        d->manager->setActiveViewport(this);
    d->pressPosition = d->lastPosition = event->pos();
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    if (tool && !(event->modifiers() & Qt::AltModifier) && tool->mousePress(this, event)) {
        d->toolDrag = true;
        return;
    }
    d->navigation = navigationFor(event);
    d->viewMoving = false;
    // The matching endManipulation is in mouseReleaseEvent.
    if (d->navigation != NoNavigation && d->manager)
        d->manager->startManipulation();
}

void Ox3DViewport::mouseMoveEvent(QMouseEvent* event)
{
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    if (d->toolDrag) {
        // If the tool has gone during its drag, the move is swallowed and does not turn into
        // navigation.
        if (tool)
            tool->mouseMove(this, event);
        return;
    }
    if (d->navigation != NoNavigation && !d->viewMoving) {
        // A press is a click until the pointer leaves the click slop: only
        // a view that really moves stops looking through its camera.
        if ((event->pos() - d->pressPosition).manhattanLength() < kClickSlop)
            return;
        d->viewMoving = true;
        unbindCamera();
    }
    // lastPosition does not move within the slop, so the first step covers the whole way from the
    // press and no motion is lost.
    const QPoint delta = event->pos() - d->lastPosition;
    d->lastPosition = event->pos();
    switch (d->navigation) {
    case Orbit:
        d->camera.orbit(float(delta.x()), float(delta.y()));
        break;
    case Pan:
        d->camera.pan(float(delta.x()), float(delta.y()), height());
        break;
    case Zoom:
        // Dragging up 40 pixels gives a delta of -40 and so a zoom of +2 steps.
        d->camera.zoom(-float(delta.y()) / kZoomPixelsPerStep);
        break;
    case NoNavigation:
        // With a button held but no navigation running, the tool gets no hover.
        if (tool && event->buttons() == Qt::NoButton)
            tool->mouseOver(this, event);
        return;
    }
    emit cameraChanged();
    requestRedraw();
}

void Ox3DViewport::mouseReleaseEvent(QMouseEvent* event)
{
    if (d->toolDrag) {
        d->toolDrag = false;
        if (OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr)
            tool->mouseRelease(this, event);
        return;
    }
    if (d->navigation == NoNavigation)
        return;
    const bool click = (event->pos() - d->pressPosition).manhattanLength() < kClickSlop;
    // Ctrl+left also zooms, so the button is checked to keep that click from opening the menu.
    const bool rightClick = d->navigation == Zoom && event->button() == Qt::RightButton && click;
    const bool leftClick = d->navigation == Orbit && event->button() == Qt::LeftButton && click;
    // Navigation ends before the menu opens: menu.exec runs its own event loop, in which a
    // navigation still set would turn moves into zooming.
    d->navigation = NoNavigation;
    if (d->manager)
        d->manager->endManipulation();
    if (rightClick)
        showContextMenu(event->pos());
    // A left click arrives here when the tool declined the press or Alt kept the press from it.
    if (OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr; leftClick && tool)
        tool->clickOnEmpty(this, event);
}

void Ox3DViewport::mouseDoubleClickEvent(QMouseEvent* event)
{
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    if (!tool || !tool->mouseDoubleClick(this, event))
        QGLWidget::mouseDoubleClickEvent(event);
}

void Ox3DViewport::wheelEvent(QWheelEvent* event)
{
    // The wheel has no click slop: the first turn already stops looking through a bound camera or
    // light.
    unbindCamera();
    // An ordinary wheel notch is 120 units, one step; finer devices send less and zoom by
    // fractions.
    d->camera.zoom(float(event->angleDelta().y()) / 120.0f);
    emit cameraChanged();
    requestRedraw();
    event->accept();
}

void Ox3DViewport::keyPressEvent(QKeyEvent* event)
{
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    // Keys the tool does not use go to the base class, which lets them travel on to the parent
    // widget.
    if (!tool || !tool->keyPress(this, event))
        QGLWidget::keyPressEvent(event);
}

void Ox3DViewport::keyReleaseEvent(QKeyEvent* event)
{
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    if (!tool || !tool->keyRelease(this, event))
        QGLWidget::keyReleaseEvent(event);
}

void Ox3DViewport::leaveEvent(QEvent* event)
{
    if (OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr)
        tool->mouseLeave(this);
    QGLWidget::leaveEvent(event);
}

void Ox3DViewport::showContextMenu(const QPoint& position)
{
    // Built by hand because the context menu policy keeps Qt from sending one.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, mapToGlobal(position));
    OxViewTool* tool = d->manager ? d->manager->getActiveTool() : nullptr;
    if ((tool && tool->contextMenu(this, &event)) || !d->manager)
        return;
    // Entries of the menu act on what lies under the cursor.
    int picked = 0;
    // A miss sets the highlight to null, so the entries do not act on a node from an earlier
    // click.
    if (oxScene)
        oxScene->setHighlightNode(pickAt(position, picked) == OxDrawStyle::PickNode ? oxScene->getNode(picked) : nullptr);
    OxMenu menu(this);
    // Listeners fill the menu during this emit, so they must be connected directly; if none adds
    // an entry, no menu opens.
    emit d->manager->contextMenuAboutToShow(&menu, this, position);
    if (!menu.isEmpty())
        menu.exec(event.globalPos());
}

OxViewportMgr* Ox3DViewport::getViewportMgr() const
{
    return d->manager;
}

const OxViewCamera& Ox3DViewport::getCamera() const
{
    return d->camera;
}

QColor Ox3DViewport::getBackground() const
{
    return d->background;
}

const OxDrawStyle& Ox3DViewport::getDrawStyle() const
{
    return d->style;
}
