/*
 * Turns the bones of a merged figure into skin weights and hands them to a skin. Build gathers
 * (vertex, joint, weight) entries through addBone and addJointWeight; buildLists then groups them
 * by vertex, averages a joint's repeated contributions, caps each vertex's sum at 1 and fills the
 * flat lists. Append puts another accumulator's lists behind these and shifts its indices to
 * match. The two write methods share writeJoints and differ in the bind matrix they supply. Joint
 * indices in the pairs refer to positions in the joint list, so that list only grows.
 */
#include "tweightaccumulator.h"

#include "ciobendweight.h"

#include <algorithm>

namespace {

constexpr int kBendJoint = 1;

FMVector3T<float> weightRigOrigin(ICioPoserRig* rig)
{
    // The zeros stay when there is no rig, so a node without one counts as standing at the origin.
    FMVector3T<float> origin{0, 0, 0};
    if (rig)
        rig->GetOrigin(&origin.x, &origin.y, &origin.z);
    return origin;
}

} // namespace

TWeightAccumulator::TWeightAccumulator() = default;

TWeightAccumulator::~TWeightAccumulator() = default;

bool TWeightAccumulator::Build(ICioFigureAccumulator* figure, ICioGeometryAccumulator* geometry)
{
    if (!figure || !geometry)
        return false;
    // Without a map the count is 0, and mergedVertex then passes indices through unmapped.
    const int* positionMap = figure->GetPositionMap();
    Gathering gathering{
        figure, geometry, std::max(0, geometry->GetPositionCount()), positionMap, positionMap ? figure->GetPositionMapCount() : 0,
        {}};
    ICioNode* root = figure->GetNode();
    if (!root)
        return false;
    // The root goes in before any bone, so it is joint 0 of a fresh accumulator even if no vertex
    // is weighted to it.
    AddJoint(root);
    // Most vertices take two weights, their parent joint's and their own.
    std::size_t boneVertices = 0;
    for (int i = 0; i < figure->GetBoneCount(); ++i)
        if (ICioBoneAccumulator* bone = figure->GetBone(i))
            boneVertices += std::size_t(std::max(0, bone->GetVertexIndexCount()));
    gathering.entries.reserve(2 * boneVertices);
    for (int i = 0; i < figure->GetBoneCount(); ++i) {
        ICioBoneAccumulator* bone = figure->GetBone(i);
        if (!bone)
            return false;
        addBone(gathering, bone);
    }
    buildLists(gathering);
    return true;
}

void TWeightAccumulator::addBone(Gathering& gathering, ICioBoneAccumulator* bone)
{
    ICioNode* node = bone->GetNode();
    ICioPoserRig* rig = node ? node->GetPoserRig() : nullptr;
    // A bone without a rig adds no weights; a vertex that no other bone covers ends with an
    // influence count of 0.
    if (!rig)
        return;
    // A bone that does not bend takes its vertices whole, with no share for its parent.
    if (!rig->GetApplyBend()) {
        addJointWeight(gathering, node, bone, nullptr);
        return;
    }
    ICioNode* parent = node->GetParent();
    // The parent's full weight must come first, because normalize takes any excess off in list
    // order. With parent 1 and node 0.25 the sum is 1.25, so the parent drops to 0.75 and the node
    // keeps 0.25. When the parent is no joint, the node itself takes this entry.
    addJointWeight(gathering, parent && parent->IsJoint() ? parent : node, bone, nullptr);
    // With no joints the node's 1 follows the parent's 1; normalize then removes the parent's
    // share completely and leaves the vertex to the node.
    if (rig->GetJointCount() < 1) {
        addJointWeight(gathering, node, bone, nullptr);
        return;
    }
    bool drivenByNode = false;
    std::vector<ICioPoserJoint*> otherDrivers;
    for (int j = 0; j < rig->GetJointCount(); ++j) {
        ICioPoserJoint* joint = rig->GetJoint(j);
        if (!joint || joint->GetType() != kBendJoint)
            continue;
        if (joint->GetDriver() == node) {
            addJointWeight(gathering, node, bone, joint);
            drivenByNode = true;
        } else {
            // Held back until the node's own weight is entered, so that the excess comes off the
            // parent and the node before it reaches these drivers.
            otherDrivers.push_back(joint);
        }
    }
    if (!drivenByNode)
        addJointWeight(gathering, node, bone, nullptr);
    for (ICioPoserJoint* joint : otherDrivers)
        if (ICioNode* driver = joint->GetDriver())
            addJointWeight(gathering, driver, bone, joint);
}

int TWeightAccumulator::mergedVertex(const Gathering& gathering, int vertex)
{
    // An index beyond the map is kept as it is and meets only the range check below.
    if (vertex >= 0 && vertex < gathering.positionMapCount)
        vertex = gathering.positionMap[vertex];
    // Removed vertices, and indices the merged geometry has no position for.
    return vertex >= 0 && vertex < gathering.vertexCount ? vertex : -1;
}

