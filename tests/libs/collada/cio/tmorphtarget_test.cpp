// Morph targets: their deltas, weight keys and the geometries they write.
#include <gtest/gtest.h>

#include <vector>

#include "ciotestdocument.h"
#include "icio.h"
#include "tintsource.h"
#include "tmorphtarget.h"

namespace {

// An open document with one geometry per call, released at the end of the scope.
struct MorphTargetTestDocument : CioTestDocument {
    // The smart pointer lets go of the geometry on return, so the raw pointer stays good only
    // while the document itself keeps the geometry.
    ICioGeometry* geometry(const char* id)
    {
        CioSmartPtr<ICioGeometry> made;
        EXPECT_EQ(document->CreateGeometry(id, made.Slot()), CIO_OK);
        return made.Get();
    }
};

// Copies three floats per vertex, so a source of 4 vertices gives 12 values. A source without data
// gives an empty vector instead of reading through a null pointer.
std::vector<float> morphTargetTestPositions(ICioGeometry* geometry)
{
    ICioFloat3Source* source = geometry->GetPositions();
    const float* data = source->GetData();
    return data ? std::vector<float>(data, data + 3 * source->GetCount()) : std::vector<float>();
}

} // namespace

TEST(CioMorphTarget, IdIsMadeUniqueAndOnlyItsOwnInterfaceAnswers)
{
    MorphTargetTestDocument doc;
    // This target stays alive while the next one is made, so the id "smile" is still taken when
    // the second asks for it. The null name reads back as an empty string.
    CioSmartPtr<TMorphTarget> first(new TMorphTarget(doc.document, "smile", nullptr));
    CioSmartPtr<TMorphTarget> target(new TMorphTarget(doc.document, "smile", nullptr));
    EXPECT_STREQ(first->GetId(), "smile");
    EXPECT_STRNE(target->GetId(), "smile");
    EXPECT_STREQ(target->GetName(), "");
    // Starting from a pointer that isn't null shows that the null answer comes from the call and
    // not from the initial value.
    void* out = &out;
    EXPECT_EQ(target->QueryInterface("ICioUnknown", &out), nullptr);
    EXPECT_EQ(target->QueryInterface("ICioMorphTarget", &out), static_cast<ICioMorphTarget*>(target.Get()));
}

TEST(CioMorphTarget, DeltasAreSetReplacedAndAppendedWithAnOffset)
{
    // Deltas need no document, so the target is made without one.
    TMorphTarget target(nullptr, "t", "Target");
    EXPECT_EQ(target.GetDeltaIndices(), nullptr);
    EXPECT_EQ(target.GetDeltaPositions(), nullptr);
    ASSERT_TRUE(target.AddDelta(3, 1, 2, 3));
    const int none[] = {0};
    const float zero[] = {0, 0, 0};
    // A count of zero is refused and is no way to clear the target: the delta on vertex 3 must
    // still be there.
    EXPECT_FALSE(target.SetDeltas(0, none, zero));
    ASSERT_EQ(target.GetDeltaCount(), 1);
    EXPECT_EQ(target.GetDeltaIndices()[0], 3);

    const int vertices[] = {5, 9};
    const float deltas[] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(target.SetDeltas(2, vertices, deltas));
    // The offset is added to the vertex indices only: 5 and 9 become 105 and 109, while the
    // positions are appended as given.
    ASSERT_TRUE(target.AddDeltas(2, vertices, deltas, 100));
    EXPECT_FALSE(target.AddDeltas(0, vertices, deltas, 100));
    ASSERT_EQ(target.GetDeltaCount(), 4);
    EXPECT_EQ(std::vector<int>(target.GetDeltaIndices(), target.GetDeltaIndices() + 4), (std::vector<int>{5, 9, 105, 109}));
    // Float 9 is the x of the fourth delta, as 3 * 3 = 9. That delta is the second one appended,
    // {4, 5, 6}.
    EXPECT_EQ(target.GetDeltaPositions()[9], 4.0f);
    EXPECT_TRUE(target.HasDeltas());
}

