/*
 * Holds one node of the scene tree: its animated transform channels, joint frame, object, links to
 * parent and children, and their loading and saving. Local transforms are composed from the
 * channels within the joint frame and multiplied by the parent's on the way to the root; in these
 * products the leftmost matrix acts first. The tree links are separate from QObject parenthood,
 * which getScene reads. Undo steps hold weak pointers to nodes and replay a change through the
 * same methods, with recording or pose keeping turned off.
 */
#include "oxnode.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxfunctionundoitem.h"
#include "oxgeomevaluator.h"
#include "oxinfile.h"
#include "oxmodifier.h"
#include "oxmrmshape.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxundostacklock.h"
#include "oxvertexmesh.h"

#include <QPointer>
#include <QtMath>

namespace {

void setChannels(OxFloatProperty* x, OxFloatProperty* y, OxFloatProperty* z, const OxVec3& value)
{
    x->setValue(value.x);
    y->setValue(value.y);
    z->setValue(value.z);
}

// The rotation channels turn about the node's orientation, in its rotation order.
OxVec3 rotationDegrees(const OxQuat& rotation, const OxQuat& orientation, OxRotationOrder order)
{
    // The reverse of getLocalRotation, where local = inverse(orientation) * euler * orientation.
    // Solving for euler gives this product; with an identity orientation the rotation goes into
    // the angles unchanged.
    const OxQuat euler = orientation * rotation * orientation.inverse();
    OxVec3 radians;
    euler.getValue(order, radians);
    return OxVec3(qRadiansToDegrees(radians.x), qRadiansToDegrees(radians.y), qRadiansToDegrees(radians.z));
}

} // namespace

OxNode::OxNode(const QString& name) : OxElement(name)
{
    using namespace OxSceneKeys;
    // Translations and angles start at 0 and scales at 1, so a new node has an identity local
    // transform.
    m_xPos = addTransformChannel(kXTranslate, QStringLiteral("X Translate"), 0.0f, OxNumericProperty::XInterest);
    m_yPos = addTransformChannel(kYTranslate, QStringLiteral("Y Translate"), 0.0f, OxNumericProperty::YInterest);
    m_zPos = addTransformChannel(kZTranslate, QStringLiteral("Z Translate"), 0.0f, OxNumericProperty::ZInterest);
    m_xRot = addTransformChannel(kXRotate, QStringLiteral("X Rotate"), 0.0f, OxNumericProperty::XInterest);
    m_yRot = addTransformChannel(kYRotate, QStringLiteral("Y Rotate"), 0.0f, OxNumericProperty::YInterest);
    m_zRot = addTransformChannel(kZRotate, QStringLiteral("Z Rotate"), 0.0f, OxNumericProperty::ZInterest);
    m_scale = addTransformChannel(kScale, QStringLiteral("Scale"), 1.0f, OxNumericProperty::NoInterest);
    m_xScale = addTransformChannel(kXScale, QStringLiteral("X Scale"), 1.0f, OxNumericProperty::XInterest);
    m_yScale = addTransformChannel(kYScale, QStringLiteral("Y Scale"), 1.0f, OxNumericProperty::YInterest);
    m_zScale = addTransformChannel(kZScale, QStringLiteral("Z Scale"), 1.0f, OxNumericProperty::ZInterest);
    for (OxFloatProperty* rotation : {m_xRot, m_yRot, m_zRot})
        rotation->setDisplayAsDegrees(true);
    // Scales are shown as percentages and move in small steps.
    for (OxFloatProperty* scale : {m_scale, m_xScale, m_yScale, m_zScale}) {
        scale->setDisplayAsPercent(true);
        scale->setSensitivity(0.01f);
    }
    m_visible = new OxBoolProperty(kVisible, true, false, true);
    m_castsShadows = new OxBoolProperty(kCastsShadows, false, false, true);
    m_selectable = new OxBoolProperty(kSelectable, false, false, true);
    m_pointAt = new OxNumericNodeProperty(kPointAt, true, false);
    m_visible->setLabel(QStringLiteral("Visible"));
    m_castsShadows->setLabel(QStringLiteral("Casts Shadows"));
    m_selectable->setLabel(QStringLiteral("Selectable"));
    m_pointAt->setLabel(QStringLiteral("Point At"));
    m_pointAt->setMinMax(0.0f, 1.0f);
    m_pointAt->setIsClamped(true);
    m_pointAt->setHidden(true);
    for (OxProperty* property : std::initializer_list<OxProperty*>{m_visible, m_castsShadows, m_selectable, m_pointAt}) {
        property->setPath(kGeneralGroup);
        addProperty(property);
    }
    // Changes of this property and of the flags behind setHidden and setVisibleInRender reach
    // listeners through the same signal.
    connect(m_visible, &OxProperty::currentValueChanged, this, &OxNode::visibilityChanged);
    const QString frameNames[3] = {QStringLiteral("origin"), QStringLiteral("endPoint"), QStringLiteral("orientation")};
    const char axes[3] = {'X', 'Y', 'Z'};
    // The nine values lie in m_frame as three runs of three, and a FrameVector value is the first
    // slot of its run. For i = 7 the name is frameNames[2] plus 'Y', orientationY. The names must
    // keep the order of the FrameVector values, or frameVector reads the wrong run.
    for (int i = 0; i < 9; ++i) {
        auto* property = new OxFloatProperty(frameNames[i / 3] + QLatin1Char(axes[i % 3]), false, false, 0.0f);
        property->setPath(kJointFrameGroup);
        property->setIsRigProperty(true);
        property->setDisplayAsDegrees(i >= FrameOrientation);
        addPrivateProperty(property);
        connect(property, &OxProperty::currentValueChanged, this, &OxNode::transformChanged);
        m_frame[i] = property;
    }
}

