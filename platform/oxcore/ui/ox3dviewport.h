#pragma once

#include "oxcore_export.h"
#include "oxdrawstyle.h"
#include "oxviewcamera.h"

#include <QGLWidget>
#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>

class OxCamera;
class OxLight;
class OxMaterial;
class OxRenderHandler;
class OxViewportMgr;

// The OpenGL view of the scene: draws the world through the viewport
// manager's scene drawer and the active tool's drawing, hands the mouse to
// the active tool first and otherwise navigates (left drag orbits, middle or
// Shift+left pans, right or Ctrl+left zooms, the wheel zooms; with Alt the
// tool never gets the drag). A right click without a drag opens the
// viewport's context menu.
class OXCORE_EXPORT Ox3DViewport : public QGLWidget {
    Q_OBJECT
public:
    explicit Ox3DViewport(OxViewportMgr* manager, QWidget* parent = nullptr);
    ~Ox3DViewport() override;

    OxViewportMgr* getViewportMgr() const;
    const OxViewCamera& getCamera() const;
    void setCamera(const OxViewCamera& camera);
    // Looks through a scene camera or a view camera of the manager: the view
    // follows the camera until the user navigates. Null unbinds.
    void setCamera(OxCamera* camera);
    OxCamera* getBoundCamera() const;
    // Looks through a light that can be looked through (its setGL sets the
    // view) until the user navigates or another camera is set; null, or a
    // light that cannot be looked through, unbinds.
    void setLight(OxLight* light);
    OxLight* getBoundLight() const;
    // The name of the camera it looks through, led in the four-view layout by
    // the viewport's place ("Top Left: Perspective"); shown in its corner.
    QString getLabel() const;
    // A camera, in no scene, that sees what this viewport shows; the caller owns it.
    std::unique_ptr<OxCamera> makeRenderCamera() const;
    QColor getBackground() const;
    void setBackground(const QColor& colour);
    const OxDrawStyle& getDrawStyle() const;
    void setShadeStyle(OxDrawStyle::ShadeStyle style);
    // Aims the camera at everything drawn.
    void frameCamera();

    // Runs the pick pass and reads the pixel under `position` (widget pixels).
    OxDrawStyle::PickKind pickAt(const QPoint& position, int& id);
    // The material of the surface drawn under `position`; null over the background.
    OxMaterial* pickOnMaterial(const QPoint& position);
    // Draws `material` flat in `colour` until called again; null stops.
    void setHighlightMaterial(const OxMaterial* material, const QColor& colour = QColor());
    // The gizmo part under `position`, 0 for none.
    int pickOnGizmo(const QPoint& position);
    // The world point drawn under `position` (the ground included); false over the background.
    bool getHitPoint(const QPoint& position, QVector3D& point);
    // Selects only what is drawn under `position`, or with `toggle` adds it to
    // the selection or takes it out; false when nothing selectable is there.
    bool selectAt(const QPoint& position, bool toggle = false);

    // Whether this viewport can render the scene with the graphics hardware.
    virtual bool canRenderHardware() const;
    // Renders the scene as the viewport shows it (its camera and draw style)
    // at the handler's size on the handler's background, synchronously: the
    // handler receives one frame of one block before this returns.
    virtual bool renderHardware(OxRenderHandler* handler);

    // Redraws now, or when the manager's redraw lock ends.
    void requestRedraw();

Q_SIGNALS:
    void cameraChanged();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum Navigation { NoNavigation, Orbit, Pan, Zoom };
    Navigation navigationFor(const QMouseEvent* event) const;
    void drawPass(const OxDrawStyle& style, int width, int height);
    // Draws one pass into an offscreen buffer of `size`; `readBack` runs while it is bound.
    bool renderOffscreen(const OxDrawStyle& style, const QSize& size, const std::function<void(const QSize&)>& readBack);
    void showContextMenu(const QPoint& position);
    void followBoundCamera();
    void unbindCamera();

    struct Private;
    std::unique_ptr<Private> d;
};
