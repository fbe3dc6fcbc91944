/*
 * Writes a controller as either a skin or a morph, choosing the skin when both could be had. Both
 * writers first put out the sources, under ids made from the controller's id plus a suffix, and
 * then the elements that refer to those ids, so a suffix must be changed in both places. The morph
 * also registers its animated weights with the export document, which lets animation channels find
 * them later.
 */
#include "faswcontroller.h"

#include <cmath>
#include <vector>

#include "fasexportdocument.h"
#include "fcdcontroller.h"
#include "fcdentityreference.h"
#include "fcdgeometry.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdskincontroller.h"

namespace {

// Weights this close to 1 share the first entry of the weights list.
constexpr float UNIT_WEIGHT_TOLERANCE = 0.0001f;

bool IsUnitWeight(float weight)
{
    return std::fabs(weight - 1.0f) < UNIT_WEIGHT_TOLERANCE;
}

} // namespace

FASWController::FASWController(FASExportDocument& exportDocument, FCDController* controller)
    : FASWEntity(exportDocument, controller), m_controller(controller)
{
}

FASWController::~FASWController() = default;

void FASWController::Write()
{
    OpenElement("controller");
    WriteEntityStart();
    const std::string& id = m_controller->GetDaeId();
    if (const FCDSkinController* skin = m_controller->GetSkinController())
        WriteSkin(skin, id);
    else if (FCDMorphController* morph = m_controller->GetMorphController())
        WriteMorph(morph, id);
    WriteEntityEnd();
    CloseElement();
}

void FASWController::WriteSkin(const FCDSkinController* skin, const std::string& id)
{
    OpenElement("skin");
    // The target is written relative to the URL of the document being exported.
    AddAttribute("source",
                 skin->GetTargetReference()->GetUri().ToRelativeString(GetExportDocument().GetDocument()->GetFileUrl()));
    const FMMatrix44& bindShape = skin->GetBindShapeTransform();
    std::vector<float> rows;
    // The matrix is indexed by column first, so swapping the indices here lists it row by row: the
    // first four numbers are [0][0], [1][0], [2][0] and [3][0].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows.push_back(bindShape[column][row]);
    WriteNumberElement("bind_shape_matrix", rows);

    NameList joints;
    std::vector<FMMatrix44> bindPoses;
    // Names and inverse bind poses are filled in the same pass, because the joint indices written
    // below select from both sources by position.
    for (size_t i = 0; i < skin->GetJointCount(); ++i) {
        joints.push_back(skin->GetJoint(i).id);
        bindPoses.push_back(skin->GetJoint(i).bindPoseInverse);
    }
    WriteNameSource(id + "-joints", joints, "JOINT", "Name");
    WriteMatrixSource(id + "-bind_poses", bindPoses);

    // Entry 0 is reserved for the weight 1, which is usually the commonest; the other weights are
    // appended one by one, without a search for equal ones.
    std::vector<float> weights = {1.0f};
    std::vector<uint32_t> counts;
    std::vector<int32_t> pairs;
    counts.reserve(skin->GetInfluenceCount());
    pairs.reserve(2 * skin->GetInfluenceTotal());
    for (size_t vertex = 0; vertex < skin->GetInfluenceCount(); ++vertex) {
        const FCDSkinController::VertexInfluences influences = skin->GetVertexInfluence(vertex);
        counts.push_back(uint32_t(influences.size()));
        // Each influence adds a joint index and a weight index. A vertex with the influences (2,
        // 1.0) and (5, 0.25), met first, adds 2 to the counts and 2 0 5 1 to the pairs, and the
        // weights become 1 0.25.
        for (const FCDSkinController::Influence& influence : influences) {
            pairs.push_back(influence.first);
            if (IsUnitWeight(influence.second)) {
                pairs.push_back(0);
            } else {
                // The index is taken before the push, so it is the position the new weight is
                // about to get.
                pairs.push_back(int32_t(weights.size()));
                weights.push_back(influence.second);
            }
        }
    }
    WriteFloatSource(id + "-weights", weights, 1, {"WEIGHT"});

    OpenElement("joints");
    WriteInput(id + "-joints", "JOINT");
    WriteInput(id + "-bind_poses", "INV_BIND_MATRIX");
    CloseElement();
    OpenElement("vertex_weights");
    AddUIntAttribute("count", uint32_t(skin->GetInfluenceCount()));
    // The offsets 0 and 1 match the order within each pair: joint first, weight second.
    WriteInput(id + "-joints", "JOINT", 0);
    WriteInput(id + "-weights", "WEIGHT", 1);
    WriteNumberElement("vcount", counts);
    WriteNumberElement("v", pairs);
    CloseElement();
    CloseElement();
}

void FASWController::WriteMorph(FCDMorphController* morph, const std::string& id)
{
    OpenElement("morph");
    const FCDMorphController::Method method = morph->GetMethod();
    AddAttribute("method", method == FCDMorphController::NORMALIZED ? "NORMALIZED"
                           : method == FCDMorphController::RELATIVE ? "RELATIVE"
                                                                    : "UNKNOWN");
    if (const FCDEntity* base = morph->GetBaseTarget())
        AddAttribute("source", "#" + base->GetDaeId());

    NameList targets;
    std::vector<float> weights;
    // Stays true for a morph without targets, which then gets an empty reference source.
    bool everyTargetHasGeometry = true;
    for (size_t i = 0; i < morph->GetTargetCount(); ++i) {
        FCDMorphTarget* target = morph->GetTarget(i);
        everyTargetHasGeometry = everyTargetHasGeometry && target->GetGeometry() != nullptr;
        // A target without geometry still takes a place in the list, so that targets and weights
        // keep matching by position.
        targets.push_back(target->GetGeometry() != nullptr ? target->GetGeometry()->GetDaeId() : "UNKNOWN_IDREF");
        weights.push_back(target->GetWeight());
    }
    // Readers look the targets up as references; a placeholder for a missing
    // geometry refers to nothing, which the schema refuses in an IDREF_array.
    if (everyTargetHasGeometry)
        WriteIdRefSource(id + "-targets", targets, "MORPH_TARGET");
    else
        WriteNameSource(id + "-targets", targets, "MORPH_TARGET", "IDREF_array");
    WriteFloatSource(id + "-morph_weights", weights, 1, {"MORPH_WEIGHT"});
    OpenElement("targets");
    WriteInput(id + "-targets", "MORPH_TARGET");
    WriteInput(id + "-morph_weights", "MORPH_WEIGHT");
    CloseElement();

    // A channel on a target's weight drives that element of the weights source.
    GetExportDocument().PushId(id + "-morph_weights");
    for (size_t i = 0; i < morph->GetTargetCount(); ++i) {
        FCDParameterAnimatableFloat& weight = morph->GetTarget(i)->GetWeight();
        // Weights without animation need no registration, but they still count in the index.
        if (!weight.IsAnimated())
            continue;
        // The element index has to be set before the registration: an animated third target is
        // registered as element 2.
        weight.SetArrayElement(int32_t(i));
        GetExportDocument().RegisterAnimated(&weight);
    }
    GetExportDocument().PopId();
    CloseElement();
}
