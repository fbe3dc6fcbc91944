#pragma once

#include "oxbox3.h"
#include "oxelement.h"
#include "oxmatrix3.h"
#include "oxquat.h"
#include "oxrotationorder.h"
#include "oxtime.h"
#include "oxvec3.h"

#include <QColor>
#include <QList>
#include <QListIterator>
#include <functional>

class OxBakerSettings;
class OxBoolProperty;
class OxDrawStyle;
class OxFloatProperty;
class OxNumericNodeProperty;
class OxObject;
class OxRenderSettings;
class OxScene;
class OxSkeleton;
class OxTextureConvertorSettings;
class OxVertexMesh;

// An item of the scene graph: a transform (translate, rotate and scale
// channels about the node's origin, in the frame of its orientation), a
// parent and children, and optionally an object with geometry. Transforms
// use row vectors: the world transform is local x parent's world.
class OXCORE_EXPORT OxNode : public OxElement {
    Q_OBJECT
public:
    explicit OxNode(const QString& name = QString());
    // Lets go of the children without deleting them: the scene owns its nodes.
    ~OxNode() override;
    // Deletes a node that is out of the scene with its descendants that are out
    // of it too, as a removed subtree is.
    static void deleteOutOfScene(OxNode* node);

    Q_INVOKABLE OxScene* getScene() const;
    Q_INVOKABLE OxObject* getObject() const { return m_object; }
    // Takes ownership and deletes the previous object.
    Q_INVOKABLE void setObject(OxObject* object);
    // The figure the node is part of: itself for a skeleton, the nearest
    // skeleton above for a bone, else null.
    Q_INVOKABLE virtual OxSkeleton* getSkeleton() const;

    // Hierarchy. With `keepWorldTransform` the child's channels are changed so
    // that it stays where it is in the world.
    Q_INVOKABLE OxNode* getNodeParent() const { return m_parent; }
    Q_INVOKABLE bool isRootNode() const { return !m_parent; }
    Q_INVOKABLE int getNumNodeChildren() const { return m_children.size(); }
    Q_INVOKABLE OxNode* getNodeChild(int index) const { return m_children.value(index); }
    Q_INVOKABLE int getNodeChildIndex(const OxNode* child) const { return m_children.indexOf(const_cast<OxNode*>(child)); }
    void getNodeChildren(QList<OxNode*>& list, bool recursive) const;
    QListIterator<OxNode*> nodeChildrenIterator() const { return QListIterator<OxNode*>(m_children); }
    Q_INVOKABLE OxNode* findNodeChild(const QString& name, bool recursive) const;
    Q_INVOKABLE bool isNodeChild(const OxNode* node) const;
    Q_INVOKABLE bool addNodeChild(OxNode* child, bool keepWorldTransform = false);
    Q_INVOKABLE bool removeNodeChild(OxNode* child, bool keepWorldTransform = false);
    bool insertNodeChild(OxNode* child, int index, bool keepWorldTransform);

    // Transform channels (translation in scene units, rotation in degrees).
    Q_INVOKABLE OxFloatProperty* getXPosControl() const { return m_xPos; }
    Q_INVOKABLE OxFloatProperty* getYPosControl() const { return m_yPos; }
    Q_INVOKABLE OxFloatProperty* getZPosControl() const { return m_zPos; }
    Q_INVOKABLE OxFloatProperty* getXRotControl() const { return m_xRot; }
    Q_INVOKABLE OxFloatProperty* getYRotControl() const { return m_yRot; }
    Q_INVOKABLE OxFloatProperty* getZRotControl() const { return m_zRot; }
    Q_INVOKABLE OxFloatProperty* getScaleControl() const { return m_scale; }
    Q_INVOKABLE OxFloatProperty* getXScaleControl() const { return m_xScale; }
    Q_INVOKABLE OxFloatProperty* getYScaleControl() const { return m_yScale; }
    Q_INVOKABLE OxFloatProperty* getZScaleControl() const { return m_zScale; }
    Q_INVOKABLE OxBoolProperty* getVisibilityControl() const { return m_visible; }
    Q_INVOKABLE OxBoolProperty* getShadowControl() const { return m_castsShadows; }
    Q_INVOKABLE OxBoolProperty* getSelectabilityControl() const { return m_selectable; }
    // Whether the user can pick the node in a viewport (its selectability control, or true without one).
    bool isSelectable() const;
    Q_INVOKABLE OxNumericNodeProperty* getPointAtControl() const { return m_pointAt; }

