/*
 * Turns the file's channel values into keys on the mapped bones. prepareScene fits step, range and
 * frame count and resets the per-import state, alignRestPose poses the figure and stores the rest
 * rotations, and computeTranslationScale finds the factor for positions; applyBone depends on all
 * three. For each motion line applyBone keys the bones at the scene's current time, and
 * advanceFrame moves that time on. Twist too strong for one bone is held in m_pendingTwist until
 * the bone beyond it is keyed, so base bones have to come before end bones.
 */
#include "cbvhmotion.h"

#include "cbvhmapping.h"
#include "cbvhoperation.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QHash>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kRadiansPerDegree = 0.01745329f;

// The bone's three rotation channels.
OxFloatProperty* rotationControl(const OxNode* node, int axis)
{
    return axis == 0 ? node->getXRotControl() : axis == 1 ? node->getYRotControl() : node->getZRotControl();
}

OxFloatProperty* channelControl(const OxNode* node, int flag)
{
    switch (flag) {
    case CBvhHeader::XPos:
        return node->getXPosControl();
    case CBvhHeader::YPos:
        return node->getYPosControl();
    case CBvhHeader::ZPos:
        return node->getZPosControl();
    case CBvhHeader::XRot:
    case CBvhHeader::YRot:
    case CBvhHeader::ZRot:
        // Works only while the three rotation flags are consecutive, in the order X, Y, Z.
        return rotationControl(node, flag - CBvhHeader::XRot);
    case CBvhHeader::XScl:
        return node->getXScaleControl();
    case CBvhHeader::YScl:
        return node->getYScaleControl();
    case CBvhHeader::ZScl:
        return node->getZScaleControl();
    default:
        return nullptr;
    }
}

// Keys the channels that give `node` the local rotation `local` at the current time.
void keyLocalRotation(OxNode* node, const OxQuat& local)
{
    // The rotation is changed into the bone's orientation frame before it is split into angles in
    // the bone's own rotation order. The channels hold degrees, hence the conversion below.
    const OxQuat euler = node->getOrientation() * local * node->getOrientation().inverse();
    OxVec3 radians;
    euler.getValue(node->getRotationOrder(), radians);
    const OxTime time = oxScene->getTime();
    for (int axis = 0; axis < 3; ++axis)
        rotationControl(node, axis)->setValue(time, qRadiansToDegrees(radians[axis]));
}

// The value of the last key before the current frame, 0 for none.
float previousKeyValue(const OxFloatProperty* property)
{
    // At least 1, as the step is a divisor below and also what makes the loop end.
    const int step = std::max(1, oxScene->getTimeStep());
    // Starts on the last whole frame strictly before now: with a step of 160, time 480 starts at
    // 320 and time 500 at 480.
    for (OxTime time = ((oxScene->getTime() - 1) / step) * step; time > 0; time -= step)
        if (property->isKey(time))
            return property->getValue(time);
    return 0.0f;
}

// The node below `from` (itself first, depth first) whose label or name holds `text`.
OxNode* findNamed(OxNode* from, const QString& text)
{
    if (!from)
        return nullptr;
    // The comparison heeds case, unlike the mapping's patterns, so "lThigh" does not find
    // "LThigh".
    if (from->getLabel().contains(text) || from->objectName().contains(text))
        return from;
    for (int child = 0; child < from->getNumNodeChildren(); ++child)
        if (OxNode* found = findNamed(from->getNodeChild(child), text))
            return found;
    return nullptr;
}

OxNode* middleBoneChild(const OxNode* node)
{
    QList<OxNode*> bones;
    for (int child = 0; child < node->getNumNodeChildren(); ++child)
        if (qobject_cast<OxBone*>(node->getNodeChild(child)))
            bones << node->getNodeChild(child);
    // Of five bones the third is taken, of two the second, so a branching bone is aimed through
    // the middle of its children.
    return bones.isEmpty() ? nullptr : bones.at(bones.size() / 2);
}