void TWeightAccumulator::addJointWeight(Gathering& gathering, ICioNode* joint, ICioBoneAccumulator* bone, ICioPoserJoint* bend)
{
    if (!joint)
        return;
    // The joint is listed before the checks that follow, so it reaches the skin even if it gives
    // no weight here.
    const int jointIndex = AddJoint(joint);
    const int* vertices = bone->GetVertexIndices();
    int visited = vertices ? bone->GetVertexIndexCount() : 0;
    if (!bend) {
        for (int i = 0; i < visited; ++i)
            if (const int vertex = mergedVertex(gathering, vertices[i]); vertex >= 0)
                gathering.entries.emplace_back(vertex, jointIndex, 1.0f);
        return;
    }
    // This is the rig of the joint being weighted, which for another driver is not the bone's own.
    ICioPoserRig* rig = joint->GetPoserRig();
    if (!rig)
        return;
    const float* weldPositions = bone->GetVertexPositions();
    const int weldCount = weldPositions ? bone->GetVertexPositionCount() : 0;
    // Weld positions stand for the vertices one by one; never read past either list.
    if (weldCount > 0)
        visited = std::min(visited, weldCount);
    const float* positions = gathering.geometry->GetPositions();
    const CioBendWeight bendWeight(rig, bend);
    for (int i = 0; i < visited; ++i) {
        const int vertex = mergedVertex(gathering, vertices[i]);
        if (vertex < 0)
            continue;
        // Weld positions follow the bone's own vertex order and so use i; geometry positions use
        // the merged index. Both hold three floats per point.
        const float* p = weldCount > 0 ? weldPositions + 3 * i : (positions ? positions + 3 * vertex : nullptr);
        if (!p)
            continue;
        const double weight = bendWeight.Weight({p[0], p[1], p[2]});
        // A zero is left out because it would count as a contribution: 0.5 from one bone and 0
        // from another would average to 0.25 instead of staying 0.5.
        if (weight != 0.0)
            gathering.entries.emplace_back(vertex, jointIndex, float(weight));
    }
}

void TWeightAccumulator::addWeight(VertexWeightList& list, int joint, float weight)
{
    // A joint keeps the place of its first contribution, which is the order normalize relies on;
    // the count kept here is its divisor.
    for (VertexWeight& entry : list) {
        if (entry.joint == joint) {
            entry.weight += weight;
            ++entry.contributions;
            return;
        }
    }
    list.emplace_back(joint, 1, weight);
}

void TWeightAccumulator::normalize(VertexWeightList& list)
{
    float sum = 0.0f;
    for (VertexWeight& entry : list) {
        // A division by 1 changes nothing: most entries have one contribution.
        if (entry.contributions != 1)
            entry.weight /= float(entry.contributions);
        sum += entry.weight;
    }
    // The excess over 1 comes off the entries in list order.
    float excess = sum - 1.0f;
    // For 0.25, 0.5 and 0.75 the excess is 0.5: the first falls to 0, the second to 0.25, the
    // third stays. A sum below 1 is not raised.
    for (VertexWeight& entry : list) {
        if (excess <= 0.0f)
            break;
        if (entry.weight <= excess) {
            excess -= entry.weight;
            entry.weight = 0.0f;
        } else {
            entry.weight -= excess;
            break;
        }
    }
}

std::vector<TWeightAccumulator::WeightEntry> TWeightAccumulator::byVertex(const Gathering& gathering)
{
    // A counting sort: linear, and stable, so each vertex keeps its order.
    std::vector<int> start(std::size_t(gathering.vertexCount) + 1, 0);
    // Counting one slot higher makes the running sum yield each vertex's first position. Counts of
    // 2, 0 and 1 give starts 0, 2, 2 and a final 3, so vertex 2's entry goes to slot 2. Entries
    // must hold vertices in range, which mergedVertex ensures.
    for (const WeightEntry& entry : gathering.entries)
        ++start[std::size_t(entry.vertex) + 1];
    for (std::size_t v = 1; v < start.size(); ++v)
        start[v] += start[v - 1];
    std::vector<WeightEntry> sorted(gathering.entries.size());
    for (const WeightEntry& entry : gathering.entries)
        sorted[std::size_t(start[std::size_t(entry.vertex)]++)] = entry;
    return sorted;
}

void TWeightAccumulator::buildLists(const Gathering& gathering)
{
    m_weights.Clear();
    m_influenceCounts.Clear();
    m_influences.Clear();
    const std::vector<WeightEntry> sorted = byVertex(gathering);
    // Every entry gives at most one influence: reserved at once, the lists are not copied over and over.
    m_influenceCounts.Reserve(gathering.vertexCount);
    m_influences.Reserve(int(2 * sorted.size()));
    m_weights.Reserve(int(sorted.size()) + 1);
    // Weight 0 is the shared 1.0 that whole influences point to below, so it must be added first.
    m_weights.Add(1.0f);
    VertexWeightList list;
    std::size_t next = 0;
    for (int vertex = 0; vertex < gathering.vertexCount; ++vertex) {
        list.clear();
        // One forward pass is enough, since the entries are sorted by vertex.
        for (; next < sorted.size() && sorted[next].vertex == vertex; ++next)
            addWeight(list, sorted[next].joint, sorted[next].weight);
        normalize(list);
        int influences = 0;
        for (const VertexWeight& entry : list) {
            // Drops joints whose share normalize took away entirely.
            if (entry.weight == 0.0f)
                continue;
            m_influences.Add(entry.joint);
            if (entry.weight == 1.0f) {
                m_influences.Add(0);
            } else {
                m_influences.Add(m_weights.GetCount());
                m_weights.Add(entry.weight);
            }
            ++influences;
        }
        // Added even when it is 0, so that the counts stay aligned with the merged positions.
        m_influenceCounts.Add(influences);
    }
}

