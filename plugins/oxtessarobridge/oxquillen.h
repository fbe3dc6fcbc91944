#pragma once

#include "oxnode.h"
#include "oxnumericproperty.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QList>
#include <QListIterator>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class OxFileIOSettings;
class OxFloatProperty;
class OxMorphDeltas;
class OxMorphLoadLog;
class OxObject;

// The options and the engine of one morph source: loads a geometry file (or
// takes a mesh from the modeller), matches it to the nodes of a figure or a
// prop, makes or updates their morphs and links them to a control property.
// Every change is immediate: no undo step is recorded.
class OxQuillen : public QObject {
    Q_OBJECT
public:
    explicit OxQuillen(QObject* parent = nullptr);
    // Deletes the control property while the engine still owns it.
    ~OxQuillen() override;

    QString getFilename() const { return m_filename; }
    void setFilename(const QString& filename);
    QString getMorphName() const { return m_morphName; }
    void setMorphName(const QString& name);
    QString getMorphGroup() const { return m_morphGroup; }
    void setMorphGroup(const QString& group);
    QString getCustomLabel() const { return m_customLabel; }
    void setCustomLabel(const QString& label);
    // The custom label when there is one, else the morph name.
    QString label() const { return m_customLabel.isEmpty() ? m_morphName : m_customLabel; }

    bool getCreateControl() const { return m_createControl; }
    void setCreateControl(bool create);
    bool getUseCustomValue() const { return m_useCustomValue; }
    void setUseCustomValue(bool use);
    float getCustomValue() const { return m_customValue; }
    void setCustomValue(float value);
    bool getUseCustomLabel() const { return m_useCustomLabel; }
    void setUseCustomLabel(bool use);
    bool getHideSecondary() const { return m_hideSecondary; }
    void setHideSecondary(bool hide);
    bool getReverseModifiers() const { return m_reverseModifiers; }
    void setReverseModifiers(bool reverse);
    bool getApplyAfterJoint() const { return m_applyAfterJoint; }
    void setApplyAfterJoint(bool after);
    // What an existing morph of the same name gets: 0 a new name, 1 new
    // deltas and links, 2 new deltas only. Anything else stores 0.
    short getOverride() const { return m_override; }
    void setOverride(short value);

    OxNode* getControlNode() const { return m_controlNode; }
    void setControlNode(OxNode* node);
    OxNumericProperty* getControlProperty() const { return m_controlProperty; }
    // Releases the current control property first.
    void setControlProperty(OxNumericProperty* property);

    // The options of this application's own figure export: a file it wrote is un-welded first.
    bool getKyExported() const { return m_kyExported; }
    void setKyExported(bool exported) { m_kyExported = exported; }
    bool getIgnoredInvisibleNodes() const { return m_ignoredInvisibleNodes; }
    void setIgnoredInvisibleNodes(bool ignored) { m_ignoredInvisibleNodes = ignored; }
    bool getWeldedGeometry() const { return m_weldedGeometry; }
    void setWeldedGeometry(bool welded) { m_weldedGeometry = welded; }
    bool getRemovedUnusedVertices() const { return m_removedUnusedVertices; }
    void setRemovedUnusedVertices(bool removed) { m_removedUnusedVertices = removed; }
    void setWelderFlag4(bool flag) { m_welderFlag4 = flag; }
    // A script run before loading; "None" or empty runs none.
    QString getPoseFile() const { return m_poseFile; }
    void setPoseFile(const QString& path) { m_poseFile = path; }
    short getErcType() const { return m_ercType; }
    void setErcType(short type) { m_ercType = type; }
    bool getCleanUp() const { return m_cleanUp; }
    void setCleanUp(bool cleanUp) { m_cleanUp = cleanUp; }

    // Runs the pose script of a source whose file holds the posed figure;
    // false when it failed and the user chose not to go on.
    bool loadPoseFile();
    void loadMorphForNode(const OxFileIOSettings* importSettings, OxNode* node, OxMorphLoadLog* log);
    void loadMorphForNodes(const OxFileIOSettings* importSettings, QListIterator<OxNode*> nodes, OxMorphLoadLog* log);
    // The morph on one node from all of `geometry`.
    void createMorphForNode(OxVertexMesh* geometry, OxNode* node, OxMorphLoadLog* log);
    // The morphs on every node, each bone or figure taking its face group;
    // a mesh of this application's own figure export is un-welded first and
    // each bone takes its own part of it.
    void createMorphsForNodes(OxVertexMesh* geometry, QListIterator<OxNode*> nodes, OxMorphLoadLog* log);

