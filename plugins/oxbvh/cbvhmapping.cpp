/*
 * Decides which bone of the figure each joint record drives. The bone records must be collected
 * first, because the name searches run over them. mapJointName makes a first choice from a joint's
 * name alone; completeMapping then lets body parts overrule it, fills gaps from the hierarchy,
 * copies each joint's result to its channel records and gives the root the first bone. Where two
 * joints claim one bone by name or part, the later claim takes it from the earlier one.
 */
#include "cbvhmapping.h"

#include "cbvhbodypart.h"
#include "cbvhoperation.h"

#include "oxbone.h"
#include "oxskeleton.h"

#include <QHash>
#include <QRegExp>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Gives 30 wildcards, five fingers by three joints by two sides, such as "[lL]*[iI]ndex*2" for the
// second joint of the left index finger.
QStringList fingerPatterns()
{
    QStringList patterns;
    for (const char* finger : {"[pP]inky", "[rR]ing", "[mM]id", "[iI]ndex", "[tT]humb"})
        for (int joint = 1; joint <= 3; ++joint)
            for (const char* side : {"[lL]*", "[rR]*"})
                patterns << QStringLiteral("%1%2*%3").arg(QLatin1String(side), QLatin1String(finger)).arg(joint);
    return patterns;
}

// The first pattern of a pair is tried on the file's joint, the second on the figure's bones: a
// joint "lKnee" looks for a bone such as "lShin".
const QList<std::pair<QString, QString>>& aliasPairs()
{
    static const QList<std::pair<QString, QString>> pairs = {
        {"[lL]*[kK]nee", "[lL]*[sS]hin"},        {"[rR]*[kK]nee", "[rR]*[sS]hin"},       {"[lL]*[aA]nkle", "[lL]*[fF]oot"},
        {"[rR]*[aA]nkle", "[rR]*[fF]oot"},       {"[lL]*[wW]rist", "[lL]*[hH]and"},      {"[rR]*[wW]rist", "[rR]*[hH]and"},
        {"[lL]*[eE]lbow", "[lL]*[fF]ore[aA]rm"}, {"[rR]*[eE]lbow", "[rR]*[fF]ore[aA]rm"}};
    return pairs;
}

} // namespace

const QStringList& CBvhMapping::jointPatterns()
{
    // The whole words name the bones of the same name.
    static const QStringList patterns =
        QStringList{"\\bhip\\b",       "[lL]*[bB]uttock", "[rR]*[bB]uttock",    "[lL]*[tT]high",      "[rR]*[tT]high",
                    "[lL]*[sS]hin",    "[rR]*[sS]hin",    "[lL]*[fF]oot",       "[rR]*[fF]oot",       "[lL]*[tT]oe",
                    "[rR]*[tT]oe",     "\\babdomen\\b",   "\\bchest\\b",        "[lL]*[cC]ollar",     "[rR]*[cC]ollar",
                    "[lL]*[sS]h*ld*r", "[rR]*[sS]h*ld*r", "[lL]*[fF]ore[aA]rm", "[rR]*[fF]ore[aA]rm", "[lL]*[hH]and",
                    "[rR]*[hH]and"} +
        fingerPatterns() + QStringList{"\\bneck\\b", "[nN]eck*1", "\\bhead\\b", "[lL]*[eE]ye",  "[rR]*[eE]ye",
                                       "\\btail\\b", "[tT]ail*1", "\\bhorn\\b", "[lL]*[hH]orn", "[rR]*[hH]orn"};
    return patterns;
}

// Knee, elbow and wrist stand beside shin, forearm and hand so that figures using either set of
// names are covered. Feet and toes are absent, in step with the exclusion in
// CBvhMotion::isAligned.
const QStringList& CBvhMapping::alignmentPatterns()
{
    static const QStringList patterns =
        QStringList{"[lL]*[tT]high",      "[rR]*[tT]high",      "[lL]*[sS]hin",   "[rR]*[sS]hin",    "[lL]*[kK]nee",
                    "[rR]*[kK]nee",       "[lL]*[cC]ollar",     "[rR]*[cC]ollar", "[lL]*[sS]h*ld*r", "[rR]*[sS]h*ld*r",
                    "[lL]*[fF]ore[aA]rm", "[rR]*[fF]ore[aA]rm", "[lL]*[eE]lbow",  "[rR]*[eE]lbow",   "[lL]*[hH]and",
                    "[rR]*[hH]and",       "[lL]*[wW]rist",      "[rR]*[wW]rist"} +
        fingerPatterns();
    return patterns;
}

