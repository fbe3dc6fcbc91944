// Morph and bone accumulators: gathering, merging by name and offset, and
// writing relative sparse or complete targets into a morph controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ciotestcounted.h"
#include "ciotestdocument.h"
#include "icio.h"
#include "tmorphaccumulator.h"
#include "tmorphtarget.h"

namespace {

// A document with a one-triangle base geometry and a morph over it.
struct MorphAccumulatorDocument : CioTestDocument {
    // The base needs positions but no polygons for these tests. The morph gets its base here
    // because WriteTo fails on a morph without one, as a later test shows.
    MorphAccumulatorDocument()
    {
        document->CreateGeometry("base", base.Slot());
        const float xyz[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        base->GetPositions()->SetData(3, xyz);
        document->CreateMorph("base-morph", morph.Slot());
        morph->SetBase(base);
    }
    // A new accumulator of `vertices` vertices with one target of one delta per entry of `deltas`.
    CioSmartPtr<ICioMorphAccumulator> accumulator(int vertices, const char* id, const char* name, std::vector<int> deltas)
    {
        CioSmartPtr<ICioMorphAccumulator> made(CioCreateMorphAccumulator(document));
        made->SetVertexCount(vertices);
        CioSmartPtr<ICioMorphTarget> target;
        // EXPECT is used because ASSERT returns without a value and can't stand in a function that
        // returns one. The weight 0.25 set here is the one the write tests read back.
        EXPECT_EQ(made->AddTarget(id, name, target.Slot(), 0.25f, vertices), CIO_OK);
        // The z of a delta is its vertex index plus one, so the value tells which vertex it came
        // from: vertex 2 moves by 3.
        for (int vertex : deltas)
            target->AddDelta(vertex, 0, 0, float(vertex + 1));
        return made;
    }
    CioSmartPtr<ICioGeometry> base;
    CioSmartPtr<ICioMorph> morph;
};

// An accumulator of `vertices` vertices holding one given target and no name map.
class CioMorphAccumulatorWithTarget : public CioTestCounted<ICioMorphAccumulator> {
public:
    CioMorphAccumulatorWithTarget(ICioMorphTarget* target, int vertices) : m_target(target), m_vertices(vertices) {}
    unsigned long SetMethod(int) override { return CIO_OK; }
    unsigned long AddTarget(const char*, const char*, ICioMorphTarget**, float, int) override { return CIO_E_FAILED; }
    unsigned long SetVertexCount(int) override { return CIO_OK; }
    bool Append(ICioMorphAccumulator*) override { return false; }
    int GetVertexCount() override { return m_vertices; }
    int GetTargetCount() override { return 1; }
    ICioMorphTarget* GetTarget(int index) override { return index == 0 ? m_target.Get() : nullptr; }
    float GetTargetWeight(int) override { return 1.0f; }
    int GetTargetVertexCount(int) override { return m_vertices; }
    bool WriteTo(ICioMorph*) override { return false; }
    // Null for every id is the point of this class: Append finds no source name here and has to
    // fall back on something else.
    const char* GetMappedName(const char*) override { return nullptr; }
    bool GetCombineByName() override { return true; }
    void SetCombineByName(bool) override {}

private:
    CioSmartPtr<ICioMorphTarget> m_target;
    int m_vertices;
};

// Copies the indices into a vector so that one comparison checks their number, order and values.
// The target must not be null.
std::vector<int> morphAccumulatorDeltaIndices(ICioMorphTarget* target)
{
    return std::vector<int>(target->GetDeltaIndices(), target->GetDeltaIndices() + target->GetDeltaCount());
}

} // namespace

TEST(CioMorphAccumulator, RefusesWhatItCannotStoreAndAnswersNeutrallyOutOfRange)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioMorphAccumulator> morphs(CioCreateMorphAccumulator(fixture.document));
    CioSmartPtr<ICioMorphTarget> target;
    // The id is required even when a name is given, since the target is identified by it.
    EXPECT_EQ(morphs->AddTarget(nullptr, "smile", target.Slot(), 1, 3), CIO_E_NULL_POINTER);
    // A negative count is refused with the null pointer code too.
    EXPECT_EQ(morphs->SetVertexCount(-1), CIO_E_NULL_POINTER);
    EXPECT_FALSE(morphs->Append(nullptr));
    EXPECT_FALSE(morphs->WriteTo(nullptr));
    EXPECT_EQ(morphs->GetTarget(0), nullptr);
    EXPECT_EQ(morphs->GetTargetWeight(0), 0.0f);
    // The vertex count answers -1 outside the range, while the weight answers 0.
    EXPECT_EQ(morphs->GetTargetVertexCount(-1), -1);
    EXPECT_EQ(morphs->GetMappedName(nullptr), nullptr);
    EXPECT_EQ(morphs->GetMappedName("smile"), nullptr);
    EXPECT_TRUE(morphs->GetCombineByName());

