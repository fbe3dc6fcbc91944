/*
 * Computes a new world position for each selected node and sets it, one node after another in
 * selection order. AlignRun fixes the first and last node and the distribute steps up front;
 * moveAll() then asks targetOn() for each axis separately, so X can be stacked while Y is aligned.
 * A stacked node is placed against its predecessor's new position, so the order of the loop is
 * part of the result.
 */
#include "oxalignpass.h"

#include "oxalignchoices.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"

#include <cmath>

namespace {

using Axis = OxAlignChoices::Axis;

float component(const OxVec3& vector, Axis axis)
{
    return axis == OxAlignChoices::X ? vector.x : axis == OxAlignChoices::Y ? vector.y : vector.z;
}

// The default case serves Origin and also NoFeature; both read the node's world position instead
// of its box.
float featureOf(const OxNode* node, Axis axis, OxAlignChoices::Feature feature)
{
    switch (feature) {
    case OxAlignChoices::BoxMinimum:
        return component(node->getWSBoundingBox().getMin(), axis);
    case OxAlignChoices::BoxCenter:
        return component(node->getWSBoundingBox().getCenter(), axis);
    case OxAlignChoices::BoxMaximum:
        return component(node->getWSBoundingBox().getMax(), axis);
    default:
        return component(node->getWSPos(), axis);
    }
}

// One pass over the selection; `previous` follows the nodes as they move.
class AlignRun {
public:
    // Needs at least one selected node, since nodes 0 and count - 1 are read at once; run() tests
    // this before building the object.
    explicit AlignRun(const OxAlignRequests& requests)
        : m_requests(requests), m_count(oxScene->getNumSelectedNodes()), m_first(oxScene->getSelectedNode(0)),
          m_last(oxScene->getSelectedNode(m_count - 1)), m_previous(m_first)
    {
        // The steps come from the positions before anything moves.
        for (int axis = 0; axis < OxAlignChoices::AxisCount; ++axis) {
            const int choice = m_requests[size_t(axis)].choice;
            // The count test keeps the division by count - 1 away from zero.
            if (OxAlignChoices::isDistribute(choice) && m_count >= 2) {
                const auto feature = OxAlignChoices::feature(Axis(axis), choice);
                // The step runs from last to first, so it is negative when the last node lies
                // further along the axis: features at 0 and 9 with four nodes give (0 - 9) / 3 =
                // -3.
                m_steps[size_t(axis)] =
                    (featureOf(m_first, Axis(axis), feature) - featureOf(m_last, Axis(axis), feature)) / float(m_count - 1);
            }
        }
    }

    void moveAll()
    {
        for (int i = 0; i < m_count; ++i) {
            OxNode* node = oxScene->getSelectedNode(i);
            const OxVec3 position = node->getWSPos();
            // All three components are computed before the node moves, so each works from the same
            // position and box.
            OxVec3 target(targetOn(Axis(0), node, i), targetOn(Axis(1), node, i), targetOn(Axis(2), node, i));
            OxNode* moved = node;
            if (qobject_cast<OxBone*>(node) && node->getSkeleton()) {
                moved = node->getSkeleton();
                // The figure is shifted by the distance the bone should travel. With the bone at
                // 5, its figure at 2 and a target of 9, the figure goes to 9 - (5 - 2) = 6, and
                // both move by 4.
                target = target - (position - moved->getWSPos());
            }
            if (!(moved->getWSPos() == target))
                moved->setWSPos(target);
            // After a bone this is its figure, so the next stacked node is set against the box of
            // the whole figure.
            m_previous = moved;
        }
    }

private:
    // Returns the node's new origin on one axis. Box features are reached through own - pos, the
    // feature's offset from the origin, which stays the same while the node is only shifted.
    float targetOn(Axis axis, const OxNode* node, int index) const
    {
        const OxAlignRequest& request = m_requests[size_t(axis)];
        const int choice = request.choice;
        const float pos = component(node->getWSPos(), axis);
        const auto feature = OxAlignChoices::feature(axis, choice);
        const bool first = node == m_first;
        if (OxAlignChoices::isAlign(choice)) {
            if (feature == OxAlignChoices::Origin)
                return request.checked ? OxAlignPass::snap(pos, request.value) : first ? pos : featureOf(m_first, axis, feature);
            const float own = featureOf(node, axis, feature);
            // With a grid the first node is snapped like the others. For a feature at 7, an origin
            // at 5 and a grid of 10, the origin goes to 10 - (7 - 5) = 8 and the feature lands on
            // 10.
            if (request.checked)
                return OxAlignPass::snap(own, request.value) - (own - pos);
            return first ? pos : featureOf(m_first, axis, feature) - (own - pos);
        }
        if (OxAlignChoices::isStack(choice)) {
            if (first)
                return pos;
            const float gap = request.checked ? request.value : 0.0f;
            // If the previous box ends at 4, this one starts at 6 with its origin at 7, and the
            // gap is 1, the origin goes to 4 - (6 - 7) + 1 = 6 and the box starts at 5.
            if (OxAlignChoices::stacksTowardPlus(axis, choice))
                return featureOf(m_previous, axis, OxAlignChoices::BoxMaximum) -
                       (featureOf(node, axis, OxAlignChoices::BoxMinimum) - pos) + gap;
            return featureOf(m_previous, axis, OxAlignChoices::BoxMinimum) -
                   (featureOf(node, axis, OxAlignChoices::BoxMaximum) - pos) - gap;
        }
        if (OxAlignChoices::isDistribute(choice)) {
            if (first || node == m_last)
                return pos;
            // Subtracting the reversed step moves away from the first node: with a step of -3 and
            // the first feature at 0, index 1 lands on 3 and index 2 on 6.
            const float spread = float(index) * m_steps[size_t(axis)];
            if (feature == OxAlignChoices::Origin)
                return featureOf(m_first, axis, feature) - spread;
            return featureOf(m_first, axis, feature) - (featureOf(node, axis, feature) - pos) - spread;
        }
        // No Change keeps the component, so the other axes can move the node without disturbing
        // this one.
        return pos;
    }

    const OxAlignRequests& m_requests;
    int m_count;
    OxNode* m_first;
    OxNode* m_last;
    OxNode* m_previous;
    std::array<float, OxAlignChoices::AxisCount> m_steps{};
};

} // namespace

float OxAlignPass::snap(float value, float grid)
{
    const float q = value / grid;
    // fmod keeps the sign of q, so negative values need their own threshold. On a grid of 5, 12
    // gives 2.4 and goes to 10, while -13 gives -2.6 and goes to -15. A whole q has fraction 0,
    // and ceil leaves it as it is.
    const float fraction = std::fmod(q, 1.0f);
    const bool down = fraction > 0.0f ? fraction < 0.5f : fraction < -0.5f;
    return grid * (down ? std::floor(q) : std::ceil(q));
}

void OxAlignPass::run(const OxAlignRequests& requests)
{
    // The hold must exist before the first node moves and be accepted after the last, so that the
    // moves fall within it.
    OxUndoStackHold hold;
    if (oxScene && oxScene->getNumSelectedNodes() > 0)
        AlignRun(requests).moveAll();
    hold.accept(QStringLiteral("Align"));
}