OxNode::~OxNode()
{
    // The scene is told first, while the node's links and object are still whole.
    if (OxScene* scene = getScene())
        scene->forgetNode(this);
    detachFromParent();
    // Children are not deleted with their parent. They become roots, and clearing their pointer
    // keeps them from reaching a dead node later.
    for (OxNode* child : qAsConst(m_children))
        child->m_parent = nullptr;
    m_children.clear();
    delete m_object;
}

void OxNode::deleteOutOfScene(OxNode* node)
{
    if (!node || node->getScene())
        return;
    // The descendants are collected before the delete, because the destructor clears the child
    // links and the subtree could no longer be reached from its root.
    QList<OxNode*> descendants;
    node->getNodeChildren(descendants, true);
    // The root first: each deletion then finds its parent gone and touches no other node.
    delete node;
    // A descendant that belongs to a scene is spared, even though its ancestor here is gone.
    for (OxNode* descendant : qAsConst(descendants))
        if (!descendant->getScene())
            delete descendant;
}

OxFloatProperty* OxNode::addTransformChannel(const QString& name, const QString& label, float value, int interest)
{
    auto* property = new OxFloatProperty(name, true, false, value);
    property->setLabel(label);
    property->setXYZInterest(interest);
    property->setPath(OxSceneKeys::kTransformGroup);
    addProperty(property);
    connect(property, &OxProperty::currentValueChanged, this, &OxNode::transformChanged);
    return property;
}

// The scene is the QObject parent and not an ancestor in the node tree; a node outside a scene
// gets null.
OxScene* OxNode::getScene() const
{
    return qobject_cast<OxScene*>(parent());
}

// Takes ownership of the object by becoming its QObject parent and deletes the one it replaces;
// null just drops the current one. Setting the same object again does nothing.
void OxNode::setObject(OxObject* object)
{
    if (object == m_object)
        return;
    OxObject* old = m_object;
    m_object = object;
    if (object) {
        object->setParent(this);
        connect(object, &OxObject::modifierStackChanged, this, &OxNode::watchModifiers);
        connect(object, &OxObject::currentShapeSwitched, this, &OxNode::markGroupsChanged);
    }
    // m_object is already switched here, so this connects the channels of the new object's
    // modifiers.
    watchModifiers();
    // The old object is deleted only after the signal, so that directly connected slots can still
    // read it.
    emit objectChanged(this, old, object);
    delete old;
}