    // Without a document no target id can be made unique.
    CioSmartPtr<ICioMorphAccumulator> detached(CioCreateMorphAccumulator(nullptr));
    EXPECT_EQ(detached->AddTarget("smile", "smile", target.Slot(), 1, 3), CIO_E_NULL_POINTER);
    // The refused call leaves no half-made target behind.
    EXPECT_EQ(detached->GetTargetCount(), 0);

    ASSERT_EQ(morphs->AddTarget("smile", "Smile", target.Slot(), 0.5f, 3), CIO_OK);
    // The slot receives the stored target itself, so deltas added through it later are part of the
    // accumulator.
    EXPECT_EQ(morphs->GetTarget(0), target.Get());
    EXPECT_STREQ(target->GetName(), "Smile");
    EXPECT_EQ(morphs->GetTargetWeight(0), 0.5f);
    EXPECT_EQ(morphs->GetTargetVertexCount(0), 3);
}

TEST(CioMorphAccumulator, AppendSharesIntoAnEmptyAccumulatorAndOffsetsAfterwards)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
    // Vertex count 0: its targets are not taken, even though it has one.
    CioSmartPtr<ICioMorphAccumulator> empty = fixture.accumulator(0, "ignored", "ignored", {0});
    // Append succeeds here, and both the target count and the vertex count stay 0. The figure
    // therefore still counts as empty for the next Append.
    ASSERT_TRUE(figure->Append(empty));
    EXPECT_EQ(figure->GetTargetCount(), 0);
    EXPECT_EQ(figure->GetVertexCount(), 0);

    CioSmartPtr<ICioMorphAccumulator> first = fixture.accumulator(3, "smile", "Smile", {0, 2});
    // This key must be in place before the second Append, because the check on the key count below
    // depends on the first target having one.
    first->GetTarget(0)->AddKey(1, 0, 0, nullptr);
    ASSERT_TRUE(figure->Append(first));
    ASSERT_EQ(figure->GetTargetCount(), 1);
    // Both accumulators hold the same object from here on, so a change made through one is seen
    // through the other.
    EXPECT_EQ(figure->GetTarget(0), first->GetTarget(0)); // shared, not copied
    EXPECT_EQ(figure->GetVertexCount(), 3);

    // The id differs but the name "Smile" matches the first target, so with combining on, the
    // default, the deltas join that target.
    CioSmartPtr<ICioMorphAccumulator> second = fixture.accumulator(4, "grin", "Smile", {1});
    second->GetTarget(0)->AddKey(1, 0, 1, nullptr);
    second->GetTarget(0)->AddKey(1, 1, 0, nullptr);
    ASSERT_TRUE(figure->Append(second));
    ASSERT_EQ(figure->GetTargetCount(), 1);
    // The figure had three vertices when the second accumulator came in, so its delta at vertex 1
    // moves to 1 + 3 = 4. The vertex count grows the same way, 3 + 4 = 7.
    EXPECT_EQ(morphAccumulatorDeltaIndices(figure->GetTarget(0)), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(figure->GetTarget(0)->GetKeyCount(), 1); // keys are taken only by a target without any
    EXPECT_EQ(figure->GetVertexCount(), 7);
}

