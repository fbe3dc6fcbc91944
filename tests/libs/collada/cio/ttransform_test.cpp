// Views on a node's kit transforms: kinds, names, values and animated values.
#include <gtest/gtest.h>

#include <cstring>

#include "ciotransformwrapper.h"
#include "fcdanimated.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdtmatrix.h"
#include "fcdtrotation.h"
#include "fcdttranslation.h"
#include "icio.h"
#include "trotationtransform.h"

namespace {

// A scene node of a bare kit document to hang transforms on.
struct TransformNodeFixture {
    TransformNodeFixture()
    {
        node = kit.GetVisualSceneLibrary()->AddEntity();
        // The id matters beyond the lookup: the name of an animation made for a transform of this
        // node starts with it.
        node->SetDaeId("hip");
    }

    FCDocument kit;
    // A plain pointer to an entity of the kit's library, valid as long as kit lives; the fixture
    // does not release it.
    FCDSceneNode* node = nullptr;

    // Each call appends a transform to the node, so the order of calls fixes the index by which a
    // test finds it again through GetTransform. The result holds null for a kind that has no view.
    CioSmartPtr<ICioTransform> wrap(int kitType)
    {
        return CioSmartPtr<ICioTransform>(CreateTransformWrapper(node->AddTransform(kitType)));
    }
};

template <class Kind> Kind* transformKindPart(ICioTransform* transform, const char* name)
{
    void* part = nullptr;
    // The cast from void* is unchecked, so Kind and name must denote the same interface. A name
    // the view does not answer gives null.
    return static_cast<Kind*>(transform->QueryInterface(name, &part));
}

// Ordered by the number GetKind returns, so that a kind can serve as index: 1 is the rotation.
const char* const kTransformKindNames[] = {"ICioTranslationTransform", "ICioRotationTransform", "ICioScaleTransform",
                                           "ICioMatrixTransform"};

} // namespace

