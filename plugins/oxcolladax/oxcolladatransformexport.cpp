/*
 * Writes a node's local transform into a document node as a run of transforms: translate, three
 * rotations, scale and, for some nodes, a closing translate. exportTransform reads the static
 * values through localParts, adds an origin offset to the translation, and meanwhile collects in
 * AnimatedChannels which channels have keys and over what time span. The curves of animated
 * channels go into nine slots, which sampleTransform fills at the end from the same localParts and
 * offset, so that keys and static values agree. OxColladaTransformImport reads the run back by
 * index, so its order matters.
 */
#include "oxcolladatransformexport.h"

#include "oxbone.h"
#include "oxcolladaanimationrange.h"
#include "oxcolladascalebake.h"
#include "oxfloatproperty.h"
#include "oxmatrix3.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QList>
#include <cmath>

namespace {

// The parts of the node's local transform at `time`: position, rotation and the axis scales.
void localParts(const OxNode* node, int time, OxVec3& position, OxQuat& rotation, OxVec3& scale)
{
    position = OxVec3(node->getXPosControl()->getValue(time), node->getYPosControl()->getValue(time),
                      node->getZPosControl()->getValue(time));
    rotation = node->getLocalRotation(time);
    const float uniform = node->getScaleControl()->getValue(time);
    // Each axis scale is multiplied by the uniform scale: a uniform 2 with an X scale of 1.5 gives
    // 3.
    scale = OxVec3(uniform * node->getXScaleControl()->getValue(time), uniform * node->getYScaleControl()->getValue(time),
                   uniform * node->getZScaleControl()->getValue(time));
}

OxVec3 eulerDegrees(const OxNode* node, const OxQuat& rotation)
{
    OxVec3 radians;
    rotation.getValue(node->getRotationOrder(), radians);
    return radians * OxColladaTransformExport::kDegreesPerRadian;
}

// Whether transform channels of a node (and of the node it follows) are
// animated, by their own keys or those of the properties that drive them;
// widens `range` to the keys found.
class AnimatedChannels {
public:
    // Goes through the whole list without stopping at the first hit, because each animated channel
    // must widen the range. The result speaks for this list only; any() and range() cover all
    // lists gathered so far. Keys over 0 to 100 and then 50 to 300 give 0 to 300.
    bool gather(const QList<OxFloatProperty*>& channels)
    {
        bool animated = false;
        for (OxFloatProperty* channel : channels) {
            int start = 0, end = 0;
            if (!OxColladaAnimationRange::getAnimationRange(channel, &start, &end))
                continue;
            animated = true;
            if (m_any) {
                m_range.include(start);
                m_range.include(end);
            } else {
                m_range = OxTimeRange(start, end);
            }
            m_any = true;
        }
        return animated;
    }
    bool any() const { return m_any; }
    OxTimeRange range() const { return m_range; }

private:
    bool m_any = false;
    OxTimeRange m_range;
};

// The curve of component `component` of the transform at `index`; a
// negative component is the transform's last value (a rotation's angle).
ICioAnimationCurve* transformCurve(ICioNode* node, int index, int component)
{
    ICioTransform* transform = node->GetTransform(index);
    ICioAnimatedParameter* parameter = transform ? transform->GetAnimatedParameter() : nullptr;
    if (!parameter)
        return nullptr;
    return parameter->GetCurve(component < 0 ? parameter->GetValueCount() - 1 : component);
}

} // namespace