TEST(CioMorphAccumulator, CombinesTargetsByNameOnlyWhenAsked)
{
    struct Case {
        bool combine;
        int targets;
        const char* secondId; // how the id of the second target, if separate, begins
    };
    // Both cases append the same two accumulators, whose targets share a name but not an id. With
    // combining the result is one target, without it two.
    for (const Case& c : {Case{true, 1, nullptr}, Case{false, 2, "grin"}}) {
        MorphAccumulatorDocument fixture;
        CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
        figure->SetCombineByName(c.combine);
        // The appended accumulator is a temporary that goes at the end of the statement. The
        // figure has to hold on to the target itself, since the lines below still use it.
        figure->Append(fixture.accumulator(2, "smile", "Smile", {0}));
        figure->Append(fixture.accumulator(2, "grin", "Smile", {1}));
        ASSERT_EQ(figure->GetTargetCount(), c.targets) << c.combine;
        if (c.secondId) {
            ICioMorphTarget* merged = figure->GetTarget(1);
            // rfind with position 0 is a test for a prefix. The rest of the id is left open,
            // because making it unique may add to it.
            EXPECT_EQ(std::string(merged->GetId()).rfind(c.secondId, 0), 0u) << merged->GetId();
            // The map leads from the id given in the figure back to the id the target had in its
            // source, so the link survives the renaming.
            EXPECT_STREQ(figure->GetMappedName(merged->GetId()), "grin");
            // The first accumulator has two vertices, so the delta at vertex 1 becomes 1 + 2 = 3.
            EXPECT_EQ(morphAccumulatorDeltaIndices(merged), (std::vector<int>{3}));
            // A separate target keeps the vertex count of the accumulator it came from, 2, not the
            // figure's total of 4.
            EXPECT_EQ(figure->GetTargetVertexCount(1), 2);
        }
    }
}

TEST(CioMorphAccumulator, ATargetWithoutIdOrMappedNameMergesAsMorph)
{
    MorphAccumulatorDocument fixture;
    // Made without document, the target keeps its empty id; an empty
    // accumulator takes it over as it is.
    CioSmartPtr<ICioMorphTarget> anonymous(new TMorphTarget(nullptr, "", "Blink"));
    anonymous->AddDelta(1, 0, 0, 1);
    CioSmartPtr<ICioMorphAccumulator> bone(CioCreateMorphAccumulator(fixture.document));
    bone->Append(fixture.accumulator(2, "smile", "Smile", {0}));
    CioSmartPtr<ICioMorphAccumulator> shared(CioCreateMorphAccumulator(fixture.document));
    ASSERT_TRUE(shared->Append(bone));
    ASSERT_EQ(shared->GetTarget(0), bone->GetTarget(0));

    CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
    // Five vertices and no targets: the figure no longer counts as empty, so Append has to build a
    // target of its own instead of sharing the given one. That is the path where an id is needed.
    figure->SetVertexCount(5);
    CioSmartPtr<CioMorphAccumulatorWithTarget> holder(new CioMorphAccumulatorWithTarget(anonymous, 2));
    ASSERT_TRUE(figure->Append(holder));
    ASSERT_EQ(figure->GetTargetCount(), 1);
    const std::string id = figure->GetTarget(0)->GetId();
    // With neither an id nor a mapped name to go by, the new id is built from "morph", and the
    // name map records the same word as the source name. The target's name "Blink" plays no part
    // in this.
    EXPECT_EQ(id.rfind("morph", 0), 0u) << id;
    EXPECT_STREQ(figure->GetMappedName(id.c_str()), "morph");
    // Offset by the five vertices already there: 1 + 5 = 6.
    EXPECT_EQ(morphAccumulatorDeltaIndices(figure->GetTarget(0)), (std::vector<int>{6}));
}