    // The joint frame: rotations and scaling act about the origin, along the
    // axes of the orientation. The end point marks where a bone ends. Each
    // is held in three private rigging properties (the orientation as
    // degrees about X, then Y, then Z), read after their controllers, so
    // that links can rig the frame.
    OxVec3 getOrigin() const { return frameVector(FrameOrigin); }
    void setOrigin(const OxVec3& origin, bool undoable = true);
    OxQuat getOrientation() const;
    void setOrientation(const OxQuat& orientation, bool undoable = true);
    OxVec3 getEndPoint() const { return frameVector(FrameEndPoint); }
    void setEndPoint(const OxVec3& endPoint, bool undoable = true);
    enum FrameVector { FrameOrigin = 0, FrameEndPoint = 3, FrameOrientation = 6 };
    // The property of one coordinate (0 X, 1 Y, 2 Z) of a frame vector.
    OxFloatProperty* getFrameControl(FrameVector vector, int axis) const { return m_frame[vector + qBound(0, axis, 2)]; }
    OxVec3 getOffsetA() const { return m_offsetA; }
    void setOffsetA(const OxVec3& offset, bool undoable = true);
    OxVec3 getOffsetB() const { return m_offsetB; }
    void setOffsetB(const OxVec3& offset, bool undoable = true);
    OxRotationOrder getRotationOrder() const { return m_rotationOrder; }
    void setRotationOrder(OxRotationOrder order, bool undoable = true);
    Q_INVOKABLE bool inheritsScale() const { return m_inheritsScale; }
    Q_INVOKABLE void setInheritsScale(bool inherits) { m_inheritsScale = inherits; }

    // The node whose channel values pose this one: the end of its chain of
    // followed nodes (a conforming figure's bones take the pose of the bones
    // they follow), the node itself when it follows none.
    const OxNode& poseSource() const;
    // Local transform at a time: T(-origin) R(orientation)^-1 S R(euler) R(orientation) T(origin) T(position),
    // the channel values those of poseSource().
    OxMatrix3 getLocalTransform() const;
    OxMatrix3 getLocalTransform(OxTime time) const;
    // The local transform of given channel values (scale factors, Euler angles
    // in radians, translation); joints pose with shares of the channels. It is
    // intoJointFrame(), then the scale and the rotation, then
    // outOfJointFrame(position).
    OxMatrix3 composeLocalTransform(const OxVec3& scale, const OxVec3& radians, const OxVec3& position) const;
    OxMatrix3 intoJointFrame() const;
    OxMatrix3 outOfJointFrame(const OxVec3& position) const;
    void getLocalTransform(OxVec3& position, OxQuat& rotation, OxMatrix3& scale) const;
    // Sets the channels from the parts getLocalTransform gives: the axis
    // scales are the diagonal of `scale`, the uniform scale is `uniformScale`.
    void setLocalTransform(const OxVec3& position, const OxQuat& rotation, const OxMatrix3& scale, double uniformScale);
    // The rotation the channels give, in the parent's frame.
    OxQuat getLocalRotation(OxTime time) const;
    OxMatrix3 getWSTransform() const;
    OxMatrix3 getWSTransform(OxTime time) const;
    OxMatrix3 getWSInverseTransform() const { return getWSTransform().inverse(); }
    // The origin in world space, and the channels that put it at `position`.
    OxVec3 getWSPos() const;
    void setWSPos(const OxVec3& position);
    OxQuat getWSRot() const;
    void setWSRot(const OxQuat& rotation);
    // The box of the node's (deformed) geometry in its own frame / in the world.
    virtual OxBox3 getLocalBoundingBox() const;
    OxBox3 getWSBoundingBox() const;

    // Nodes without geometry that are seen in viewports answer true and draw
    // their outline in drawOutline, in shaded and pick passes alike (in the
    // pick pass in OxDrawStyle::nodePickColor(sceneIndex)). Lights and
    // cameras draw themselves through their own draw.
    virtual bool drawsOwnOutline() const { return false; }
    virtual void drawOutline(const OxDrawStyle& style, int sceneIndex) const;

    // The posed, morphed geometry at the scene's current time, in world space,
    // computed through OxGeomEvaluator; null without geometry.
    OxVertexMesh* getDeformedGeometry() const;

    // Hands `path` to the modifiers of the node's object.
    void setStorablePaths(const QString& path) override;

