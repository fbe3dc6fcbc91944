/*
 * Gathers a skin's sources, indices and counts through child handlers, then builds the skin
 * controller from them. The joints and vertex_weights handlers write straight into members of
 * FASSkin, as source ids and indices, so nothing is resolved until EndElement. That method checks
 * that the pieces fit, calls BuildInfluences, adds the joints and registers the skin with the
 * import document; PostProcess sets the target.
 */
#include "fasskin.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasource.h"
#include "fasimportdocument.h"
#include "fasprimitivemutator.h"
#include "fasskinjoints.h"
#include "fasskinweights.h"
#include "fcdskincontroller.h"
#include "fuerror.h"
#include "fuuri.h"

namespace {

// Weights summing this close to 1 are kept as read.
constexpr float UNIT_SUM_TOLERANCE = 0.0001f;

// Sixteen floats in COLLADA's row order.
FMMatrix44 MatrixFromRows(const float* values)
{
    // The indices swap because m is addressed by column first: the x translation, value 3 (row 0,
    // column 3), lands in m[3][0].
    FMMatrix44 matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix.m[column][row] = values[row * 4 + column];
    return matrix;
}

} // namespace

FASSkin::FASSkin(FASImportDocument& importDocument, FCDSkinController* skin) : FASPostProcessed(importDocument), m_skin(skin) {}

// Out of line because the header only forward-declares FASDataSource, which the unique_ptrs must
// be able to delete.
FASSkin::~FASSkin() = default;

bool FASSkin::BeginElement(const char*, const char** attributes)
{
    // A missing source is reported but reading goes on, with m_target left empty.
    const char* target = FindAttribute(attributes, "source");
    if (target == nullptr)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
    else
        m_target = target;
    return true;
}

bool FASSkin::ChildElement(const char* name, const char**)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "bind_shape_matrix") == 0) {
        PushChild(
            new FASPrimitiveMutator<FCDSkinController, FMMatrix44>(document, m_skin, &FCDSkinController::SetBindShapeTransform));
    } else if (std::strcmp(name, "source") == 0) {
        // Kept in m_sources so that EndElement can look it up by id; the objects stay at their
        // address when the vector grows.
        m_sources.push_back(std::make_unique<FASDataSource>(document));
        PushChild(m_sources.back().get());
    } else if (std::strcmp(name, "joints") == 0) {
        PushChild(new FASSkinJoints(m_jointSourceId, m_bindPoseSourceId));
    } else if (std::strcmp(name, "vertex_weights") == 0) {
        PushChild(new FASSkinWeights(document, m_weightSourceId, m_weightIndices, m_jointIndices, m_vertexCounts));
    }
    return true;
}

const FASDataSource* FASSkin::FindSource(const std::string& id) const
{
    for (const std::unique_ptr<FASDataSource>& source : m_sources)
        if (source->id == id)
            return source.get();
    return nullptr;
}

bool FASSkin::EndElement()
{
    // Without vertex counts the skin gets neither influences nor joints, and no error is raised.
    if (m_vertexCounts.empty())
        return true;
    const FASDataSource* weights = FindSource(m_weightSourceId);
    const FASDataSource* joints = FindSource(m_jointSourceId);
    const FASDataSource* bindPoses = FindSource(m_bindPoseSourceId);
    if (weights == nullptr || joints == nullptr || bindPoses == nullptr) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::GENERIC, GetLineNumber());
        return true;
    }
    if (joints->kind == FASDataSource::FLOATS || bindPoses->kind != FASDataSource::FLOATS ||
        weights->kind != FASDataSource::FLOATS) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber());
        return true;
    }
    const std::vector<std::string>& names = joints->stringValues;
    // Each joint needs one matrix of sixteen floats: 3 joints go with exactly 48 values.
    if (names.size() * 16 != bindPoses->floatValues.size()) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::JOINT_BIND_POSE_MISMATCH, GetLineNumber());
        return true;
    }
    // BuildInfluences walks both index lists with one position, so they must be equally long.
    if (m_weightIndices.empty() || m_weightIndices.size() != m_jointIndices.size()) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::GENERIC, GetLineNumber());
        return true;
    }
    BuildInfluences(*joints, *weights);
    for (size_t i = 0; i < names.size(); ++i)
        m_skin->AddJoint(names[i], MatrixFromRows(&bindPoses->floatValues[i * 16]));
    GetImportDocument().SetSkinJointsBySubId(m_skin, joints->kind == FASDataSource::NAMES);
    return true;
}

void FASSkin::BuildInfluences(const FASDataSource& joints, const FASDataSource& weights)
{
    const int64_t jointCount = int64_t(joints.stringValues.size());
    const std::vector<float>& weightValues = weights.floatValues;
    m_skin->SetInfluenceCount(m_vertexCounts.size());
    m_skin->ReserveInfluences(m_jointIndices.size());
    std::vector<FCDSkinController::Influence> influences;
    size_t pair = 0;
    for (size_t vertex = 0; vertex < m_vertexCounts.size(); ++vertex) {
        // pair never passes the end of the index list, so the subtraction below cannot wrap.
        const uint32_t count = m_vertexCounts[vertex];
        // Vertices the pairs of "v" do not reach keep no influences.
        if (count > m_jointIndices.size() - pair) {
            FUError::Error(FUError::WARNING_LEVEL, FASCode::MISMATCHED_DATA_SIZE, 0);
            return;
        }
        influences.clear();
        float sum = 0.0f;
        for (uint32_t k = 0; k < count; ++k, ++pair) {
            int32_t joint = m_jointIndices[pair];
            // The cast folds negative indices into the range check: -1 becomes 4294967295 and
            // fails it.
            const uint32_t weightIndex = uint32_t(m_weightIndices[pair]);
            // A joint of -1 is accepted as it stands, and an index out of range is turned into it,
            // so its weight still counts towards the sum.
            if (joint < -1 || joint >= jointCount) {
                FUError::Error(FUError::WARNING_LEVEL, FASCode::JOINT_INDEX_OUT_OF_BOUNDS, 0);
                joint = -1;
            }
            if (weightIndex >= weightValues.size()) {
                FUError::Error(FUError::WARNING_LEVEL, FASCode::WEIGHT_INDEX_OUT_OF_BOUNDS, 0);
                // Index 0 stands in, when there is one.
                if (weightValues.empty())
                    continue;
            }
            influences.emplace_back(joint, weightValues[weightIndex < weightValues.size() ? weightIndex : 0]);
            sum += influences.back().second;
        }
        // A zero sum cannot be scaled to 1; those weights stay as read.
        const float scale = std::fabs(sum - 1.0f) >= UNIT_SUM_TOLERANCE && sum != 0.0f ? 1.0f / sum : 1.0f;
        // Weights 0.5 and 0.3 sum to 0.8, so the scale is 1.25 and they are stored as 0.625 and
        // 0.375.
        for (const FCDSkinController::Influence& influence : influences)
            m_skin->AddInfluence(vertex, influence.first, influence.second * scale);
    }
}

bool FASSkin::PostProcess()
{
    // The tracked pointer reads null once this skin has been released, and then there is nothing
    // to link.
    if (m_skin == nullptr)
        return true;
    m_skin->SetTargetUri(FUUri(m_target));
    return true;
}