TEST(CioMorphAccumulator, WritesRelativeSparseTargets)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
    figure->Append(fixture.accumulator(3, "smile", "Smile", {0, 2}));
    figure->GetTarget(0)->AddKey(1, 0, 1, nullptr);
    // No method was set on the accumulator, so this also checks its default. WriteTo hands method
    // 1, relative, to the morph and writes sparse targets.
    ASSERT_TRUE(figure->WriteTo(fixture.morph));
    EXPECT_EQ(fixture.morph->GetMethod(), 1);
    ASSERT_EQ(fixture.morph->GetSparseTargetCount(), 1);
    ICioGeometry* target = fixture.morph->GetSparseTarget(0);
    ASSERT_NE(target, nullptr);
    EXPECT_STREQ(target->GetName(), "Smile");
    EXPECT_EQ(fixture.morph->GetSparseTargetWeight(0), 0.25f);
    // The vertex count is that of the full mesh, 3, while the written geometry holds one position
    // per delta, 2. The index source ties them together: position 1 belongs to vertex 2.
    EXPECT_EQ(fixture.morph->GetSparseTargetVertexCount(0), 3);
    ICioIntSource* indices = fixture.morph->GetSparseTargetIndices(0);
    ASSERT_NE(indices, nullptr);
    // The index source is named after the source id "smile", not after the target's name "Smile".
    EXPECT_STREQ(indices->GetName(), "smile-indices");
    ASSERT_EQ(indices->GetCount(), 2);
    EXPECT_EQ(indices->GetData()[1], 2);
    EXPECT_EQ(target->GetPositions()->GetCount(), 2);
    // The name map now leads from the source name to the written geometry.
    EXPECT_STREQ(figure->GetMappedName("smile"), target->GetId());
    // No complete targets, so no weight animation, with relative targets.
    EXPECT_EQ(fixture.morph->GetTargetCount(), 0);
}

TEST(CioMorphAccumulator, WritesCompleteTargetsWithTheirWeightKeys)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
    figure->Append(fixture.accumulator(3, "smile", "Smile", {2}));
    figure->GetTarget(0)->AddKey(1, 0, 0, nullptr);
    figure->GetTarget(0)->AddKey(1, 1, 1, nullptr);
    // The method has to be set before WriteTo, which chooses the kind of targets by it. Method 0
    // writes full geometries: base positions with the deltas added.
    figure->SetMethod(0);
    ASSERT_TRUE(figure->WriteTo(fixture.morph));
    EXPECT_EQ(fixture.morph->GetMethod(), 0);
    EXPECT_EQ(fixture.morph->GetTargetWeight(0), 0.25f);
    // The base and one written target. The positions are then those of the whole mesh, 3, not just
    // of the one vertex that moved.
    ASSERT_EQ(fixture.document->GetGeometryCount(), 2);
    ICioFloat3Source* positions = fixture.document->GetGeometry(1)->GetPositions();
    ASSERT_EQ(positions->GetCount(), 3);
    // Entry 8 is the z of vertex 2, since 2 * 3 + 2 = 8.
    EXPECT_EQ(positions->GetData()[8], 3.0f); // the base's 0 plus the delta
    EXPECT_STREQ(figure->GetMappedName("smile"), fixture.document->GetGeometry(1)->GetId());

    // A second write adds a second target, which gets the keys.
    ASSERT_TRUE(figure->WriteTo(fixture.morph));
    EXPECT_EQ(fixture.morph->GetTargetWeight(1), 0.25f);
    // The first target must keep its keys after the second write, so both curves are read. The key
    // at time 1 has the value 1, unlike the fixed weight of 0.25.
    for (int target : {0, 1}) {
        CioSmartPtr<ICioAnimatedParameter> weight;
        ASSERT_TRUE(fixture.morph->GetTargetWeightAnimation(target, weight.Slot())) << target;
        EXPECT_FLOAT_EQ(weight->GetCurve(0)->Evaluate(1.0f), 1.0f) << target;
    }
}

TEST(CioMorphAccumulator, WriteWithoutBaseFailsAndKeepsTheNameMap)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioMorph> bare;
    ASSERT_EQ(fixture.document->CreateMorph("bare", bare.Slot()), CIO_OK);
    CioSmartPtr<ICioMorphAccumulator> figure(CioCreateMorphAccumulator(fixture.document));
    // One vertex up front keeps the figure from taking over the target unchanged. Append then
    // makes its own target and enters it in the name map, which the next assertion needs.
    figure->SetVertexCount(1);
    figure->Append(fixture.accumulator(3, "smile", "Smile", {2}));
    ASSERT_STREQ(figure->GetMappedName(figure->GetTarget(0)->GetId()), "smile");
    EXPECT_FALSE(figure->WriteTo(bare));
    // WriteTo turns the map around when it succeeds. After a failure the old entries must still be
    // there, so the same lookup is repeated.
    EXPECT_STREQ(figure->GetMappedName(figure->GetTarget(0)->GetId()), "smile");
}

