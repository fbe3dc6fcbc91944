/*
 * Answers a host's questions about a scene node and lets it walk to the parent, children, morphs
 * and magnets. The constructor takes the child list and sorts the object's modifiers into two
 * lists; the index calls work on these lists and wrap an entry on request. Transforms and controls
 * are read from the core node on each call. queryInterface tries this interface and then passes
 * the name on to the element.
 */
#include "oxzrnode.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxskeleton.h"
#include "oxwarpenmodifier.h"
#include "oxzrcontrolinfo.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrmagnet.h"
#include "oxzrmorph.h"
#include "oxzrvector.h"
#include "oxzrwrapnode.h"

#include <algorithm>

namespace {

// The node a node inherits its scale from: a bone's is its figure, past the
// bones above it.
OxNode* nextScaleAncestor(const OxNode& node)
{
    if (qobject_cast<const OxBone*>(&node))
        return node.getSkeleton();
    return node.getNodeParent();
}

} // namespace

OxZRNode::OxZRNode(OxNode* node, IOxZRNode* parent) : OxZRElement(node), m_node(node), m_parent(parent)
{
    // The lists are filled here, so the counts describe the node as it was when the wrapper was
    // built.
    takeModifiers();
    node->getNodeChildren(m_children, false);
}

// The morphs with deltas (main keeps them in memory: a morph without any has
// nothing to give) and the deformers of the node's object.
void OxZRNode::takeModifiers()
{
    const OxObject* object = m_node->getObject();
    // A node without an object keeps both lists empty, so its counts are 0.
    if (!object)
        return;
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        OxModifier* modifier = object->getModifier(i);
        // Each list has its own numbering. With the modifiers magnet, morph without deltas, morph
        // with 12 deltas, the first becomes magnet 0, the second is dropped and the third becomes
        // morph 0.
        if (auto* magnet = qobject_cast<OxWarpenModifier*>(modifier)) {
            m_magnets.append(magnet);
        } else if (auto* morph = qobject_cast<OxMorph*>(modifier)) {
            const OxMorphDeltas* deltas = morph->getDeltas();
            if (deltas && deltas->hasDeltas() && deltas->getNumDeltas() > 0)
                m_morphs.append(morph);
        }
    }
}

int OxZRNode::getRotationOrder()
{
    return int(m_node->getRotationOrder().getOrder());
}

// Works on any core node, so the magnet wrapper can use it for its base and zone without wrapping
// them as nodes.
void OxZRNode::writeLocalTransform(const OxNode& node, float pos[3], float rot[4], float scale[9])
{
    OxVec3 position;
    OxQuat rotation;
    OxMatrix3 scaling;
    node.getLocalTransform(position, rotation, scaling);
    oxZRWriteVector(position, pos);
    rotation.getValue(rot);
    // Copies the nine floats in the matrix's own storage order.
    std::copy(scaling.getValue(), scaling.getValue() + 9, scale);
}

void OxZRNode::getLocalTransform(float pos[3], float rot[4], float scale[9])
{
    writeLocalTransform(*m_node, pos, rot, scale);
}

void OxZRNode::getOrientation(float rot[4])
{
    m_node->getOrientation().getValue(rot);
}

float* OxZRNode::getOrigin(float out[3])
{
    oxZRWriteVector(m_node->getOrigin(), out);
    return out;
}

float* OxZRNode::getEndPoint(float out[3])
{
    oxZRWriteVector(m_node->getEndPoint(), out);
    return out;
}

bool OxZRNode::getXPosControlInfo(OxZRControlInfo* out)
{
    // The control is passed by reference, so the node has to supply one; the same holds for the
    // nine getters like this below.
    return oxZRFillControlInfo(*m_node->getXPosControl(), out);
}

bool OxZRNode::getYPosControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getYPosControl(), out);
}

bool OxZRNode::getZPosControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getZPosControl(), out);
}

bool OxZRNode::getXRotControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getXRotControl(), out);
}

bool OxZRNode::getYRotControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getYRotControl(), out);
}

bool OxZRNode::getZRotControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getZRotControl(), out);
}

bool OxZRNode::getScaleControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getScaleControl(), out);
}

bool OxZRNode::getXScaleControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getXScaleControl(), out);
}

bool OxZRNode::getYScaleControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getYScaleControl(), out);
}

bool OxZRNode::getZScaleControlInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_node->getZScaleControl(), out);
}

int OxZRNode::getNumChildren()
{
    return m_children.size();
}

IOxZRNode* OxZRNode::getChild(int index)
{
    if (index < 0 || index >= m_children.size())
        return nullptr;
    return oxZRWrapNode(m_children.at(index), this, false);
}

IOxZRNode* OxZRNode::getParent()
{
    // A parent given at construction is returned as that same object; without one the core's
    // parent is wrapped.
    if (m_parent)
        return m_parent;
    return oxZRWrapNode(m_node->getNodeParent(), nullptr, true);
}

int OxZRNode::getNumMorphs()
{
    return m_morphs.size();
}

IOxZRMorph* OxZRNode::getMorph(int index)
{
    if (index < 0 || index >= m_morphs.size())
        return nullptr;
    // Makes a new wrapper on each call, or null when memory runs out.
    return oxZRCreate<OxZRMorph>(m_morphs.at(index));
}

int OxZRNode::getNumMagnets()
{
    return m_magnets.size();
}

IOxZRMagnet* OxZRNode::getMagnet(int index)
{
    // value() gives null for an index out of range, and wrap turns null into null. An index in
    // range can give null too, when the modifier applies no deformer.
    return OxZRMagnet::wrap(m_magnets.value(index));
}

bool OxZRNode::inheritsScale()
{
    return m_node->inheritsScale();
}

void OxZRNode::getInheritedScale(float xyz[3], float* uniform)
{
    // Factors start at 1, so a node without ancestors reports no scaling.
    xyz[0] = xyz[1] = xyz[2] = 1.0f;
    *uniform = 1.0f;
    // Starts above the node, so its own scale is not part of the result. For a bone whose figure
    // has X scale 2 and stands under a node with X scale 3 and uniform scale 0.5, xyz[0] becomes 2
    // * 3 = 6 and uniform 0.5.
    for (const OxNode* ancestor = nextScaleAncestor(*m_node); ancestor; ancestor = nextScaleAncestor(*ancestor)) {
        xyz[0] *= ancestor->getXScaleControl()->getValue();
        xyz[1] *= ancestor->getYScaleControl()->getValue();
        xyz[2] *= ancestor->getZScaleControl()->getValue();
        // A figure adds its axis scales but not its uniform scale, so a host that needs the latter
        // must read it from the figure.
        if (!qobject_cast<const OxSkeleton*>(ancestor))
            *uniform *= ancestor->getScaleControl()->getValue();
    }
}

void* OxZRNode::getNodeHandle()
{
    // This is the core's node, not the wrapper, so two wrappers of one node give equal handles.
    return m_node;
}

bool OxZRNode::isVisible()
{
    return m_node->isVisible();
}

void OxZRNode::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRNode"))
        *out = static_cast<IOxZRNode*>(this);
    else
        OxZRElement::queryInterface(name, out);
}