bool CBvhMapping::matches(const QString& pattern, const QString& text)
{
    // Patterns repeat for every joint and bone: each is compiled once.
    static QHash<QString, QRegExp> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end()) {
        // The prefix alone picks the syntax: "\bneck\b" is a regular expression, while in the
        // wildcard "[nN]eck*1" the star stands for any run of characters, so both "neck1" and
        // "Neck_1" are found.
        const bool word = pattern.startsWith(QLatin1String("\\b"));
        found = compiled.insert(pattern, QRegExp(pattern, Qt::CaseInsensitive, word ? QRegExp::RegExp2 : QRegExp::Wildcard));
    }
    return found->indexIn(text) >= 0;
}

bool CBvhMapping::matchesAny(const QStringList& patterns, const QString& text)
{
    for (const QString& pattern : patterns)
        if (matches(pattern, text))
            return true;
    return false;
}

void CBvhMapping::collectSkeletonBones(BoneNames names)
{
    // Destroys the earlier bone records, so pointers to them must not be kept across this call.
    m_operation.bones.clear();
    OxSkeleton* skeleton = m_operation.skeleton;
    if (!skeleton || skeleton->getNumNodeChildren() == 0)
        return;
    std::vector<std::pair<OxNode*, int>> pending{{skeleton->getNodeChild(0), 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // A node that is not a bone is left out together with everything below it.
        if (!qobject_cast<OxBone*>(node))
            continue;
        auto bone = std::make_unique<CSkelHeader>();
        bone->name = bone->tname = names == BoneNames::Labels ? node->getLabel() : node->objectName();
        bone->depth = depth;
        bone->node = node;
        m_operation.bones.push_back(std::move(bone));
        // The stack gives back its last entry first, so children go on in reverse to come off in
        // the figure's order.
        for (int child = node->getNumNodeChildren() - 1; child >= 0; --child)
            pending.emplace_back(node->getNodeChild(child), depth + 1);
    }
}

// The first match in bone order wins, so a loose pattern settles on the bone met earliest in the
// walk.
CSkelHeader* CBvhMapping::findSkeletonBone(const QString& pattern) const
{
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        if (matches(pattern, bone->name))
            return bone.get();
    return nullptr;
}

CBvhHeader* CBvhMapping::findRecordByNode(const OxNode* node) const
{
    // The null test matters because unmapped records hold a null node and would otherwise match.
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        if (node && record->node == node)
            return record.get();
    return nullptr;
}

void CBvhMapping::releaseBone(const OxNode* node)
{
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (record->node != node)
            continue;
        record->node = nullptr;
        record->tname.clear();
        record->boneItem = nullptr;
    }
}

void CBvhMapping::assign(CBvhHeader& record, const CSkelHeader& bone)
{
    // Released first: the record may hold this very bone, and releasing afterwards would wipe the
    // new mapping.
    releaseBone(bone.node);
    record.tname = bone.tname;
    record.node = bone.node;
}

// Releases nothing, unlike assign, so the caller has to make sure that no other joint holds the
// node.
void CBvhMapping::mapToNode(CBvhHeader& record, OxNode* node)
{
    record.node = node;
    record.tname = node->getLabel();
}

void CBvhMapping::mapJointName(CBvhHeader& current)
{
    if (CBvhReader::isIgnoredJoint(current.sname))
        return;
    const QString base = CBvhBodyPart::baseName(current.sname);
    // An empty pattern would find any bone.
    if (base.isEmpty())
        return;
    // The joint's own name serves as a wildcard pattern here; when it finds a bone, the tables are
    // not consulted.
    if (CSkelHeader* bone = findSkeletonBone(base)) {
        assign(current, *bone);
        return;
    }
    // Neither this loop nor the next stops at a match, so the last pattern that finds a bone
    // decides.
    for (const QString& pattern : jointPatterns())
        if (matches(pattern, base))
            if (CSkelHeader* bone = findSkeletonBone(pattern))
                assign(current, *bone);
    for (const auto& [filePattern, bonePattern] : aliasPairs())
        if (matches(filePattern, base))
            if (CSkelHeader* bone = findSkeletonBone(bonePattern))
                assign(current, *bone);
}

// The node must not be null, or the first unmapped joint would be returned; completeMapping tests
// it with a cast to OxBone beforehand.
CBvhHeader* CBvhMapping::jointHolding(const OxNode* node) const
{
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        if (record->channelFlags == CBvhHeader::Names && record->node == node)
            return record.get();
    return nullptr;
}

void CBvhMapping::unmap(CBvhHeader& record)
{
    record.node = nullptr;
    record.tname.clear();
}