TEST(CioBoneAccumulator, KeepsOneMaterialPerSymbolAndItsOwnAccumulators)
{
    MorphAccumulatorDocument fixture;
    CioSmartPtr<ICioBoneAccumulator> bone(CioCreateBoneAccumulator(fixture.document));
    CioSmartPtr<ICioMaterial> first, second;
    fixture.document->CreateMaterial("first", first.Slot());
    fixture.document->CreateMaterial("second", second.Slot());
    // Materials are kept by symbol: the second call with "skin" replaces the first material
    // instead of adding one. The two calls with a null argument are ignored, so the count stays 1.
    bone->AddMaterial(first, "skin");
    bone->AddMaterial(second, "skin");
    bone->AddMaterial(nullptr, "cloth");
    bone->AddMaterial(first, nullptr);
    ASSERT_EQ(bone->GetMaterialCount(), 1);
    EXPECT_EQ(bone->GetMaterial(0), second.Get());
    EXPECT_STREQ(bone->GetMaterialSymbol(0), "skin");
    EXPECT_EQ(bone->GetMaterial(1), nullptr);
    // Past the end the symbol is an empty string while the material is null.
    EXPECT_STREQ(bone->GetMaterialSymbol(1), "");

    // Two calls must give the same object. An accumulator made anew per call would lose what was
    // added through the earlier pointer.
    EXPECT_EQ(bone->GetGeometryAccumulator(), bone->GetGeometryAccumulator());
    EXPECT_EQ(bone->GetMorphAccumulator(), bone->GetMorphAccumulator());
    CioSmartPtr<ICioMorphTarget> target;
    // This succeeds only if the bone passed its document on, because an accumulator without one
    // refuses targets. A vertex count of 0 is accepted.
    EXPECT_EQ(bone->GetMorphAccumulator()->AddTarget("smile", "Smile", target.Slot(), 1, 0), CIO_OK);

    const int indices[] = {4, 5, 6};
    bone->SetVertexIndices(3, indices);
    // Adding appends after the three indices set before, so 9 lands at index 3.
    bone->AddVertexIndex(9);
    EXPECT_EQ(bone->GetVertexIndexCount(), 4);
    EXPECT_EQ(bone->GetVertexIndex(3), 9);
    // Outside the range the answer is 0, which is also a valid vertex index, so callers have to go
    // by the count.
    EXPECT_EQ(bone->GetVertexIndex(4), 0);
    // A count of 0 empties the list even though the pointer is not null. The positions below
    // follow the same rule.
    bone->SetVertexIndices(0, indices);
    EXPECT_EQ(bone->GetVertexIndexCount(), 0);
    const float xyz[] = {0, 1, 2, 3, 4, 5};
    // The count is in vertices, not floats: 2 vertices take 6 floats, and the last is at index 5.
    bone->SetVertexPositions(2, xyz);
    EXPECT_EQ(bone->GetVertexPositionCount(), 2);
    EXPECT_EQ(bone->GetVertexPositions()[5], 5.0f);
    bone->SetVertexPositions(0, xyz);
    EXPECT_EQ(bone->GetVertexPositionCount(), 0);

    CioSmartPtr<ICioScene> scene;
    CioSmartPtr<ICioNode> node;
    fixture.document->CreateScene("scene", scene.Slot());
    scene->CreateNode("thigh", node.Slot());
    bone->SetNode(nullptr);
    EXPECT_EQ(bone->GetNode(), nullptr);
    bone->SetNode(node);
    EXPECT_EQ(bone->GetNode(), node.Get());
    // The node a bone holds is expected to be a joint, which a skin's bones have to be.
    EXPECT_TRUE(node->IsJoint());
    EXPECT_FALSE(bone->IsMerged());
    bone->SetMerged(true);
    EXPECT_TRUE(bone->IsMerged());
}