// A value and its partner moved toward zero by the smaller of their sizes.
float towardZero(float value, float by)
{
    return value > 0 ? value - by : value + by;
}

} // namespace

CBvhMotion::CBvhMotion(CBvhOperation& operation, CBvhMapping& mapping) : m_operation(operation), m_mapping(mapping)
{
    // Each pair lists the names of an outer bone, then those of the bone it hangs from, such as
    // hand and forearm. correctTwist sets the twist of the one against the other.
    const QList<TwistPair> pairs = {{{"[hH]ead"}, {"[nN]eck", "[nN]eck*1"}},
                                    {{"[lL]*[hH]and", "[lL]*[wW]rist"}, {"[lL]*[fF]ore[aA]rm", "[lL]*[eE]lbow"}},
                                    {{"[rR]*[hH]and", "[rR]*[wW]rist"}, {"[rR]*[fF]ore[aA]rm", "[rR]*[eE]lbow"}},
                                    {{"[lL]*[fF]oot", "[lL]*[aA]nkle"}, {"[lL]*[sS]hin", "[lL]*[kK]nee"}},
                                    {{"[rR]*[fF]oot", "[rR]*[aA]nkle"}, {"[rR]*[sS]hin", "[rR]*[kK]nee"}}};
    for (const TwistPair& pair : pairs) {
        TwistPair unique;
        for (const QString& pattern : pair.endList)
            if (!unique.endList.contains(pattern))
                unique.endList << pattern;
        for (const QString& pattern : pair.baseList)
            if (!unique.baseList.contains(pattern))
                unique.baseList << pattern;
        const bool known = std::any_of(m_twistPairs.begin(), m_twistPairs.end(), [&](const TwistPair& p) {
            return p.endList == unique.endList && p.baseList == unique.baseList;
        });
        if (!known)
            m_twistPairs << unique;
    }
}

CBvhMotion::~CBvhMotion() = default;

void CBvhMotion::clearAnimation()
{
    // Keys before the current time stay. All collected bones are cleared, including those that no
    // joint drives.
    const OxTimeRange range(oxScene->getTime(), oxScene->getAnimRange().end);
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        bone->node->clearTransformData(range);
}

void CBvhMotion::prepareScene()
{
    const int step = std::max(1, oxScene->getTimeStep());
    const OxTimeRange anim = oxScene->getAnimRange();
    const int startFrame = anim.start / step;
    const int endFrame = anim.end / step;
    // Counted with the old step, before it can change below, so the import keeps its frame number
    // rather than its tick.
    const int currentFrame = savedTime / step;
    framesBeyondTimeline = 0;
    if (options.adjustScene) {
        int newStep = step;
        // A step below one tick (no time, a negative or tiny one) leaves the scene's.
        if (frameTime != float(step) / CBvhOperation::TicksPerSecond && stepOfFrameTime(frameTime, newStep))
            oxScene->setTimeStep(newStep);
        // Frames whose time the scene cannot hold are left out.
        const qint64 lastFrame = std::numeric_limits<int>::max() / newStep;
        // Added in 64 bits because the sum can exceed an int. With a step of 160 the last frame is
        // 13421772; starting at frame 10 with 20000000 frames, 13421762 are kept and 6578238 are
        // reported as beyond the timeline.
        if (qint64(frameCount) + currentFrame > lastFrame) {
            const int kept = int(std::max<qint64>(0, lastFrame - currentFrame));
            framesBeyondTimeline = frameCount - kept;
            frameCount = kept;
        }
        // The range only grows: frames 0 to 29 with 100 new frames from frame 10 become 0 to 110,
        // while a range already long enough is left alone.
        if (endFrame - startFrame < qint64(frameCount) + currentFrame) {
            const OxTimeRange range(OxTime(qint64(startFrame) * newStep), OxTime((qint64(frameCount) + currentFrame) * newStep));
            oxScene->setAnimRange(range);
            oxScene->setPlayRange(range);
        }
    } else {
        // Without adjustment the scene's range sets the number of frames, not the file.
        frameCount = endFrame - startFrame;
    }
    // In place means no travel over the ground; height is kept, so the body still rises and sinks.
    applyX = applyZ = !options.inPlace;
    applyY = true;
    baseY = 0.0f;
    // Makes the first Y value that applyBone meets the new zero level; left set, an earlier
    // import's level would be used again.
    baseYTaken = false;
    framesApplied = 0;
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        applyChannelLimit(record->node, record->channelFlags);
}