void CBvhMapping::shareChain(const std::vector<CBvhHeader*>& joints, const std::vector<const CSkelHeader*>& bones)
{
    // Joints whose names already put each on a bone of its own in the chain keep them.
    QSet<const OxNode*> named;
    for (const CSkelHeader* bone : bones)
        for (const CBvhHeader* joint : joints)
            if (joint->node == bone->node)
                named.insert(bone->node);
    // An empty joint list passes this test too, so there is at least one joint from here on.
    const bool allNamed =
        int(named.size()) == int(joints.size()) &&
        std::all_of(joints.begin(), joints.end(), [&](const CBvhHeader* joint) { return named.contains(joint->node); });
    if (allNamed)
        return;
    // The chains' ends meet; in between each joint or bone takes its nearest partner.
    const size_t n = joints.size();
    const size_t m = bones.size();
    // Scales an index so that the first meets the first and the last meets the last: three joints
    // on four bones give 0, 2 and 3, as 1 * 3 / 2 = 1.5 rounds to 2. A single entry goes to the
    // far end.
    const auto spread = [](size_t index, size_t from, size_t to) {
        return from < 2 ? to - 1 : size_t(std::lround(double(index) * double(to - 1) / double(from - 1)));
    };
    std::vector<const CSkelHeader*> boneOf(n, nullptr);
    // The shorter side is spread over the longer one, so no target is hit twice. Four joints on
    // two bones put joints 0 and 3 on them and leave 1 and 2 without; with no bones at all, every
    // joint is unmapped.
    if (n <= m)
        for (size_t joint = 0; joint < n; ++joint)
            boneOf[joint] = bones[spread(joint, n, m)];
    else
        for (size_t bone = 0; bone < m; ++bone)
            boneOf[spread(bone, m, n)] = bones[bone];
    for (size_t joint = 0; joint < n; ++joint) {
        if (boneOf[joint])
            assign(*joints[joint], *boneOf[joint]);
        else
            unmap(*joints[joint]);
    }
}

CBvhBodyPart CBvhMapping::bonePart(const OxNode* node)
{
    const auto partOf = [](const OxNode* bone, const QVector<CBvhBodyPart::Part>& below) {
        const CBvhBodyPart byLabel = CBvhBodyPart::of(bone->getLabel(), below);
        return byLabel.part != CBvhBodyPart::Unknown ? byLabel : CBvhBodyPart::of(bone->objectName(), below);
    };
    // The child bones' parts are found first, without looking further down, and passed as context
    // for the node's own part. In both cases the object name is asked only when the label tells
    // nothing.
    QVector<CBvhBodyPart::Part> below;
    for (int child = 0; child < node->getNumNodeChildren(); ++child)
        if (const OxNode* bone = qobject_cast<const OxBone*>(node->getNodeChild(child)))
            below << partOf(bone, {}).part;
    return partOf(node, below);
}

QHash<const CBvhHeader*, CBvhBodyPart> CBvhMapping::mapByBodyPart()
{
    // The figure's bones by part; its trunk and neck bones top down.
    QHash<int, const CSkelHeader*> limbs;
    std::vector<const CSkelHeader*> trunkBones;
    std::vector<const CSkelHeader*> neckBones;
    // Packs side and part into one number; part values must stay below 64, or keys of different
    // sides could meet.
    const auto key = [](const CBvhBodyPart& part) { return int(part.side) * 64 + int(part.part); };
    // Parents come before children here, so the chains are gathered top down, and for a repeated
    // limb key the bone met first is kept.
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
        const CBvhBodyPart part = bonePart(bone->node);
        if (part.part == CBvhBodyPart::Trunk)
            trunkBones.push_back(bone.get());
        else if (part.part == CBvhBodyPart::Neck)
            neckBones.push_back(bone.get());
        else if (part.part != CBvhBodyPart::Unknown && !limbs.contains(key(part)))
            limbs.insert(key(part), bone.get());
    }
    // Gathered in a pass of its own because the parts of a joint's children are an input to its
    // own part.
    QHash<const CBvhHeader*, QVector<CBvhBodyPart::Part>> childParts;
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records)
        if (record->channelFlags == CBvhHeader::Names && record->parent)
            childParts[record->parent] << CBvhBodyPart::of(record->sname).part;
    QHash<const CBvhHeader*, CBvhBodyPart> parts;
    std::vector<CBvhHeader*> trunkJoints;
    std::vector<CBvhHeader*> neckJoints;
    // When two joints name the same limb, both reach assign and the later one ends up with the
    // bone.
    for (const std::unique_ptr<CBvhHeader>& held : m_operation.records) {
        CBvhHeader* record = held.get();
        if (record->channelFlags != CBvhHeader::Names || CBvhReader::isIgnoredJoint(record->sname))
            continue;
        const CBvhBodyPart part = CBvhBodyPart::of(record->sname, childParts.value(record));
        parts.insert(record, part);
        if (part.part == CBvhBodyPart::Trunk) {
            trunkJoints.push_back(record);
        } else if (part.part == CBvhBodyPart::Neck) {
            neckJoints.push_back(record);
        } else if (part.isLimb() || part.part == CBvhBodyPart::Head) {
            // A part the figure lacks drives nothing, whatever bone its name resembles.
            if (const CSkelHeader* bone = limbs.value(key(part)))
                assign(*record, *bone);
            else
                unmap(*record);
        }
    }
    // Both chains must be complete before they are shared out, since the spacing depends on their
    // lengths.
    shareChain(trunkJoints, trunkBones);
    shareChain(neckJoints, neckBones);
    return parts;
}