// Adds to the element's own properties some that belong to the object: the value channel of each
// modifier that has one, and the level control of a multi-resolution shape. The list thus depends
// on the modifier stack and the current shape, and setObject connects changes of both to the
// regrouping.
QList<OxProperty*> OxNode::groupedProperties() const
{
    QList<OxProperty*> properties = OxElement::groupedProperties();
    for (int i = 0; m_object && i < m_object->getNumModifiers(); ++i)
        if (OxFloatProperty* channel = m_object->getModifier(i)->getValueChannel())
            properties.append(channel);
    // A multi-resolution shape's level control changes the node's look like a morph does.
    if (auto* levels = qobject_cast<OxMRMShape*>(m_object ? m_object->getCurrentShape() : nullptr))
        properties.append(levels->getMRMControl());
    return properties;
}

void OxNode::watchModifiers()
{
    // Each change of the modifier stack runs this again over channels that may be connected
    // already; UniqueConnection keeps one path change from calling the slot several times.
    for (int i = 0; m_object && i < m_object->getNumModifiers(); ++i)
        if (OxFloatProperty* channel = m_object->getModifier(i)->getValueChannel())
            connect(channel, &OxProperty::pathChanged, this, &OxNode::markGroupsChanged, Qt::UniqueConnection);
    markGroupsChanged();
}

// Answers null for a node that is not a bone, even under a skeleton, and for a bone with no
// skeleton above it. With nested skeletons the nearest one wins.
OxSkeleton* OxNode::getSkeleton() const
{
    if (!qobject_cast<const OxBone*>(this))
        return nullptr;
    for (OxNode* node = m_parent; node; node = node->m_parent)
        if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
            return skeleton;
    return nullptr;
}

// Appends to the list without clearing it, each child directly before its own descendants. If the
// children are a and c, and a has a child b, the recursive order is a, b, c.
void OxNode::getNodeChildren(QList<OxNode*>& list, bool recursive) const
{
    for (OxNode* child : m_children) {
        list.append(child);
        if (recursive)
            child->getNodeChildren(list, true);
    }
}

OxNode* OxNode::findNodeChild(const QString& name, bool recursive) const
{
    // The direct children are all tried before any subtree, so a direct child wins over a deeper
    // node of the same name, even one below an earlier sibling.
    for (OxNode* child : m_children)
        if (child->getName() == name)
            return child;
    if (recursive)
        for (OxNode* child : m_children)
            if (OxNode* found = child->findNodeChild(name, true))
                return found;
    return nullptr;
}

// Climbs from the given node, so the cost is its depth and not the size of this node's subtree. A
// node is not its own child, and null gives false.
bool OxNode::isNodeChild(const OxNode* node) const
{
    for (const OxNode* n = node ? node->m_parent : nullptr; n; n = n->m_parent)
        if (n == this)
            return true;
    return false;
}

bool OxNode::addNodeChild(OxNode* child, bool keepWorldTransform)
{
    return insertNodeChild(child, -1, keepWorldTransform);
}

// Links the child at the index, taking it from its former parent first; false means it was refused
// and nothing changed. The index counts places after the child has been taken out: in a, b, c,
// moving a to 2 gives b, c, a. A negative index or one past the end appends.
bool OxNode::insertNodeChild(OxNode* child, int index, bool keepWorldTransform)
{
    // A node cannot become its own ancestor.
    if (!child || child == this || child->isNodeChild(this))
        return false;
    // The child is here already, and either no place was asked for or it has that place, so there
    // is no undo step and no signal.
    if (child->m_parent == this && (index < 0 || m_children.indexOf(child) == index))
        return true;
    // The old place and the world pose both depend on the old parent, so they are read before the
    // detach.
    const QPointer<OxNode> oldParent = child->m_parent;
    const int oldIndex = oldParent ? oldParent->m_children.indexOf(child) : -1;
    const OxVec3 worldPos = keepWorldTransform ? child->getWSPos() : OxVec3();
    const OxQuat worldRot = keepWorldTransform ? child->getWSRot() : OxQuat();
    child->detachFromParent();
    if (index < 0 || index > m_children.size())
        index = m_children.size();
    m_children.insert(index, child);
    child->m_parent = this;
    // With the new parent linked, setWSRot and setWSPos can solve the channels against it. The
    // scale channels are left alone, so a parent with another scale still changes the child's
    // size.
    if (keepWorldTransform) {
        child->setWSRot(worldRot);
        child->setWSPos(worldPos);
    }
    // The child joins its new parent's scene. removeNodeChild has no matching step and changes
    // only the tree links.
    if (OxScene* scene = getScene())
        scene->addNode(child);
    if (oxUndoStack && oxUndoStack->canPushItems()) {
        QPointer<OxNode> self(this);
        QPointer<OxNode> moved(child);
        // The nodes are held weakly because one may be deleted while the step stays on the stack.
        // Undo puts the child back at its old place, or takes it out if it had no parent; redo
        // uses the index as adjusted above. Both pass false, so they move links and leave the
        // channel values alone.
        oxUndoStack->push(new OxFunctionUndoItem(
            [moved, oldParent, oldIndex] {
                if (!moved)
                    return;
                if (oldParent)
                    oldParent->insertNodeChild(moved, oldIndex, false);
                else if (moved->m_parent)
                    moved->m_parent->removeNodeChild(moved, false);
            },
            [self, moved, index] {
                if (self && moved)
                    self->insertNodeChild(moved, index, false);
            }));
    }
    emit hierarchyChanged();
    // Even with untouched channels the child's world transform now runs through another parent, so
    // its listeners must be told.
    emit child->transformChanged();
    return true;
}