bool CBvhMotion::stepOfFrameTime(float frameTime, int& step)
{
    // Rounds to the nearest tick: a product of 160.4 gives 160, while 0.3 gives 0 and is rejected
    // below.
    const double candidate = std::floor(double(CBvhOperation::TicksPerSecond) * double(frameTime) + 0.5);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too. The
    // upper bound is tested before the cast, as converting a double too large for an int is
    // undefined.
    if (!(candidate >= 1.0 && candidate <= double(std::numeric_limits<int>::max() / 4)))
        return false;
    step = int(candidate);
    return true;
}

void CBvhMotion::applyChannelLimit(OxNode* node, int flags)
{
    if (!node || flags < CBvhHeader::XPos || flags > CBvhHeader::All)
        return;
    // A record for a single channel handles just that one, a record with All walks from XPos to
    // ZScl; the flags between them must therefore be consecutive and each have a control.
    const int first = flags == CBvhHeader::All ? CBvhHeader::XPos : flags;
    const int last = flags == CBvhHeader::All ? CBvhHeader::ZScl : flags;
    for (int flag = first; flag <= last; ++flag) {
        OxFloatProperty* property = channelControl(node, flag);
        // Has to be read before the limit is overwritten. One value serves the whole figure: the
        // last rotation channel looked at here decides what restoreRotationLimits puts back.
        if (flag == CBvhHeader::XRot || (flags != CBvhHeader::All && flag >= CBvhHeader::XRot && flag <= CBvhHeader::ZRot))
            savedClamp = property->isClamped();
        property->setIsClamped(options.limitRotation);
    }
}

bool CBvhMotion::isAligned(const CBvhHeader& record)
{
    if (CBvhMapping::matchesAny(CBvhMapping::alignmentPatterns(), record.tname))
        return true;
    // Limb segments of any naming ("Left Arm" is an upper arm too); feet and toes point their own way.
    const CBvhBodyPart part = CBvhMapping::bonePart(record.node);
    return part.isLimb() && part.part != CBvhBodyPart::Foot && part.part != CBvhBodyPart::Toe;
}

// Has to run again after any turn of the bone itself, since applyJointRotation builds every key on
// these two rotations.
void CBvhMotion::storeRestRotations(CBvhHeader& record) const
{
    record.restWorldRot = record.node->getWSRot();
    record.restLocalRot = record.node->getLocalRotation(oxScene->getTime());
}