void CBvhMapping::completeMapping()
{
    CBvhReader::Records& records = m_operation.records;
    OxNode* firstBone =
        m_operation.skeleton && m_operation.skeleton->getNumNodeChildren() > 0 ? m_operation.skeleton->getNodeChild(0) : nullptr;
    const QHash<const CBvhHeader*, CBvhBodyPart> parts = mapByBodyPart();
    // Where names fail, the hierarchy: parents through the figure's, and lone
    // children, each onto a bone no joint holds yet. The first bone is kept
    // for the root joint, which takes it below: a joint between the root and
    // the legs (a hip joint of its own) would else drive it too.
    for (const std::unique_ptr<CBvhHeader>& held : records) {
        CBvhHeader* record = held.get();
        if (record->channelFlags != CBvhHeader::Names || CBvhReader::isIgnoredJoint(record->sname))
            continue;
        if (record->node) {
            // Climbs from a mapped joint. An ancestor given a bone here is the next step's
            // starting point, so one well-named joint can map several above it. Ancestors whose
            // names told a body part are left alone, even if they have no bone.
            for (CBvhHeader* below = record; below->parent; below = below->parent) {
                CBvhHeader* ancestor = below->parent;
                if (CBvhReader::isIgnoredJoint(ancestor->sname))
                    break;
                OxNode* figureParent = below->node ? below->node->getNodeParent() : nullptr;
                const bool keptForTheRoot = figureParent == firstBone && ancestor->depth != 1;
                const bool namesFailed = !ancestor->node && parts.value(ancestor).part == CBvhBodyPart::Unknown;
                if (namesFailed && qobject_cast<OxBone*>(figureParent) && !keptForTheRoot && !jointHolding(figureParent))
                    mapToNode(*ancestor, figureParent);
            }
        } else if (record->parent && record->parent->node && record->parent->node->getNumNodeChildren() == 1) {
            // A parent mapped by this step is seen by a child later in the list, so a whole
            // unbranched chain can fill up in one pass.
            OxNode* child = record->parent->node->getNodeChild(0);
            if (qobject_cast<OxBone*>(child) && !jointHolding(child))
                mapToNode(*record, child);
        }
    }
    // Each run of one joint's records takes the joint's mapping.
    CBvhReader::forEachRunMember(records, [](CBvhHeader& record, const CBvhHeader& joint) {
        record.node = joint.node;
        record.tname = joint.tname;
        record.parent = joint.parent;
    });
    // The root joint always drives the figure's first bone, and no other joint does.
    std::vector<CBvhHeader*> root;
    for (const std::unique_ptr<CBvhHeader>& record : records) {
        if (CBvhReader::isIgnoredJoint(record->sname))
            break;
        if (record->depth == 1 && firstBone)
            root.push_back(record.get());
    }
    // Done once, before the loop: releaseBone clears every record on the bone, so calling it
    // inside would undo the root records mapped a moment before.
    if (!root.empty())
        releaseBone(firstBone);
    for (CBvhHeader* record : root) {
        mapToNode(*record, firstBone);
        record->parent = nullptr;
    }
}

// Both results stay as the caller set them when no right upper arm is mapped; when several records
// qualify, the last one decides. The joints' start points and bones must be known by now.
void CBvhMapping::detectArmOrientation(bool& armsAlongX, float& hipTurn) const
{
    for (const std::unique_ptr<CBvhHeader>& record : m_operation.records) {
        if (!record->node || record->channelFlags != CBvhHeader::Names)
            continue;
        // A right upper arm of any naming ("rShldr", "Right Arm").
        const CBvhBodyPart part = bonePart(record->node);
        const bool rightArm = part.part == CBvhBodyPart::UpperArm && part.side == CBvhBodyPart::Right;
        if (!rightArm && !matches(QStringLiteral("[rR]*[sS]h*ld*r"), record->tname))
            continue;
        const OxVec3& start = record->startPt;
        // A start of (-15, 140, 2) lies along X and needs no turn; (1, 140, 16) gives a quarter
        // turn of -1.5707961 and (1, 140, -16) the opposite one.
        armsAlongX = std::fabs(start.z) < std::fabs(start.x);
        hipTurn = armsAlongX ? 0.0f : (start.z > 0 ? -1.5707961f : 1.5707961f);
    }
}