bool OxNode::removeNodeChild(OxNode* child, bool keepWorldTransform)
{
    if (!child || child->m_parent != this)
        return false;
    // Undo needs this place, and after the detach it can no longer be found.
    const int oldIndex = m_children.indexOf(child);
    const OxVec3 worldPos = keepWorldTransform ? child->getWSPos() : OxVec3();
    const OxQuat worldRot = keepWorldTransform ? child->getWSRot() : OxQuat();
    child->detachFromParent();
    // Without a parent, local and world space are the same, so the saved world pose goes straight
    // into the channels.
    if (keepWorldTransform) {
        child->setWSRot(worldRot);
        child->setWSPos(worldPos);
    }
    if (oxUndoStack && oxUndoStack->canPushItems()) {
        QPointer<OxNode> self(this);
        QPointer<OxNode> moved(child);
        oxUndoStack->push(new OxFunctionUndoItem(
            [self, moved, oldIndex] {
                if (self && moved)
                    self->insertNodeChild(moved, oldIndex, false);
            },
            [self, moved] {
                if (self && moved)
                    self->removeNodeChild(moved, false);
            }));
    }
    emit hierarchyChanged();
    emit child->transformChanged();
    return true;
}

// Changes only the links on both sides. Signals, undo steps and the pose are left to the callers;
// a node without a parent is fine.
void OxNode::detachFromParent()
{
    if (m_parent)
        m_parent->m_children.removeOne(this);
    m_parent = nullptr;
}

// Stores the value and records a step that calls the setter back through assign, with undoable
// false: undo and redo then emit the setter's signals but record nothing new. Callers name T
// outright, because a lambda cannot be used to deduce a function pointer's type.
template <class T> void OxNode::changeValue(T& member, const T& value, bool undoable, void (*assign)(OxNode*, const T&))
{
    const T old = member;
    member = value;
    if (undoable && oxUndoStack && oxUndoStack->canPushItems()) {
        QPointer<OxNode> self(this);
        oxUndoStack->push(new OxFunctionUndoItem(
            [self, old, assign] {
                if (self)
                    assign(self, old);
            },
            [self, value, assign] {
                if (self)
                    assign(self, value);
            }));
    }
}

OxVec3 OxNode::frameVector(FrameVector vector) const
{
    return OxVec3(m_frame[vector]->getValue(), m_frame[vector + 1]->getValue(), m_frame[vector + 2]->getValue());
}

void OxNode::setFrameVector(FrameVector vector, const OxVec3& value, bool undoable)
{
    const OxVec3 old(float(m_frame[vector]->getRawValue()), float(m_frame[vector + 1]->getRawValue()),
                     float(m_frame[vector + 2]->getRawValue()));
    if (old == value)
        return;
    {
        // One undo step for the three values, not one per property.
        OxUndoStackLock lock;
        for (int i = 0; i < 3; ++i)
            m_frame[vector + i]->setValue(value[i]);
    }
    // The lock ended with its block, so one step holding all three old values can be pushed here.
    if (undoable && oxUndoStack && oxUndoStack->canPushItems()) {
        QPointer<OxNode> self(this);
        const auto assign = [self, vector](const OxVec3& v) {
            if (self)
                self->setFrameVector(vector, v, false);
        };
        oxUndoStack->push(new OxFunctionUndoItem([assign, old] { assign(old); }, [assign, value] { assign(value); }));
    }
}