void CBvhMotion::alignRestPose()
{
    CBvhReader::Records& records = m_operation.records;
    // The motion starts from the bones' zero pose, not from a pose they held
    // (an earlier import's, a figure's own): keys then are the file's angles.
    const OxTime time = oxScene->getTime();
    // Disabled joints are passed over, so their bones keep the pose they have.
    for (const std::unique_ptr<CBvhHeader>& record : records)
        if (record->node && record->enabled && record->channelFlags == CBvhHeader::Names)
            for (int axis = 0; axis < 3; ++axis)
                rotationControl(record->node, axis)->setValue(time, 0.0f);
    for (const std::unique_ptr<CBvhHeader>& record : records) {
        if (!record->node || record->channelFlags != CBvhHeader::Names)
            continue;
        // The hip is turned before any limb is aimed, because its turn carries the limbs along and
        // changes the directions measured below.
        if (!armsAlongX && CBvhMapping::matches(QStringLiteral("[hH]ip"), record->tname))
            record->node->setWSRot(record->node->getWSRot() * OxQuat(OxVec3(0, 1, 0), hipTurn));
        storeRestRotations(*record);
    }
    for (const std::unique_ptr<CBvhHeader>& held : records) {
        CBvhHeader& record = *held;
        if (!record.node || record.channelFlags != CBvhHeader::Names || !isAligned(record))
            continue;
        OxNode* bone = record.node;
        // Without a child bone there is no direction to measure, so the bone keeps its zero pose.
        OxNode* child = middleBoneChild(bone);
        if (!child)
            continue;
        // A unit vector along the first axis of the bone's rotation order; it stands in below when
        // the file gives no usable direction.
        OxVec3 axis;
        axis[bone->getRotationOrder().getAxis(0)] = 1.0f;
        const OxVec3 along = record.endPt - record.startPt;
        OxVec3 fileDirection = along;
        bool replaced = false;
        // A joint with several children has no single end, so it is aimed at the joint mapped to
        // the figure's middle child. If no joint drives that child, the axis takes over.
        if (record.children > 1) {
            const CBvhHeader* childRecord = m_mapping.findRecordByNode(child);
            replaced = !childRecord;
            if (childRecord)
                fileDirection = childRecord->startPt - record.startPt;
        }
        // Only the sign comes from the file: with axis (1, 0, 0) and a segment of (-10, 2, 0) the
        // dot product is -10, which picks (-1, 0, 0).
        if (replaced || fileDirection.lengthSquared() == 0.0f)
            fileDirection = axis.dot(along) > 0 ? axis : -axis;
        // Measured here and not in advance, because turning a bone higher up has already moved
        // both positions.
        const OxVec3 figureDirection = child->getWSPos() - bone->getWSPos();
        bone->setWSRot(bone->getWSRot() * OxQuat::carrying(figureDirection, fileDirection));
        storeRestRotations(record);
    }
    // Comes last so that the channel records receive the final rest rotations and not those stored
    // before the alignment.
    CBvhReader::forEachRunMember(records, [](CBvhHeader& record, const CBvhHeader& joint) {
        record.startPt = joint.startPt;
        record.endPt = joint.endPt;
        record.restLocalRot = joint.restLocalRot;
        record.restWorldRot = joint.restWorldRot;
    });
}

bool CBvhMotion::computeTranslationScale()
{
    OxSkeleton* skeleton = m_operation.skeleton;
    OxNode* first = skeleton && skeleton->getNumNodeChildren() > 0 ? skeleton->getNodeChild(0) : nullptr;
    float figureLength = 0.0f;
    float fileLength = 0.0f;
    // The leg is preferred; the height of the hip above the lowest point serves when no mapped
    // thigh and shin are found.
    if (!measureLeg(first, figureLength, fileLength))
        measureHipHeight(first, figureLength, fileLength);
    // A leg of no length gives no factor.
    const float factor = figureLength / fileLength * 0.619904f;
    // Tested after the division, which for floats yields infinity or NaN rather than stopping. On
    // failure translationScale keeps its former value. Lengths of 0.8 and 80 give 0.01 * 0.619904
    // = 0.00619904.
    if (!(fileLength > 0.0f && figureLength > 0.0f && std::isfinite(factor)))
        return false;
    translationScale = factor;
    return true;
}

bool CBvhMotion::measureLeg(OxNode* first, float& figureLeg, float& fileLeg) const
{
    // The left leg is tried first, the right one only when the left lacks a mapped thigh or shin.
    for (const char* side : {"l", "r"}) {
        OxNode* thigh = findNamed(first, side + QStringLiteral("Thigh"));
        OxNode* shin = findNamed(first, side + QStringLiteral("Shin"));
        const CBvhHeader* thighRecord = m_mapping.findRecordByNode(thigh);
        const CBvhHeader* shinRecord = m_mapping.findRecordByNode(shin);
        // A null node never yields a record, so past this test both bones are known to exist and
        // can be measured.
        if (!thighRecord || !shinRecord)
            continue;
        // Without a foot bone the shin ends where the file's shin ends.
        const CBvhHeader* footRecord = m_mapping.findRecordByNode(findNamed(first, side + QStringLiteral("Foot")));
        const OxVec3 footOffset = footRecord ? footRecord->offset : shinRecord->endPt - shinRecord->startPt;
        figureLeg = (thigh->getEndPoint() - thigh->getOrigin()).length() + (shin->getEndPoint() - shin->getOrigin()).length();
        fileLeg = (shinRecord->offset - thighRecord->offset).length() + (footOffset - shinRecord->offset).length();
        return true;
    }
    return false;
}

