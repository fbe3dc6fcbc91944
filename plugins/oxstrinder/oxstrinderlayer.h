#pragma once

#include "oxbase.h"
#include "oxnode.h"
#include "oxstrinderpose.h"
#include "oxtime.h"

#include <QList>
#include <QPointer>
#include <QVector>
#include <memory>

class OxControlPoint;
class OxFloatProperty;
class OxStrinderClock;
class OxUndoStackHold;
class QTimer;
class OxStrinderLayerView;
class OxStrinderPaneLink;
class QWidget;

// One tab of pose dots on a node: the dots it owns, which nodes and which
// property sets differ between them (only those are blended), and the
// control point the dots are blended at.
class OxStrinderLayer : public OxBase {
    Q_OBJECT
public:
    // The layer a scene file makes: no parent, an empty title.
    OxStrinderLayer();
    // The layer a layer group makes, reporting to `pane`.
    OxStrinderLayer(OxStrinderPaneLink* pane, QWidget* parent, const QString& title, const QString& name);
    ~OxStrinderLayer() override;

    QString getTitle() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // The pane the layer was made for, else the pane that exists now, or null.
    OxStrinderPaneLink* getPane() const;
    // The layer's widget: made only with a pane in a running interface.
    OxStrinderLayerView* getView() const;
    OxNode* getNode() const { return m_node; }
    // Binds the layer to `node`; another node resets the varying flags.
    void setNode(OxNode* node);
    OxControlPoint* getControlPoint() const { return m_controlPoint.get(); }
    OxStrinderPose* getCurrentPose() const { return m_currentPose; }
    void setCurrentPose(OxStrinderPose* pose) { m_currentPose = pose; }
    const QList<OxStrinderPose*>& getPoses() const { return m_poses; }
    Q_INVOKABLE int getNumPoses() const { return m_poses.size(); }
    Q_INVOKABLE OxStrinderPose* getPose(int index) const { return m_poses.value(index); }

    // Whether node `index` of the node list moves or has changing
    // properties between the dots; false for an index out of range.
    bool transformVaries(int index) const { return m_transformVaries.value(index); }
    bool propertiesVary(int index) const { return m_propertiesVary.value(index); }
    // Both flag lists all false, one entry per node of the node list.
    void resetVaryingFlags();
    // Compares every pose with `reference` (or the first pose when null).
    void updateVaryingFlags(OxStrinderPose* reference);
    // Deletes every pose; the flags stay.
    void clear();

    // The scene time blended values are written at.
    OxTime getWriteTime() const { return m_writeTime; }
    void setWriteTime(OxTime time) { m_writeTime = time; }
    // Blends the enabled poses at the control point and writes the varying
    // values and a control-point key at the write time; in Record mode the
    // keys from the tick after the scene time up to it go first. A singular
    // system (two dots at one integer position) writes nothing.
    void applyBlend();

    // A press at (x, y) in Preview or Record mode: the control point moves
    // there and the record timer blends until endDrag(). In Record mode the
    // scene time runs with the clock and every frame is keyed.
    void startDrag(float x, float y);
    void endDrag();
    bool isDragging() const { return m_dragging; }
    // Begins edits on the varying nodes and properties under a new undo hold
    // (an open "Strinder Fill Frames" step is accepted first).
    void beginRecording();
    // Finishes the edits and accepts the hold as `caption`.
    void endRecording(const QString& caption);
    // The scene time moved to `time`: the control point follows its keys and,
    // with fill frames on, a frame between keys without one is blended.
    void layerTimeChanged(OxTime time);
    // Removes the layer's keys (values and control point) within `range`.
    void clearAnimation(const OxTimeRange& range);
    OxTime getRecordTime() const { return m_recordTime; }
    // Takes ownership; the clock the record timer reads.
    void setClock(OxStrinderClock* clock);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum Section : short { SectionTitle = 514, SectionNode = 515, SectionPoses = 516, SectionView = 517 };

public Q_SLOTS:
    void timerUpdate();
    void undoTimeout();
    // A pose at (x, y) with default node data; not added to the layer.
    OxStrinderPose* newPose(int x, int y);
    // A pose at (x, y) holding the node's current state, added and made current.
    OxStrinderPose* addPose(int x, int y);
    // Takes ownership of `pose`; with `backwardCompatible` it is converted
    // from the older form.
    void addPose(OxStrinderPose* pose, bool backwardCompatible);
    void addPose(OxStrinderPose* pose) { addPose(pose, true); }
    void removePose(OxStrinderPose* pose);
    // Stores the node's current state in `pose`.
    void setPose(OxStrinderPose* pose);
    // Forward to the view, when there is one.
    void zoomToFit();
    void zoomOutToFit();
    void centerView();
    void resetView();
    bool isVisible() const { return m_visible; }
    void setVisible(bool onoff) { m_visible = onoff; }

private:
    void makeTimersAndView(QWidget* parent);
    // The view redraws its background when `pose` changes.
    void watchPose(OxStrinderPose* pose);
    // Marks the view's background stale and repaints it.
    void refreshView();
    // The properties of node `index` whose values differ between the poses.
    QList<OxFloatProperty*> varyingProperties(OxNode* node, int index) const;

    OxStrinderPaneLink* m_pane = nullptr;
    QPointer<OxStrinderLayerView> m_view;
    QString m_title;
    QList<OxStrinderPose*> m_poses;
    QVector<bool> m_transformVaries;
    QVector<bool> m_propertiesVary;
    std::unique_ptr<OxControlPoint> m_controlPoint;
    QPointer<OxStrinderPose> m_currentPose;
    QPointer<OxNode> m_node;
    bool m_visible = true;
    OxTime m_writeTime = 0;
    OxTime m_recordTime = 0;
    bool m_dragging = false;
    QTimer* m_recordTimer;
    QTimer* m_undoTimer;
    std::unique_ptr<OxStrinderClock> m_clock;
    std::unique_ptr<OxUndoStackHold> m_undoHold;
};