void OxNode::setOrigin(const OxVec3& origin, bool undoable)
{
    setFrameVector(FrameOrigin, origin, undoable);
}

// The orientation is kept as XYZ angles in degrees whatever the node's own rotation order is, so
// setRotationOrder does not alter it. setOrientation must split the quaternion in the same order.
OxQuat OxNode::getOrientation() const
{
    const OxVec3 degrees = frameVector(FrameOrientation);
    OxQuat orientation;
    orientation.setValue(OxRotationOrder(OxRotationOrder::XYZ),
                         OxVec3(qDegreesToRadians(degrees.x), qDegreesToRadians(degrees.y), qDegreesToRadians(degrees.z)));
    return orientation;
}

void OxNode::setOrientation(const OxQuat& orientation, bool undoable)
{
    OxVec3 radians;
    orientation.getValue(OxRotationOrder(OxRotationOrder::XYZ), radians);
    setFrameVector(FrameOrientation,
                   OxVec3(qRadiansToDegrees(radians.x), qRadiansToDegrees(radians.y), qRadiansToDegrees(radians.z)), undoable);
}

void OxNode::setEndPoint(const OxVec3& endPoint, bool undoable)
{
    setFrameVector(FrameEndPoint, endPoint, undoable);
}

// composeLocalTransform reads neither offset, and no signal goes out when one changes.
void OxNode::setOffsetA(const OxVec3& offset, bool undoable)
{
    if (offset != m_offsetA)
        changeValue<OxVec3>(m_offsetA, offset, undoable, [](OxNode* n, const OxVec3& v) { n->setOffsetA(v, false); });
}

void OxNode::setOffsetB(const OxVec3& offset, bool undoable)
{
    if (offset != m_offsetB)
        changeValue<OxVec3>(m_offsetB, offset, undoable, [](OxNode* n, const OxVec3& v) { n->setOffsetB(v, false); });
}

// The channel angles stay as they are and are merely read in another order, so the pose can change
// without any channel changing. That is why the signal is emitted here.
void OxNode::setRotationOrder(OxRotationOrder order, bool undoable)
{
    if (order.getOrder() == m_rotationOrder.getOrder())
        return;
    changeValue<OxRotationOrder>(m_rotationOrder, order, undoable,
                                 [](OxNode* n, const OxRotationOrder& o) { n->setRotationOrder(o, false); });
    emit transformChanged();
}

void OxNode::setHidden(bool hidden, bool undoable)
{
    if (hidden == m_hidden)
        return;
    changeValue<bool>(m_hidden, hidden, undoable, [](OxNode* n, const bool& h) { n->setHidden(h, false); });
    emit visibilityChanged();
}

void OxNode::setVisibleInRender(bool visible, bool undoable)
{
    if (visible == m_visibleInRender)
        return;
    changeValue<bool>(m_visibleInRender, visible, undoable, [](OxNode* n, const bool& v) { n->setVisibleInRender(v, false); });
    emit visibilityChanged();
}

// The flag and the property must both allow it; a hidden parent is not taken into account.
bool OxNode::isVisible() const
{
    return !m_hidden && m_visible->getBoolValue();
}

bool OxNode::castsShadow() const
{
    return m_castsShadows->getBoolValue();
}

bool OxNode::isSelected() const
{
    OxScene* scene = getScene();
    return scene && scene->isNodeSelected(this);
}

const OxNode& OxNode::poseSource() const
{
    // A chain of followers is short; the bound keeps a loop of them finite.
    const OxNode* source = this;
    // If a follows b and b follows a, the walk from a stops at b. If a follows b while b and c
    // follow each other, a never comes round again, and the bound ends the walk at c after 16
    // hops.
    for (int hop = 0; hop < 16; ++hop) {
        const OxNode* followed = source->followedNode();
        if (!followed || followed == this)
            break;
        source = followed;
    }
    return *source;
}