void CBvhMotion::measureHipHeight(OxNode* first, float& figureHeight, float& fileHeight) const
{
    // Leaving here or at the missing root below keeps both heights at the caller's 0, which it
    // takes as no scale found.
    if (!first)
        return;
    float figureLowest = first->getOrigin().y;
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        figureLowest = std::min({figureLowest, bone->node->getOrigin().y, bone->node->getEndPoint().y});
    const CBvhHeader* root = nullptr;
    float fileLowest = std::numeric_limits<float>::max();
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (!root && record->channelFlags == CBvhHeader::Names)
            root = record.get();
        // End sites count as well, as the lowest point is often a toe tip. With the root at height
        // 95 and the lowest point at 3, the file's height is 92.
        if (record->channelFlags == CBvhHeader::Names || record->channelFlags == CBvhHeader::EndCh)
            fileLowest = std::min(fileLowest, record->startPt.y);
    }
    if (!root)
        return;
    figureHeight = first->getOrigin().y - figureLowest;
    fileHeight = root->startPt.y - fileLowest;
}

bool CBvhMotion::isFrameInRange() const
{
    const OxTimeRange anim = oxScene->getAnimRange();
    const OxTime time = oxScene->getTime();
    // Both limits are needed: the count stops at the frames to be taken, the time at the end of
    // the scene's range.
    return framesApplied < frameCount && time >= anim.start && time <= anim.end;
}

void CBvhMotion::advanceFrame()
{
    // Past the last frame neither the time nor the count moves, so further calls change nothing.
    if (!isFrameInRange())
        return;
    // No wrap: past the range's end the import stops instead of keying its start again.
    oxScene->stepTime(1, false);
    ++framesApplied;
}

void CBvhMotion::applyBone(const CBvhReader::BoneValues& values)
{
    CBvhHeader& record = *values.record;
    OxNode* node = record.node;
    if (!node || !record.enabled)
        return;
    const OxTime time = oxScene->getTime();
    if (values.positionUsed[0] || values.positionUsed[1] || values.positionUsed[2]) {
        // The first Y value becomes height 0: if it is 92.5, a later 94 is keyed as 1.5 times the
        // scale. The level is shared by all joints, not kept per joint.
        if (values.positionUsed[1] && !baseYTaken) {
            baseY = values.position.y;
            baseYTaken = true;
        }
        // Once a joint has any position channel, all three axes are keyed. A missing Y gives 0
        // instead of minus the base level.
        const OxVec3 position(applyX ? values.position.x : 0.0f,
                              applyY && values.positionUsed[1] ? values.position.y - baseY : 0.0f,
                              applyZ ? values.position.z : 0.0f);
        node->getXPosControl()->setValue(time, position.x * translationScale);
        node->getYPosControl()->setValue(time, position.y * translationScale);
        node->getZPosControl()->setValue(time, position.z * translationScale);
    }
    if (values.hasRotation)
        applyJointRotation(record, values.rotation * kRadiansPerDegree);
    if (values.hasScale) {
        // The overall scale is keyed to 1 so that the three axis scales act alone.
        node->getScaleControl()->setValue(time, 1.0f);
        node->getXScaleControl()->setValue(time, values.scale.x);
        node->getYScaleControl()->setValue(time, values.scale.y);
        node->getZScaleControl()->setValue(time, values.scale.z);
    }
}

