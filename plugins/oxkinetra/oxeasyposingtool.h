#pragma once

#include <QPoint>
#include <QPointer>
#include <QVector3D>

#include "movanadragloop.h"
#include "movanamodel.h"
#include "oxtransformtool.h"
#include "oxviewportmgr.h"

class OxBone;
class OxEasyPosingPane;
class QTimer;

// The physics posing tool ("Movana"): a press on a bone of a figure and a
// drag pull the bone toward the mouse through the rigid-body model while
// pinned bones hold; the figure takes the result, one undo step per drag.
// A 10 ms timer repeats the last move while the bone lags behind the mouse.
// It also keeps the pins, stiffnesses and masses of the selected bones.
class OxEasyPosingTool : public OxTransformTool {
    Q_OBJECT
public:
    // The move gizmo: none, along the world's axes, along the bone's axes.
    enum Gizmo { NoGizmo = 0, WorldGizmo = 1, BoneGizmo = 2 };

    OxEasyPosingTool();
    ~OxEasyPosingTool() override;

    // The tool while it exists, else null.
    static OxEasyPosingTool* current();

    bool mousePress(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseMove(Ox3DViewport* viewport, QMouseEvent* event) override;
    void mouseRelease(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool keyPress(Ox3DViewport* viewport, QKeyEvent* event) override;
    bool keyRelease(Ox3DViewport* viewport, QKeyEvent* event) override;
    void connectViewportMgr(QObject* viewportMgr) override;
    void draw(const OxDrawStyle& style, Ox3DViewport* viewport) const override;
    // Pins, boxes of pinned bones and the move gizmo over the scene.
    virtual void drawPhysics(const OxDrawStyle& style, Ox3DViewport* viewport) const;
    // The options pane.
    QWidget* getOptionsWidget(QWidget* parent) override;

    // Pins of the bones' pose data; `viewport` (may be null) is redrawn.
    void toggleSelectedPins(Ox3DViewport* viewport);
    void clearAllPins(Ox3DViewport* viewport);
    void setBonePinned(OxNode* node, bool pinned);
    bool isBonePinned(const OxNode* node) const;
    // Stiffness in units of 25 and mass of the selected bones; values of 0
    // or below change nothing.
    void applyStiffness(float units);
    void applyMass(float mass);
    // Back to the bone-dynamics table's stiffness: of the selected bones, of
    // every bone of the selected figures.
    void resetSelectedStiffness();
    void resetFigureStiffness();
    // The selected bones' stiffness in units of 25 when they agree, 0 when
    // they differ, -1 when no selected node has pose data.
    float selectionStiffness() const;
    void rebuildBodies(OxNode* skeletonOrBone);

    int getGizmo() const { return m_gizmo; }
    // While on, a drag puts the viewports into manipulation.
    bool autoManipulation() const { return m_autoManipulation; }
    void setAutoManipulation(bool on) { m_autoManipulation = on; }
    bool isRunning() const { return m_running; }
    // Set while another view turns a bone; pins and boxes then draw blue.
    void setExternallyManipulated(bool on) { m_externallyManipulated = on; }
    MovanaModel& model() { return m_model; }
    MovanaDragLoop& dragLoop() { return m_loop; }

public Q_SLOTS:
    void setGizmo(int gizmo);
    QWidget* getPane() const;

private Q_SLOTS:
    void activeToolSwitched();
    void updateSelection(OxNode* node);
    void sceneCleared();
    void onTransTimer();
    void quickDrawModeChanged(OxViewportMgr::QDMode mode);

private:
    bool beginPhysicsDrag(Ox3DViewport* viewport, QMouseEvent* event);
    void dragStep(Ox3DViewport* viewport, QMouseEvent* event);
    void endDrag();
    void cancelDrag();
    void connectScene(bool connectIt);
    bool isActiveTool() const;
    void redraw(Ox3DViewport* viewport) const;
    // The bones' colours during a drag: the dragged one green, pinned ones
    // red, active ones blue, the others gray; cleared when `on` is false.
    void colourBodies(bool on) const;
    template <class Change> void forSelectedPoseData(Change change) const;
    void updatePane() const;
    void drawPins(Ox3DViewport* viewport) const;
    void drawPinAvatar(Ox3DViewport* viewport, const OxBone* bone, bool highlight) const;
    void drawPinnedBox(const OxBone* bone, bool highlight) const;
    void drawMoveGizmo(const OxDrawStyle& style, Ox3DViewport* viewport) const;

    MovanaModel m_model;
    MovanaDragLoop m_loop{m_model};
    // Belongs to the main window; to the tool when there is none.
    QPointer<OxEasyPosingPane> m_pane;
    int m_gizmo = NoGizmo;
    bool m_running = false;
    bool m_idle = true;
    bool m_autoManipulation = true;
    int m_manipulations = 0;
    OxViewportMgr::QDMode m_quickDrawMode = OxViewportMgr::QDNever;
    QTimer* m_repeatTimer = nullptr;
    QPointer<Ox3DViewport> m_repeatViewport;
    QPoint m_lastMousePosition;
    QPointer<OxBone> m_lastSelectedBone;
    QPointer<OxBone> m_manipulated;
    bool m_leftDrag = false;
    bool m_externallyManipulated = false;
    bool m_synthetic = false;
    QPoint m_pressPosition;
    QVector3D m_pressHitPoint;
};