// The angles come from the pose source, but the rotation order and orientation are this node's
// own, so a follower turns by the same angles about its own joint axes. From left to right the
// product enters the joint frame, turns, and leaves it.
OxQuat OxNode::getLocalRotation(OxTime time) const
{
    const OxNode& source = poseSource();
    const OxVec3 radians(qDegreesToRadians(source.m_xRot->getValue(time)), qDegreesToRadians(source.m_yRot->getValue(time)),
                         qDegreesToRadians(source.m_zRot->getValue(time)));
    OxQuat euler;
    euler.setValue(m_rotationOrder, radians);
    const OxQuat orientation = getOrientation();
    return orientation.inverse() * euler * orientation;
}

OxMatrix3 OxNode::getLocalTransform() const
{
    // Without a current scene the channels are read at time 0.
    return getLocalTransform(oxScene ? oxScene->getTime() : 0);
}

OxMatrix3 OxNode::getLocalTransform(OxTime time) const
{
    const OxNode& source = poseSource();
    // The uniform scale multiplies each axis scale: Scale 0.5 with X Scale 3 gives 1.5 along x.
    const float uniform = source.m_scale->getValue(time);
    const OxVec3 scale(uniform * source.m_xScale->getValue(time), uniform * source.m_yScale->getValue(time),
                       uniform * source.m_zScale->getValue(time));
    const OxVec3 radians(qDegreesToRadians(source.m_xRot->getValue(time)), qDegreesToRadians(source.m_yRot->getValue(time)),
                         qDegreesToRadians(source.m_zRot->getValue(time)));
    const OxVec3 position(source.m_xPos->getValue(time), source.m_yPos->getValue(time), source.m_zPos->getValue(time));
    return composeLocalTransform(scale, radians, position);
}

// Scales and turns about the origin along the joint axes, then moves. With origin (0, 10, 0), no
// rotation, scale 2 and position (1, 0, 0), the point (0, 12, 0) becomes (0, 2, 0), then (0, 4,
// 0), then (1, 14, 0); the origin itself lands at (1, 10, 0).
OxMatrix3 OxNode::composeLocalTransform(const OxVec3& scale, const OxVec3& radians, const OxVec3& position) const
{
    OxQuat euler;
    euler.setValue(m_rotationOrder, radians);
    return intoJointFrame() * OxMatrix3::scaling(scale) * OxMatrix3(euler) * outOfJointFrame(position);
}

OxMatrix3 OxNode::intoJointFrame() const
{
    return OxMatrix3::translation(-getOrigin()) * OxMatrix3(getOrientation().inverse());
}

// The orientation is undone before the translation, so position moves the node along its parent's
// axes and not along its joint axes.
OxMatrix3 OxNode::outOfJointFrame(const OxVec3& position) const
{
    return OxMatrix3(getOrientation()) * OxMatrix3::translation(getOrigin() + position);
}

void OxNode::getLocalTransform(OxVec3& position, OxQuat& rotation, OxMatrix3& scale) const
{
    const OxTime time = oxScene ? oxScene->getTime() : 0;
    position = OxVec3(m_xPos->getValue(time), m_yPos->getValue(time), m_zPos->getValue(time));
    rotation = getLocalRotation(time);
    const float uniform = m_scale->getValue(time);
    scale = OxMatrix3::scaling(
        OxVec3(uniform * m_xScale->getValue(time), uniform * m_yScale->getValue(time), uniform * m_zScale->getValue(time)));
}

// Only the diagonal of scale is read, so any shear or rotation in it is dropped. The getter above
// folds the uniform scale into its matrix, so that matrix belongs with a uniformScale of 1: Scale
// 2 with X Scale 3 comes out as 6 and goes back in as 1 and 6.
void OxNode::setLocalTransform(const OxVec3& position, const OxQuat& rotation, const OxMatrix3& scale, double uniformScale)
{
    setChannels(m_xPos, m_yPos, m_zPos, position);
    // The channels hold joint angles, so the rotation is first turned back into the frame of the
    // current orientation; a new orientation has to be set before this call.
    setChannels(m_xRot, m_yRot, m_zRot, rotationDegrees(rotation, getOrientation(), m_rotationOrder));
    m_scale->setValue(float(uniformScale));
    setChannels(m_xScale, m_yScale, m_zScale, OxVec3(scale(0, 0), scale(1, 1), scale(2, 2)));
}

OxMatrix3 OxNode::getWSTransform() const
{
    return getWSTransform(oxScene ? oxScene->getTime() : 0);
}