    // Fills the engine for a morph the modeller sent back for `node` (a
    // figure or any other node), taking or making the figure's control
    // property; returns the nodes to hand to createMorphsForNodes.
    QList<OxNode*> setUpForReceivedMorph(OxNode* node, const QString& morphName, const QString& morphGroup,
                                         bool overrideExisting);

    // The steps of the operations above.
    void loadGeometry(OxTSharedPointer<OxVertexMesh>& geometry, const OxFileIOSettings* importSettings);
    bool createMorph(OxNode* node, OxVertexMesh* geometry, bool matchGroups, OxFloatProperty** valueChannel);
    void prepareControlProperty();
    void setupMorph(OxFloatProperty* valueChannel);
    void releaseControlProperty();
    bool askNewMorphName();
    void removeOrphanMorph(OxNode* node, OxObject* object);
    // The offsets of `morph` from `base` above 0.001 on some axis; null when
    // there are none or the vertex counts differ.
    static std::unique_ptr<OxMorphDeltas> computeDeltas(const OxVertexMesh& base, const OxVertexMesh& morph);

Q_SIGNALS:
    void filenameChanged(const QString& filename);
    void morphNameChanged(const QString& name);
    void morphGroupChanged(const QString& group);
    void createControlChanged(bool create);
    void controlNodeChanged(OxNode* node);
    void controlPropertyChanged(OxNumericProperty* property);
    void useCustomValueChanged(bool use);
    void customValueChanged(float value);
    void useCustomLabelChanged(bool use);
    void customLabelChanged(const QString& label);
    void hideSecondaryChanged(bool hide);
    void reverseModifiersChanged(bool reverse);
    void overrideChanged(short value);
    void applyAfterJointChanged(bool after);

private:
    // The part of `geometry` a node's morph is made from; null when a bone or figure has no group.
    OxTSharedPointer<OxVertexMesh> morphGeometryFor(const OxNode* node, OxVertexMesh* geometry, bool matchGroups) const;
    // The deltas of the posed `morph` in the node's rest frame; null when none is left.
    std::unique_ptr<OxMorphDeltas> restDeltas(OxNode* node, const OxVertexMesh& base, const OxVertexMesh& morph,
                                              std::unique_ptr<OxMorphDeltas> posed) const;
    // Logs the start, loads the file and hands its geometry to `create`, or logs the failure.
    void loadAndCreate(const OxFileIOSettings* importSettings, OxMorphLoadLog* log,
                       const std::function<void(OxVertexMesh*)>& create);
    bool hasMorphNamed(const OxNode* node) const;
    // Asks for new names while one of `nodes` has a morph of the name; false when cancelled.
    bool resolveNameConflict(const QList<OxNode*>& nodes, OxMorphLoadLog* log);
    // The control node's property `name` (a float one with `floatOnly`), for a name taken.
    // A warning when it is of another kind: the morphs are then made without links.
    OxNumericProperty* takeExistingControl(const QString& name, bool floatOnly) const;

    bool m_createControl = true;
    bool m_useCustomValue = false;
    bool m_useCustomLabel = false;
    bool m_applyAfterJoint = false;
    bool m_hideSecondary = false;
    bool m_reverseModifiers = false;
    float m_customValue = 1.0f;
    QString m_filename;
    QString m_morphGroup;
    QString m_customLabel;
    QString m_morphName;
    // Guarded: the scene may delete the node, and a placed property with it.
    QPointer<OxNode> m_controlNode;
    QPointer<OxNumericProperty> m_controlProperty;
    bool m_kyExported = false;
    bool m_ignoredInvisibleNodes = true;
    bool m_weldedGeometry = false;
    bool m_removedUnusedVertices = false;
    bool m_welderFlag4 = false;
    QString m_poseFile;
    short m_ercType = 0;
    short m_override = 0;
    bool m_cleanUp = true;
};