bool OxColladaTransformExport::exportTransform(OxNode* node, ICioNode* documentNode)
{
    OxColladaScaleBake scale(d);
    // An animated export takes its static values at time 0, whatever time the scene is showing.
    const int time = d.options.animateTransforms ? 0 : (oxScene ? oxScene->getTime() : 0);
    OxVec3 position, axisScales;
    OxQuat rotation;
    localParts(node, time, position, rotation, axisScales);

    auto* bone = qobject_cast<OxBone*>(node);
    auto* figure = qobject_cast<OxSkeleton*>(node);
    const OxVec3 origin = scale.getRelativeOrigin(node);
    OxVec3 offset = origin;
    if (!bone) {
        OxNode* parent = node->getNodeParent();
        // A parent whose document node closes no pivot (bones, figures, every
        // node of the generic profile) leaves its origin in the child's frame.
        if (qobject_cast<OxBone*>(parent))
            offset -= scale.getBakedOrigin(parent);
        else if (parent && (qobject_cast<OxSkeleton*>(parent) || d.options.profile != 0))
            offset -= parent->getOrigin();
    }
    // Example: a prop whose relative origin is y = 100, under a bone with a baked origin of y =
    // 90, has an offset of 10, so a position of 2 is written as 12.
    const OxVec3 translation = position + offset;
    if (documentNode->AddTranslation(translation.x, translation.y, translation.z) != CIO_OK)
        return false;
    const int translateIndex = documentNode->GetTransformCount() - 1;

    OxNode* followed =
        bone ? static_cast<OxNode*>(bone->getFollowBone()) : (figure ? static_cast<OxNode*>(figure->getFollowTarget()) : nullptr);
    // A merged follower leaves its animation to the node it follows.
    const bool gather = !(d.options.mergeSkeletons && followed);
    const bool animate = d.options.animateTransforms && gather;
    // Pairs a control with the same control of the followed node, so that keys on either one count
    // as animation.
    auto channels = [node, followed](OxFloatProperty* (OxNode::*control)() const) {
        QList<OxFloatProperty*> list{(node->*control)()};
        if (followed)
            list.append((followed->*control)());
        return list;
    };
    AnimatedChannels animated;
    // Slots 0 to 2 hold translation, 3 to 5 rotation and 6 to 8 scale, by axis; a slot left null
    // is skipped when sampling.
    ICioAnimationCurve* curves[9] = {};

    const bool positionAnimated = animated.gather(channels(&OxNode::getXPosControl) + channels(&OxNode::getYPosControl) +
                                                  channels(&OxNode::getZPosControl));
    if (animate && positionAnimated) {
        for (int axis = 0; axis < 3; ++axis)
            curves[axis] = transformCurve(documentNode, translateIndex, axis);
    }

    const int order = int(node->getRotationOrder().getOrder());
    if (order >= 0 && order <= 5) {
        const OxVec3 degrees = eulerDegrees(node, rotation);
        if (documentNode->AddRotation(degrees.x, degrees.y, degrees.z, order) != CIO_OK)
            return false;
        documentNode->SetRotationOrder(order);
        // AddRotation has appended one transform for each axis, so the first of them is three from
        // the end.
        const int firstRotate = documentNode->GetTransformCount() - 3;
        OxFloatProperty* (OxNode::*rotationControls[3])()
            const = {&OxNode::getXRotControl, &OxNode::getYRotControl, &OxNode::getZRotControl};
        // The rotations are written last-applied first.
        for (int k = 0; k < 3; ++k) {
            const int axis = node->getRotationOrder().getAxis(2 - k);
            // The slot follows the axis, not the place in the run: if getAxis(2) is 2 (Z), the
            // first rotation's curve goes to slot 5, which receives degrees.z. Unlike translation
            // and scale, each rotation axis gets a curve only for its own keys.
            if (animated.gather(channels(rotationControls[axis])) && animate)
                curves[3 + axis] = transformCurve(documentNode, firstRotate + k, -1);
        }
    }

    if (d.options.bakeScale && bone) {
        // A unit scale stands in for the bone's own, which keeps a scale transform at this place
        // in the run. Its curves stay null, and the bone's scale keys do not widen the sampled
        // range.
        if (documentNode->AddScale(1.0f, 1.0f, 1.0f) != CIO_OK)
            return false;
    } else {
        if (documentNode->AddScale(axisScales.x, axisScales.y, axisScales.z) != CIO_OK)
            return false;
        const bool scaleAnimated = animated.gather(channels(&OxNode::getXScaleControl) + channels(&OxNode::getZScaleControl) +
                                                   channels(&OxNode::getYScaleControl) + channels(&OxNode::getScaleControl));
        if (animate && scaleAnimated) {
            const int scaleIndex = documentNode->GetTransformCount() - 1;
            for (int axis = 0; axis < 3; ++axis)
                curves[6 + axis] = transformCurve(documentNode, scaleIndex, axis);
        }
    }

    // The pivot: rotation and scale act about the node's origin.
    if (d.options.profile == 0 && !bone && !figure && documentNode->AddTranslation(-origin.x, -origin.y, -origin.z) != CIO_OK)
        return false;

    if (animate && animated.any())
        sampleTransform(curves, node, animated.range().start, animated.range().end, offset);
    return true;
}

void OxColladaTransformExport::sampleTransform(ICioAnimationCurve* curves[9], OxNode* node, int start, int end, OxVec3 offset)
{
    const int step = oxScene && oxScene->getTimeStep() > 0 ? oxScene->getTimeStep() : 1;
    // std::floor rounds down for negative times too, where integer division would round towards
    // zero: with a step of 160, -100 becomes -160, not 0.
    auto floorToStep = [step](int time) { return int(std::floor(double(time) / step)) * step; };
    const int first = floorToStep(start);
    // The end is rounded up unless it already lies on a step. With a step of 160, a range of 100
    // to 500 becomes 0 to 640, which gives keys at 0, 160, 320, 480 and 640.
    const int last = floorToStep(end) + (floorToStep(end) == end ? 0 : step);
    for (int time = first; time <= last; time += step) {
        OxVec3 position, axisScales;
        OxQuat rotation;
        localParts(node, time, position, rotation, axisScales);
        position += offset;
        const OxVec3 degrees = eulerDegrees(node, rotation);
        const float values[9] = {position.x, position.y,   position.z,   degrees.x,   degrees.y,
                                 degrees.z,  axisScales.x, axisScales.y, axisScales.z};
        for (int i = 0; i < 9; ++i) {
            if (curves[i])
                curves[i]->AddKey(0, float(time / OxColladaAnimationRange::kTicksPerSecond), values[i], nullptr);
        }
    }
}