// Climbs to the root on each call and reads every ancestor at the same time.
OxMatrix3 OxNode::getWSTransform(OxTime time) const
{
    OxMatrix3 transform = getLocalTransform(time);
    return m_parent ? transform * m_parent->getWSTransform(time) : transform;
}

// A node's position is where its origin lands, not where the zero point of its geometry does.
OxVec3 OxNode::getWSPos() const
{
    return getWSTransform() * getOrigin();
}

void OxNode::setWSPos(const OxVec3& position)
{
    // The local transform keeps the origin fixed except for the translation.
    const OxVec3 local = m_parent ? m_parent->getWSTransform().inverse() * position : position;
    // With origin (0, 10, 0), a target at (0, 15, 0) in the parent's space needs a Y Translate of
    // 5, because the origin lands at origin plus position.
    setChannels(m_xPos, m_yPos, m_zPos, local - getOrigin());
}

// Multiplies the rotations alone, this node's first and the root's last, so scales along the chain
// cannot distort the result.
OxQuat OxNode::getWSRot() const
{
    const OxTime time = oxScene ? oxScene->getTime() : 0;
    OxQuat rotation = getLocalRotation(time);
    for (const OxNode* node = m_parent; node; node = node->m_parent)
        rotation = rotation * node->getLocalRotation(time);
    return rotation;
}

// World rotation is local * parent, so the local part is world * inverse(parent). The inverse must
// stand on the right, since rotations do not commute.
void OxNode::setWSRot(const OxQuat& rotation)
{
    const OxQuat parentRotation = m_parent ? m_parent->getWSRot() : OxQuat();
    setChannels(m_xRot, m_yRot, m_zRot, rotationDegrees(rotation * parentRotation.inverse(), getOrientation(), m_rotationOrder));
}

void OxNode::drawOutline(const OxDrawStyle&, int) const {}

OxBox3 OxNode::getLocalBoundingBox() const
{
    OxBox3 box;
    if (const OxVertexMesh* mesh = m_object ? m_object->getGeometry() : nullptr)
        box = mesh->getBoundingBox();
    return box;
}

// The box of the deformed mesh is returned as it stands, taken as already in world space; only the
// undeformed mesh's box goes through the world transform. A node without geometry gives an empty
// box, which is left untransformed.
OxBox3 OxNode::getWSBoundingBox() const
{
    if (OxVertexMesh* deformed = getDeformedGeometry())
        return deformed->getBoundingBox();
    OxBox3 box = getLocalBoundingBox();
    if (!box.isEmpty())
        box.transform(getWSTransform());
    return box;
}

OxVertexMesh* OxNode::getDeformedGeometry() const
{
    if (!m_object)
        return nullptr;
    return m_object->getCachedGeom(*this);
}

void OxNode::setStorablePaths(const QString& path)
{
    for (int i = 0; m_object && i < m_object->getNumModifiers(); ++i)
        m_object->getModifier(i)->setStorablePaths(path);
}

// The list that the edit and key-clearing methods below share. Visibility, point-at and the joint
// frame are not in it, so those methods leave them alone.
QList<OxFloatProperty*> OxNode::transformChannels() const
{
    return {m_xPos, m_yPos, m_zPos, m_xRot, m_yRot, m_zRot, m_scale, m_xScale, m_yScale, m_zScale};
}

// The ten channels are opened, finished and cancelled as a group, whether or not each one was
// changed.
void OxNode::beginEdit()
{
    for (OxFloatProperty* channel : transformChannels())
        channel->beginEdit();
}

void OxNode::finishEdit()
{
    for (OxFloatProperty* channel : transformChannels())
        channel->finishEdit();
}

void OxNode::cancelEdit()
{
    for (OxFloatProperty* channel : transformChannels())
        channel->cancelEdit();
}

// The range runs to the largest int, so it has no practical end; earlier keys stay.
void OxNode::clearTransformData(int fromTime)
{
    for (OxFloatProperty* channel : transformChannels())
        channel->deleteKeys(OxTimeRange(fromTime, std::numeric_limits<int>::max()));
}

void OxNode::clearTransformData(const OxTimeRange& range)
{
    for (OxFloatProperty* channel : transformChannels())
        channel->deleteKeys(range);
}

static void oxWriteVec3(OxOutFile* file, const OxVec3& v)
{
    file->writeFloat(v.x);
    file->writeFloat(v.y);
    file->writeFloat(v.z);
}