OxRotationOrder CBvhMotion::rotationOrderFromChannels(CBvhHeader& record) const
{
    // Worked out once per record and kept, so the joint's mapping has to be final before its first
    // rotation.
    if (record.rotationOrderKnown)
        return record.rotationOrder;
    record.rotationOrderKnown = true;
    // The fallback is set before the search, so it also holds when no joint record for the bone is
    // found.
    record.rotationOrder = OxRotationOrder::YXZ;
    const CBvhReader::Records& records = m_operation.records;
    auto at = std::find_if(records.begin(), records.end(), [&](const std::unique_ptr<CBvhHeader>& r) {
        return r->node == record.node && r->channelFlags == CBvhHeader::Names;
    });
    if (at == records.end())
        return record.rotationOrder;
    QString axes;
    // The joint's channel records follow it directly and share its node; the first record on
    // another node ends the walk. Position and scale channels are passed over.
    for (++at; at != records.end() && (*at)->node == record.node && axes.size() < 3; ++at)
        if ((*at)->channelFlags >= CBvhHeader::XRot && (*at)->channelFlags <= CBvhHeader::ZRot)
            axes += QLatin1Char(char('X' + (*at)->channelFlags - CBvhHeader::XRot));
    // The file lists the rotations outermost first: they act in the reverse sequence.
    static const QHash<QString, OxRotationOrder::RotOrder> orders = {
        {"XYZ", OxRotationOrder::ZYX}, {"XZY", OxRotationOrder::YZX}, {"YXZ", OxRotationOrder::ZXY},
        {"YZX", OxRotationOrder::XZY}, {"ZXY", OxRotationOrder::YXZ}, {"ZYX", OxRotationOrder::XYZ}};
    // A file listing Z, X, Y gives "ZXY" and so YXZ. Fewer than three rotation channels or a
    // repeated axis are not in the table and fall back to YXZ.
    record.rotationOrder = orders.value(axes, OxRotationOrder::YXZ);
    return record.rotationOrder;
}

void CBvhMotion::applyJointRotation(CBvhHeader& record, const OxVec3& radians)
{
    OxNode* node = record.node;
    OxQuat q;
    q.setValue(rotationOrderFromChannels(record), radians);
    // Only the figure's root bone is unwrapped, from its previous keys.
    const bool unwrap = oxScene->getTime() != 0 && !qobject_cast<OxBone*>(node->getNodeParent());
    float previous[3] = {0, 0, 0};
    if (unwrap)
        for (int axis = 0; axis < 3; ++axis)
            previous[axis] = previousKeyValue(rotationControl(node, axis));
    // The file turns the joint about axes of its parent's rest frame.
    const OxQuat parentRest = record.restLocalRot.inverse() * record.restWorldRot;
    // The turn is carried into the parent's rest frame and applied on top of the local rest
    // rotation. A zero turn thus gives exactly the rest pose set by alignRestPose.
    keyLocalRotation(node, record.restLocalRot * (parentRest * q * parentRest.inverse()));
    // Comes before the unwrapping because it may key these channels anew.
    correctTwist(record);
    if (!unwrap)
        return;
    const OxTime time = oxScene->getTime();
    for (int axis = 0; axis < 3; ++axis) {
        OxFloatProperty* property = rotationControl(node, axis);
        // A clamped channel cannot hold an angle moved by whole turns beyond its limits.
        if (property->isClamped())
            continue;
        const double current = property->getRawValue();
        const double p = previous[axis];
        const double step = p > current ? 360.0 : p < current ? -360.0 : 0.0;
        double value = current;
        // Adds whole turns while they bring the value closer to the previous key: after 170, a
        // value of -175 becomes 185, as 15 degrees apart beats 345. The strict comparison ends the
        // loop on a tie.
        while (step != 0.0 && std::fabs(value + step - p) < std::fabs(value - p))
            value += step;
        if (value != current)
            property->setValue(time, float(value));
    }
}