    Q_INVOKABLE bool isHidden() const { return m_hidden; }
    Q_INVOKABLE void setHidden(bool hidden, bool undoable = true);
    // Shown in the viewport: not hidden and the visibility channel on.
    Q_INVOKABLE bool isVisible() const;
    Q_INVOKABLE bool isVisibleInRender() const { return m_visibleInRender; }
    Q_INVOKABLE void setVisibleInRender(bool visible, bool undoable = true);
    Q_INVOKABLE bool castsShadow() const;
    Q_INVOKABLE int getRenderPriority() const { return m_renderPriority; }
    Q_INVOKABLE void setRenderPriority(int priority) { m_renderPriority = priority; }
    Q_INVOKABLE bool isSelected() const;

    // Issue the node's deformed geometry, material by material, on the
    // settings' renderer inside the world block of an image, shadow, bake or
    // texture-conversion pass. Nodes without geometry, hidden nodes and (in
    // shadow passes) nodes that cast no shadow issue nothing.
    virtual void render(const OxRenderSettings& settings);
    virtual void bake(const OxBakerSettings& settings);
    // Issues the geometry flattened into its texture space (s, t, 0).
    virtual void textureConvert(const OxTextureConvertorSettings& settings);

    // Edits of the transform channels, as OxProperty::beginEdit and its kin
    // do for one property: the changes in between make one undo record each.
    Q_INVOKABLE void beginEdit();
    Q_INVOKABLE void finishEdit();
    Q_INVOKABLE void cancelEdit();

    // A colour the viewports draw the node in, over its materials, while a
    // tool manipulates it; invalid when there is none.
    void setManipOverColor(const QColor& colour) { m_manipOverColor = colour; }
    void clearManipOverColor() { m_manipOverColor = QColor(); }
    QColor getManipOverColor() const { return m_manipOverColor; }

    // Clears the animation keys of every transform channel from `time` on.
    Q_INVOKABLE void clearTransformData(int fromTime);
    // Clears the keys of every transform channel within `range`.
    void clearTransformData(const OxTimeRange& range);

    OX_SAVES_SECTIONS_AND_POINTERS

    // Files written before the frame became properties hold it in SectionFrame.
    enum NodeSection : short {
        SectionFrame = 100,
        SectionFlags = 101,
        SectionChildren = 102,
        SectionObject = 103,
        SectionOffsets = 104
    };

Q_SIGNALS:
    void transformChanged();
    void objectChanged(OxNode* node, OxObject* oldObject, OxObject* newObject);
    void hierarchyChanged();
    void visibilityChanged();

protected:
    // The node this one takes its pose from, if any.
    virtual const OxNode* followedNode() const { return nullptr; }
    // The node's channels and the value channels of its object's modifiers
    // (morphs), so that panes show a figure part's morphs with its channels.
    QList<OxProperty*> groupedProperties() const override;
    OxFloatProperty* addTransformChannel(const QString& name, const QString& label, float value, int interest);
    // Stores `value` in `member` and, when `undoable`, records an undo step
    // that restores either value through `assign`.
    template <class T> void changeValue(T& member, const T& value, bool undoable, void (*assign)(OxNode*, const T&));
    QList<OxFloatProperty*> transformChannels() const;

private:
    friend class OxScene;
    void detachFromParent();
    // Regroups the channels when the object's modifiers or their paths change.
    void watchModifiers();
    OxVec3 frameVector(FrameVector vector) const;
    // Sets the raw values of a frame vector, recording one undo step when `undoable`.
    void setFrameVector(FrameVector vector, const OxVec3& value, bool undoable);
    void loadOffsets(OxInFile* file);

    OxObject* m_object = nullptr;
    OxNode* m_parent = nullptr;
    QList<OxNode*> m_children;
    OxFloatProperty* m_xPos;
    OxFloatProperty* m_yPos;
    OxFloatProperty* m_zPos;
    OxFloatProperty* m_xRot;
    OxFloatProperty* m_yRot;
    OxFloatProperty* m_zRot;
    OxFloatProperty* m_scale;
    OxFloatProperty* m_xScale;
    OxFloatProperty* m_yScale;
    OxFloatProperty* m_zScale;
    OxBoolProperty* m_visible;
    OxBoolProperty* m_castsShadows;
    OxBoolProperty* m_selectable;
    OxNumericNodeProperty* m_pointAt;
    OxFloatProperty* m_frame[9];
    OxVec3 m_offsetA;
    OxVec3 m_offsetB;
    OxRotationOrder m_rotationOrder;
    bool m_inheritsScale = true;
    bool m_hidden = false;
    bool m_visibleInRender = true;
    int m_renderPriority = 0;
    QColor m_manipOverColor;
};