static OxVec3 oxReadVec3(OxInFile* file)
{
    // Each float is read in its own statement because C++ leaves the order of evaluating arguments
    // open; three reads inside the constructor call could swap x and z.
    const float x = file->readFloat();
    const float y = file->readFloat();
    const float z = file->readFloat();
    return OxVec3(x, y, z);
}

// Reads the values in the order in which save writes them, straight into the members, with no undo
// step or signal. The order number is checked before the cast, which relies on XYZ and ZYX being
// the lowest and highest values of the enum; a number outside them stops the load.
void OxNode::loadOffsets(OxInFile* file)
{
    m_offsetA = oxReadVec3(file);
    m_offsetB = oxReadVec3(file);
    const int order = file->readInt();
    if (order < OxRotationOrder::XYZ || order > OxRotationOrder::ZYX)
        throw OxReadError(QStringLiteral("Node %1 has the unknown rotation order %2").arg(getName()).arg(order));
    m_rotationOrder = OxRotationOrder(OxRotationOrder::RotOrder(order));
}

// Within a section, the order and types of the writes must match the reads in loadSection; a
// change on one side needs the same change on the other.
void OxNode::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionOffsets);
    oxWriteVec3(file, m_offsetA);
    oxWriteVec3(file, m_offsetB);
    file->writeInt(int(m_rotationOrder.getOrder()));
    file->endSection();
    file->startSection(SectionFlags);
    file->writeBool(m_hidden);
    file->writeBool(m_visibleInRender);
    file->writeBool(m_inheritsScale);
    file->writeInt(m_renderPriority);
    file->endSection();
    // Children are written as references with their place, not as contents, and come back through
    // setPointer.
    file->startSection(SectionChildren);
    for (int i = 0; i < m_children.size(); ++i)
        file->writePointer(m_children.at(i), short(i));
    file->endSection();
    // A node without an object writes no such section.
    if (m_object) {
        file->startSection(SectionObject);
        file->writeObject(m_object);
        file->endSection();
    }
}

bool OxNode::loadSection(OxInFile* file, short id)
{
    switch (id) {
    // save writes no section of this kind. It holds the joint frame, with the orientation as a
    // quaternion, followed by the same values as SectionOffsets. The four floats are read one by
    // one for the same reason as in oxReadVec3.
    case SectionFrame: {
        setOrigin(oxReadVec3(file), false);
        const float x = file->readFloat();
        const float y = file->readFloat();
        const float z = file->readFloat();
        const float w = file->readFloat();
        setOrientation(OxQuat(x, y, z, w), false);
        setEndPoint(oxReadVec3(file), false);
        loadOffsets(file);
        return true;
    }
    case SectionOffsets:
        loadOffsets(file);
        return true;
    case SectionFlags:
        m_hidden = file->readBool();
        m_visibleInRender = file->readBool();
        m_inheritsScale = file->readBool();
        m_renderPriority = file->readInt();
        return true;
    case SectionChildren:
        file->readPointers();
        return true;
    case SectionObject: {
        // The current object is handed in, and getting the same pointer back means there is
        // nothing to replace. Any other result must be an OxObject: a wrong kind is deleted here,
        // since nobody else owns it yet, and the load fails.
        OxBase* loaded = file->readObject(m_object);
        if (loaded != m_object) {
            auto* object = qobject_cast<OxObject*>(loaded);
            if (!object) {
                delete loaded;
                throw OxReadError(QStringLiteral("The object of node %1 is not an object").arg(getName()));
            }
            setObject(object);
        }
        return true;
    }
    default:
        return OxElement::loadSection(file, id);
    }
}

void OxNode::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionChildren) {
        OxElement::setPointer(file, id, index, object);
        return;
    }
    // A child that already has a parent is refused, so no node can be listed under two, and
    // insertNodeChild refuses loops. The child is appended whatever its index, so the children end
    // up in the order of these calls.
    OxNode* child = OxAssertCast<OxNode>(object);
    if (!child || child->m_parent || !insertNodeChild(child, -1, false))
        throw OxReadError(QStringLiteral("Node %1 has an invalid child").arg(getName()));
}

// A node whose property does not exist counts as selectable.
bool OxNode::isSelectable() const
{
    return !m_selectable || m_selectable->getBoolValue();
}
