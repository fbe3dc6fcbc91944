#pragma once

#include "oxcore_export.h"
#include "oxviewcamera.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <memory>

class Ox3DViewport;
class OxCamera;
class OxNode;
class OxSceneDrawer;
class OxViewTool;
class OxViewport;
class OxMenu;
class QWidget;

// The viewports of the main window (four, shown one or all at once), the
// active viewport, the view tools and the active tool, redraw locking and
// manipulation brackets. Headless runs have the tools but no viewports.
class OXCORE_EXPORT OxViewportMgr : public QObject {
    Q_OBJECT
public:
    enum Layout { SingleView, FourViews };
    // When viewports draw simplified: never, while something is manipulated, always.
    enum QDMode { QDNever = 0, QDManipulation = 1, QDAlways = 2 };
    Q_ENUM(QDMode)

    explicit OxViewportMgr(QObject* parent = nullptr);
    ~OxViewportMgr() override;

    // The widget holding the viewports, made once; the caller owns it.
    QWidget* createViewportArea(QWidget* parent);
    int getNumViewports() const;
    OxViewport* getViewport(int index) const;
    OxViewport* getActiveViewport() const;
    void setActiveViewport(Ox3DViewport* viewport);
    // The 3-D view of the viewports whose GL context is current (the one
    // drawing now), or null.
    Ox3DViewport* getCurrent3DViewport() const;
    Layout getLayout() const;
    void setLayout(Layout layout);
    // The view camera of a type (OxCamera::Front to OxCamera::Bottom), owned
    // by the manager and not part of the scene; null for another type.
    OxCamera* getViewCamera(int type);
    // The view type of one of those cameras; -1 for any other camera.
    int getViewCameraType(const OxCamera* camera) const;
    OxSceneDrawer* getSceneDrawer() const;

    // Creates a tool of every registered tool class not made yet.
    QList<OxViewTool*> createTools();
    // Takes a tool made elsewhere.
    void addTool(OxViewTool* tool);
    Q_INVOKABLE OxViewTool* findTool(const QString& className) const;
    QList<OxViewTool*> getTools() const;
    OxViewTool* getActiveTool() const;
    void setActiveTool(OxViewTool* tool);
    bool setActiveTool(const QString& className);

    // While locked (counted), redraw requests wait; the last unlock redraws them.
    void lockRedraws();
    void unlockRedraws();
    bool redrawsLocked() const;
    void markRedrawPending(Ox3DViewport* viewport);
    void updateViewports();

    // Brackets (counted) around interactive changes such as a camera drag.
    void startManipulation();
    void endManipulation();
    bool isManipulating() const;
    QDMode getQuickDrawMode() const;
    void setQuickDrawMode(QDMode mode);

Q_SIGNALS:
    void activeToolSwitched();
    void activeViewportChanged(OxViewport* viewport);
    void manipulationStarted();
    void manipulationEnded();
    void quickDrawModeChanged(OxViewportMgr::QDMode mode);
    // Emitted before a viewport's context menu opens, for others to add entries.
    void contextMenuAboutToShow(OxMenu* menu, Ox3DViewport* viewport, const QPoint& position);

private:
    void keepMainViewCamera(Ox3DViewport* view);
    void arrangeViewports();
    // Redraws follow the scene: its lists, selection and time, every node's
    // transform and visibility, and every undo or redo.
    void watchScene();
    void watchNode(OxNode* node);
    struct Private;
    std::unique_ptr<Private> d;
};