int TWeightAccumulator::AddJoint(ICioNode* node)
{
    if (!node)
        return -1;
    for (int i = 0; i < m_joints.GetCount(); ++i)
        if (m_joints[i].Get() == node)
            return i;
    m_joints.Add(node);
    return m_joints.GetCount() - 1;
}

bool TWeightAccumulator::Append(ICioWeightAccumulator* other)
{
    if (!other)
        return false;
    std::vector<int> jointMap;
    // Joints already listed here return their present index, so appending an accumulator to itself
    // adds none and the loop ends.
    for (int i = 0; i < other->GetJointCount(); ++i)
        jointMap.push_back(AddJoint(other->GetJoint(i)));
    // Copied first: the other may be this accumulator.
    const std::vector<int> counts(other->GetInfluenceCounts(), other->GetInfluenceCounts() + other->GetVertexCount());
    const std::vector<int> pairs(other->GetPairs(), other->GetPairs() + 2 * other->GetPairCount());
    const std::vector<float> weights(other->GetWeights(), other->GetWeights() + other->GetWeightCount());
    // Taken before the new weights go in: with 5 weights here, the other's weight 0 becomes 5.
    const int weightOffset = m_weights.GetCount();
    m_influenceCounts.AddRange(counts.data(), int(counts.size()));
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int joint = pairs[i];
        m_influences.Add(joint >= 0 && std::size_t(joint) < jointMap.size() ? jointMap[joint] : joint);
        m_influences.Add(pairs[i + 1] + weightOffset);
    }
    m_weights.AddRange(weights.data(), int(weights.size()));
    return true;
}

bool TWeightAccumulator::WriteToSkin(ICioSkin* skin, ICioPoserRig* rig)
{
    // The bind matrix shifts by the root's origin minus the joint's: a root at height 1 and a
    // joint at height 3 give a shift of -2.
    const FMVector3T<float> rootCenter = weightRigOrigin(rig);
    return writeJoints(skin, [&rootCenter](ICioNode* joint) {
        return FMMatrix44::TranslationMatrix(rootCenter - weightRigOrigin(joint->GetPoserRig()));
    });
}

bool TWeightAccumulator::WriteToSkinAtPose(ICioSkin* skin, ICioPoserRig* rig)
{
    const FMMatrix44 root = FMMatrix44::TranslationMatrix(weightRigOrigin(rig));
    return writeJoints(skin, [&root](ICioNode* joint) {
        float world[16];
        // A joint whose world matrix cannot be read gets the root's shift alone.
        if (joint->GetWorldMatrix(world) != CIO_OK)
            return root;
        return FMMatrix44::FromColumnMajor(world).Inverted() * root;
    });
}

bool TWeightAccumulator::writeJoints(ICioSkin* skin, const std::function<FMMatrix44(ICioNode*)>& bind)
{
    if (!skin)
        return false;
    // Joints go to the skin in list order, because the pairs written below refer to them by that
    // position.
    for (int i = 0; i < m_joints.GetCount(); ++i) {
        ICioNode* joint = m_joints[i].Get();
        const FMMatrix44 matrix = bind(joint);
        // Readers find a joint by its node's sid, which the document keeps to
        // plain characters; the name may hold others, or blanks that would split it.
        const char* sid = joint->GetSubId();
        skin->AddJoint(sid && *sid ? sid : joint->GetName(), matrix.Values());
    }
    if (m_influenceCounts.GetCount() > 0)
        skin->SetWeights(m_influenceCounts.GetCount(), m_influenceCounts.GetData(), m_influences.GetCount(),
                         m_influences.GetData(), m_weights.GetCount(), m_weights.GetData());
    return true;
}

int TWeightAccumulator::GetVertexCount()
{
    return m_influenceCounts.GetCount();
}

const int* TWeightAccumulator::GetInfluenceCounts()
{
    // Points into the accumulator's own list, so fetch it again after Build or Append.
    return m_influenceCounts.GetData();
}

int TWeightAccumulator::GetPairCount()
{
    return m_influences.GetCount() / 2;
}

const int* TWeightAccumulator::GetPairs()
{
    return m_influences.GetData();
}

int TWeightAccumulator::GetWeightCount()
{
    return m_weights.GetCount();
}

const float* TWeightAccumulator::GetWeights()
{
    return m_weights.GetData();
}

int TWeightAccumulator::GetJointCount()
{
    return m_joints.GetCount();
}

ICioNode* TWeightAccumulator::GetJoint(int index)
{
    // The index must lie between 0 and GetJointCount() - 1.
    return m_joints[index].Get();
}