TEST(CioTransform, EachKitKindGetsItsViewAndAnswersItsOwnNames)
{
    struct Case {
        int kitType;
        int kind;
    };
    const Case cases[] = {
        {FCDTransform::TRANSLATION, 0}, {FCDTransform::ROTATION, 1}, {FCDTransform::SCALE, 2}, {FCDTransform::MATRIX, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TransformNodeFixture fixture;
        CioSmartPtr<ICioTransform> transform = fixture.wrap(c.kitType);
        ASSERT_NE(transform.Get(), nullptr);
        EXPECT_EQ(transform->GetKind(), c.kind);
        void* base = nullptr;
        EXPECT_EQ(transform->QueryInterface("ICioTransform", &base), transform.Get());
        // The base names lead to the very pointer the wrapper returned, so views can be compared
        // by address.
        EXPECT_EQ(transform->QueryInterface("ICioUnknown", &base), transform.Get());
        for (int other = 0; other < 4; ++other) {
            void* out = nullptr;
            void* answer = transform->QueryInterface(kTransformKindNames[other], &out);
            // A view answers to one of the four kind names only; a rotation asked for the scale
            // interface returns null.
            if (other != c.kind) {
                EXPECT_EQ(answer, nullptr) << kTransformKindNames[other];
                continue;
            }
            ASSERT_NE(answer, nullptr);
            // The kind's part reaches the same object and count.
            auto* kindPart = static_cast<ICioTransform*>(static_cast<ICioTranslationTransform*>(answer));
            EXPECT_EQ(kindPart->GetKind(), c.kind);
            // The same parameter through both pointers shows that they share one object's state
            // and do not each make their own.
            EXPECT_EQ(kindPart->GetAnimatedParameter(), transform->GetAnimatedParameter());
        }
        void* dom = nullptr;
        EXPECT_EQ(transform->QueryInterface("ICioDom", &dom), nullptr);
    }
}

TEST(CioTransform, OtherKitKindsGetNoView)
{
    TransformNodeFixture fixture;
    for (int kitType : {int(FCDTransform::QUATERNION), int(FCDTransform::LOOKAT), int(FCDTransform::SKEW), int(FCDTransform::AIM),
                        int(FCDTransform::PATH)}) {
        SCOPED_TRACE(kitType);
        FCDTransform* kitTransform = fixture.node->AddTransform(kitType);
        // Makes sure the kit did create the transform, so that the null view below is due to its
        // kind; a null input is tested separately after the loop.
        ASSERT_NE(kitTransform, nullptr);
        EXPECT_EQ(CreateTransformWrapper(kitTransform), nullptr);
    }
    EXPECT_EQ(CreateTransformWrapper(nullptr), nullptr);
}

TEST(CioTransform, SettersWriteTheKitTransformAndGettersReadIt)
{
    TransformNodeFixture fixture;
    // The four views are made in this order on one node, so their kit transforms sit at indices 0
    // to 3, which the direct reads below rely on.
    CioSmartPtr<ICioTransform> translation = fixture.wrap(FCDTransform::TRANSLATION);
    CioSmartPtr<ICioTransform> rotation = fixture.wrap(FCDTransform::ROTATION);
    CioSmartPtr<ICioTransform> scale = fixture.wrap(FCDTransform::SCALE);
    CioSmartPtr<ICioTransform> matrix = fixture.wrap(FCDTransform::MATRIX);
    // Starts at values that are not expected back, so a getter that leaves its outputs alone is
    // noticed.
    float x = -1, y = -1, z = -1;

    auto* move = transformKindPart<ICioTranslationTransform>(translation, "ICioTranslationTransform");
    move->SetTranslation(1.5f, -2, 3);
    move->GetTranslation(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(1.5f, -2, 3));
    EXPECT_EQ(static_cast<FCDTTranslation*>(fixture.node->GetTransform(0))->GetTranslation(), FMVector3(1.5f, -2, 3));

    auto* turn = transformKindPart<ICioRotationTransform>(rotation, "ICioRotationTransform");
    turn->SetAngle(90);
    // Angle and axis are set by separate calls on one kit value; setting the axis must keep the 90
    // set before, as the combined check on the kit's side shows.
    turn->SetAxis(0, 1, 0);
    EXPECT_EQ(turn->GetAngle(), 90.0f);
    turn->GetAxis(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(0, 1, 0));
    EXPECT_EQ(static_cast<FCDTRotation*>(fixture.node->GetTransform(1))->GetAngleAxis(), FMAngleAxis(FMVector3(0, 1, 0), 90));

    auto* size = transformKindPart<ICioScaleTransform>(scale, "ICioScaleTransform");
    size->SetScale(2, 3, 4);
    size->GetScale(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(2, 3, 4));

    float values[16];
    // Gives -3 to 4.5 in steps of 0.5, all distinct and exact in a float, so a swapped or
    // transposed element shows up. Elements 12 to 14 are 3, 3.5 and 4.
    for (int i = 0; i < 16; ++i)
        values[i] = float(i) * 0.5f - 3;
    auto* frame = transformKindPart<ICioMatrixTransform>(matrix, "ICioMatrixTransform");
    frame->SetMatrix(values);
    float read[16] = {};
    frame->GetMatrix(read);
    // Comparing bytes is possible because the values are only copied in and out, with no
    // arithmetic in between.
    EXPECT_EQ(std::memcmp(values, read, sizeof values), 0);
    // The kit's order: the translation in elements 12, 13 and 14.
    EXPECT_EQ(static_cast<FCDTMatrix*>(fixture.node->GetTransform(3))->GetTransform().GetTranslation(),
              FMVector3(values[12], values[13], values[14]));
}

TEST(CioTransform, TheAnimatedParameterIsMadeOnceAndItsAnimationWithTheFirstCurve)
{
    struct Case {
        int kitType;
        int components;
    };
    // The component count is that of the animatable values: a rotation has three for its axis and
    // one for its angle, a matrix all 16 elements.
    for (const Case& c : {Case{FCDTransform::TRANSLATION, 3}, Case{FCDTransform::ROTATION, 4}, Case{FCDTransform::SCALE, 3},
                          Case{FCDTransform::MATRIX, 16}}) {
        SCOPED_TRACE(c.kitType);
        // A fresh document for each kind, so that the animation library starts empty and its
        // counts of 0 and 1 hold every time.
        TransformNodeFixture fixture;
        CioSmartPtr<ICioTransform> transform = fixture.wrap(c.kitType);
        ICioAnimatedParameter* parameter = transform->GetAnimatedParameter();
        ASSERT_NE(parameter, nullptr);
        // Asking again must return the first parameter and not a second one on the same kit
        // transform.
        EXPECT_EQ(transform->GetAnimatedParameter(), parameter);
        EXPECT_EQ(parameter->GetValueCount(), c.components);
        // No animation until a curve is made: an empty one would not be valid in a file.
        EXPECT_EQ(fixture.kit.GetAnimationLibrary()->GetEntityCount(), 0u);
        ASSERT_NE(parameter->GetCurve(0), nullptr);
        // A second curve joins the animation made for the first, so the library still holds one
        // entity afterwards.
        ASSERT_NE(parameter->GetCurve(1), nullptr);
        ASSERT_EQ(fixture.kit.GetAnimationLibrary()->GetEntityCount(), 1u);
        EXPECT_EQ(fixture.kit.GetAnimationLibrary()->GetEntity(0)->GetDaeId(), "hip-transform-anim");
        // Read from the kit transform itself: the curve made through the parameter is attached
        // there and not just kept by the view.
        EXPECT_NE(fixture.node->GetTransform(0)->GetAnimated()->GetCurve(0), nullptr);
    }
}

TEST(CioTransform, AViewOfAnotherKindOrAGoneTransformKeepsNoTransform)
{
    TransformNodeFixture fixture;
    // Built directly, because the wrapper factory picks the view by the transform's kind and would
    // not make this pair.
    CioSmartPtr<ICioRotationTransform> mismatched(new TRotationTransform(fixture.node->AddTransform(FCDTransform::TRANSLATION)));
    mismatched->SetAngle(45);
    EXPECT_EQ(mismatched->GetAngle(), 0.0f);
    float x = -1, y = -1, z = -1;
    // The outputs are set to zero, not left at -1, when the view has no transform to read.
    mismatched->GetAxis(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(0, 0, 0));
    // The angle of 45 did not reach the translation, which still has its initial zeros.
    EXPECT_EQ(static_cast<FCDTTranslation*>(fixture.node->GetTransform(0))->GetTranslation(), FMVector3(0, 0, 0));

    CioSmartPtr<ICioTransform> gone = fixture.wrap(FCDTransform::ROTATION);
    // Index 1, as the mismatched view's translation is at 0. Release destroys the kit transform
    // while the view is still held, so the view has to notice the loss before its next access.
    fixture.node->GetTransform(1)->Release();
    // The interface is still answered after the loss; the setter then does nothing and the getter
    // gives 0, not 30.
    auto* turn = transformKindPart<ICioRotationTransform>(gone, "ICioRotationTransform");
    turn->SetAngle(30);
    EXPECT_EQ(turn->GetAngle(), 0.0f);
    // The parameter is requested here for the first time, when there is no kit transform left to
    // make it from.
    EXPECT_EQ(gone->GetAnimatedParameter(), nullptr);
}