TEST(CioMorphTarget, WholeTargetAddsEveryDeltaOnAVertexAndSkipsThoseOutsideTheBase)
{
    MorphTargetTestDocument doc;
    ICioGeometry* base = doc.geometry("base");
    ICioGeometry* moved = doc.geometry("moved");
    const float basePositions[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    ASSERT_EQ(base->GetPositions()->SetData(4, basePositions), CIO_OK);
    TMorphTarget target(doc.document, "t", "t");
    // Two deltas share vertex 1 and must add up: x is 1 + 0.5 + 0.25 = 1.75, y is 1 + 0 + 1 = 2,
    // and z stays 1.
    target.AddDelta(1, 0.5f, 0, 0);
    target.AddDelta(1, 0.25f, 1, 0);
    // The base has vertices 0 to 3, so 7 and -1 have nothing to move. They are passed over and the
    // write still succeeds.
    target.AddDelta(7, 9, 9, 9);
    target.AddDelta(-1, 9, 9, 9);

    EXPECT_FALSE(target.WriteComplete(nullptr, base));
    ASSERT_TRUE(target.WriteComplete(moved, base));
    EXPECT_EQ(morphTargetTestPositions(moved), (std::vector<float>{0, 0, 0, 1.75f, 2, 1, 2, 2, 2, 3, 3, 3}));
}

TEST(CioMorphTarget, SparseTargetWritesTheDeltasAndTheirVertices)
{
    MorphTargetTestDocument doc;
    ICioGeometry* sparse = doc.geometry("sparse");
    TMorphTarget target(doc.document, "t", "t");
    target.AddDelta(4, 1, 2, 3);
    target.AddDelta(6, 4, 5, 6);
    CioSmartPtr<ICioIntSource> indices(new TIntSource("t-indices", doc.document));
    // Both outputs are required: the positions mean nothing without the vertices they belong to.
    EXPECT_FALSE(target.WriteSparse(nullptr, indices));
    EXPECT_FALSE(target.WriteSparse(sparse, nullptr));
    ASSERT_TRUE(target.WriteSparse(sparse, indices));
    // The sparse geometry holds the bare deltas, with no base added. Entry i of the index source
    // names the vertex of position i, so entry 1 is vertex 6 with the delta {4, 5, 6}.
    EXPECT_EQ(morphTargetTestPositions(sparse), (std::vector<float>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(indices->GetCount(), 2);
    EXPECT_EQ(indices->GetValue(1), 6);
}

TEST(CioMorphTarget, WeightKeysAreSetAppendedAndReadInRange)
{
    TMorphTarget target(nullptr, "t", "t");
    const float tcb[] = {1, 2, 3, 4, 5};
    target.AddKey(2, 0.0f, 0.5f, nullptr);
    // Index 0 exists, so this replaces the key added above, interpolation included, and the count
    // stays at 1.
    target.SetKey(0, 1, 1.0f, 0.25f, nullptr);
    target.SetKey(1, 3, 2.0f, 1.0f, tcb); // one past the end: appended with its values
    ASSERT_EQ(target.GetKeyCount(), 2);

    // The -7 values belong to no key, so finding them again after the two refused reads shows that
    // an index out of range writes to no output.
    int interpolation = -7;
    float input = -7, output = -7, extra[5] = {-7, -7, -7, -7, -7};
    EXPECT_FALSE(target.GetKey(-1, &interpolation, &input, &output, extra));
    EXPECT_FALSE(target.GetKey(2, &interpolation, &input, &output, extra));
    EXPECT_EQ(interpolation, -7);
    EXPECT_EQ(extra[0], -7);
    // The array for the five extra values may be null when the caller doesn't want them.
    ASSERT_TRUE(target.GetKey(0, &interpolation, &input, &output, nullptr));
    EXPECT_EQ(interpolation, 1);
    EXPECT_EQ(output, 0.25f);
    ASSERT_TRUE(target.GetKey(1, &interpolation, &input, &output, extra));
    EXPECT_EQ(interpolation, 3);
    EXPECT_EQ(std::vector<float>(extra, extra + 5), std::vector<float>(tcb, tcb + 5));
}