OxFloatProperty* CBvhMotion::findTwistControl(CBvhHeader& record) const
{
    // A bone without a twist channel is remembered as well, so the patterns are tried once per
    // record; mapping the record to another bone afterwards would leave the old control here.
    if (record.twistControlKnown)
        return record.twistControl;
    record.twistControlKnown = true;
    static const QStringList yAxis = {"[hH]ead",      "[nN]eck",      "[nN]eck*1",   "[lL]*[sS]hin",
                                      "[lL]*[kK]nee", "[rR]*[sS]hin", "[rR]*[kK]nee"};
    static const QStringList xAxis = {"[lL]*[hH]and", "[lL]*[wW]rist", "[lL]*[fF]ore[aA]rm", "[lL]*[eE]lbow",
                                      "[rR]*[hH]and", "[rR]*[wW]rist", "[rR]*[fF]ore[aA]rm", "[rR]*[eE]lbow"};
    static const QStringList zAxis = {"[lL]*[fF]oot", "[lL]*[aA]nkle", "[rR]*[fF]oot", "[rR]*[aA]nkle"};
    const QString name = record.node->objectName();
    // The axis that counts as twist depends on the body part: Y for head, neck and shin, X for
    // forearm and hand, Z for foot. The object name is matched, not the label.
    if (CBvhMapping::matchesAny(yAxis, name))
        record.twistControl = record.node->getYRotControl();
    else if (CBvhMapping::matchesAny(xAxis, name))
        record.twistControl = record.node->getXRotControl();
    else if (CBvhMapping::matchesAny(zAxis, name))
        record.twistControl = record.node->getZRotControl();
    return record.twistControl;
}

void CBvhMotion::correctTwist(CBvhHeader& record)
{
    OxFloatProperty* twist = findTwistControl(record);
    if (!twist)
        return;
    const float value = twist->getValue();
    // Twist of up to 30 degrees either way is left as it is, and such a bone neither opens nor
    // closes a pair.
    if (value <= 30.0f && value >= -30.0f)
        return;
    OxNode* bone = record.node;
    const QString name = bone->objectName();
    if (m_pendingTwist && CBvhMapping::matchesAny(m_pendingTwist->pair.endList, name)) {
        // The end bone gives back the base bone's share of a twist both carry.
        const float other = m_pendingTwist->property->getValue();
        // With 50 degrees on the forearm and -40 on the hand, 40 are shared: the forearm keeps 10
        // and the hand is set to 0.
        const float shared = std::min(std::fabs(value), std::fabs(other));
        // Read before either channel changes. Turning the base bone moves the end bone with it, so
        // setting this rotation again below lets the end bone face as before.
        const OxQuat world = bone->getWSRot();
        const OxTime time = oxScene->getTime();
        twist->setValue(time, towardZero(value, shared));
        m_pendingTwist->property->setValue(time, towardZero(other, shared));
        bone->setWSRot(world);
        m_pendingTwist.reset();
        return;
    }
    // Remembers a strongly twisted base bone until its end bone comes by; a new base bone replaces
    // one still waiting.
    for (const TwistPair& pair : m_twistPairs) {
        if (CBvhMapping::matchesAny(pair.baseList, name)) {
            m_pendingTwist = std::make_unique<PendingTwist>(PendingTwist{pair, twist, bone});
            return;
        }
    }
}

void CBvhMotion::discardPendingTwist()
{
    // A base twist whose end bone never exceeded the limit would otherwise still be waiting and
    // could be paired with a value from another frame.
    m_pendingTwist.reset();
}

void CBvhMotion::restoreRotationLimits()
{
    // With equal settings applyChannelLimit changed nothing that needs to be put back.
    if (options.limitRotation == savedClamp)
        return;
    QList<OxNode*> done;
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        // Several records share one bone, the joint's and its channels', so bones already handled
        // are skipped.
        if (!record->node || done.contains(record->node))
            continue;
        done << record->node;
        for (int axis = 0; axis < 3; ++axis)
            rotationControl(record->node, axis)->setIsClamped(savedClamp);
    }
}
