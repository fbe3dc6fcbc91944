// The document's asset: defaults, units, up axis, date texts, equality and
// the contributor it addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdocument.h"
#include "icio.h"
#include "tasset.h"

namespace {

// A new document and its asset, released at the end of the scope.
struct AssetTestDocument {
    // The creating call hands over a reference, which the destructor gives back.
    AssetTestDocument() : document(CioCreateDocument())
    {
        EXPECT_EQ(document->NewDocument(nullptr), CIO_OK);
        // Borrowed from the document and not released here, so it must not be used after the
        // document is gone.
        asset = document->GetAsset();
    }
    ~AssetTestDocument() { document->Release(); }
    // A copy would release the same document a second time.
    AssetTestDocument(const AssetTestDocument&) = delete;
    AssetTestDocument& operator=(const AssetTestDocument&) = delete;
    // Reaches the kit asset behind the interface, for what the tests set or check there, such as
    // the dates and the contributors.
    FCDAsset* native() const { return static_cast<FCDAsset*>(asset->GetNativeObject()); }

    ICioDocument* document;
    ICioAsset* asset = nullptr;
};

} // namespace

TEST(CioAsset, NewAssetHasTheKitsDefaultsAndOneContributor)
{
    AssetTestDocument test;
    // The up axis is an index: 0 for x, 1 for y, 2 for z.
    EXPECT_EQ(test.asset->GetUpAxis(), 1);
    EXPECT_EQ(test.asset->GetUnitInMeters(), 1.0f);
    EXPECT_STREQ(test.asset->GetUnitName(), "meter");
    EXPECT_STREQ(test.asset->GetAuthor(), "");
    EXPECT_EQ(test.native()->GetContributorCount(), 1u);
    // The getters above answer with defaults although the kit asset counts neither its units nor
    // its up axis as given. Reading them must not turn them into given values.
    EXPECT_FALSE(test.native()->HasUnits());
    EXPECT_FALSE(test.native()->HasUpAxis());
    EXPECT_EQ(test.asset->GetDocument(), test.document);
    EXPECT_EQ(test.asset->GetNativeObject(), static_cast<FCDocument*>(test.document->GetNativeObject())->GetAsset());
}

TEST(CioAsset, SettersCheckTheirArguments)
{
    AssetTestDocument test;
    ICioAsset* asset = test.asset;
    EXPECT_EQ(asset->SetAuthor(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(asset->SetAuthoringTool(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(asset->SetUnit(nullptr, 2.0f), CIO_E_NULL_POINTER);
    EXPECT_EQ(asset->SetUnitName(nullptr), CIO_E_NULL_POINTER);
    // The refused SetUnit call carried a length of 2.0. The length is still 1.0, so a null name
    // stops the call before anything is stored.
    EXPECT_EQ(asset->GetUnitInMeters(), 1.0f);

    // A name alone does not make the units count as given; SetUnit with name and length does.
    EXPECT_EQ(asset->SetUnitName("inch"), CIO_OK);
    EXPECT_FALSE(test.native()->HasUnits());
    EXPECT_EQ(asset->SetUnit("centimeter", 0.01f), CIO_OK);
    EXPECT_TRUE(test.native()->HasUnits());
    EXPECT_STREQ(asset->GetUnitName(), "centimeter");
    EXPECT_EQ(asset->GetUnitInMeters(), 0.01f);

    struct Case {
        int axis;
        unsigned long result;
        int upAxis;
    };
    // The cases run in order on one asset, and the last number is the axis held afterwards. The
    // refused axes 3 and -1 therefore still show the 2 set by the first case.
    const Case cases[] = {
        {2, CIO_OK, 2}, {3, CIO_E_NULL_POINTER, 2}, {-1, CIO_E_NULL_POINTER, 2}, {0, CIO_OK, 0}, {1, CIO_OK, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        EXPECT_EQ(asset->SetUpAxis(c.axis), c.result);
        EXPECT_EQ(asset->GetUpAxis(), c.upAxis);
    }
    EXPECT_TRUE(test.native()->HasUpAxis());
    // An axis that is none of the three, or nearly one of them.
    test.native()->SetUpAxis(FMVector3(0.7f, 0.7f, 0.0f));
    // (0.7, 0.7, 0) matches no axis, so the answer falls back to 1, the same as the default.
    EXPECT_EQ(asset->GetUpAxis(), 1);
    // This vector is off the z axis by 0.00009 in x and 0.00005 in z and still counts as z, so the
    // match allows a small difference.
    test.native()->SetUpAxis(FMVector3(0.00009f, 0.0f, 0.99995f));
    EXPECT_EQ(asset->GetUpAxis(), 2);
}

TEST(CioAsset, DatesAreTwentyCharacterTextsAndParts)
{
    struct Case {
        FUDateTime date;
        const char* text;
    };
    // The rows cover padding with zeros (year 999 becomes 0999), a date of zeros, and fields too
    // large for their digits. The seconds of 4000000000 exceed a signed 32-bit int, so they must
    // be clamped before they are treated as one.
    const Case cases[] = {
        {FUDateTime(2008, 3, 9, 14, 5, 7), "2008-03-09T14:05:07Z"},
        {FUDateTime(999, 12, 31, 23, 59, 59), "0999-12-31T23:59:59Z"},
        {FUDateTime(0, 0, 0, 0, 0, 0), "0000-00-00T00:00:00Z"},
        // Fields beyond their digits are clamped, so the text keeps its form.
        {FUDateTime(12345, 123, 100, 250, 99, 4000000000u), "9999-99-99T99:99:99Z"},
    };
    AssetTestDocument test;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test.native()->SetCreationDateTime(c.date);
        // A different date from the created one, so that mixing up the two would show in either
        // text.
        test.native()->SetModifiedDateTime(FUDateTime(2001, 2, 3, 4, 5, 6));
        EXPECT_STREQ(test.asset->GetCreated(), c.text);
        EXPECT_STREQ(test.asset->GetModified(), "2001-02-03T04:05:06Z");
    }
    int parts[6] = {};
    test.native()->SetCreationDateTime(FUDateTime(2008, 3, 9, 14, 5, 7));
    test.asset->GetCreatedParts(&parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5]);
    EXPECT_EQ(std::vector<int>(parts, parts + 6), (std::vector<int>{2008, 3, 9, 14, 5, 7}));
    // The modified date is still the one set in the last round of the loop.
    test.asset->GetModifiedParts(&parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5]);
    EXPECT_EQ(std::vector<int>(parts, parts + 6), (std::vector<int>{2001, 2, 3, 4, 5, 6}));
}

TEST(CioAsset, EqualityComparesEveryItemAndBothDates)
{
    AssetTestDocument a;
    AssetTestDocument b;
    const FUDateTime date(2008, 3, 9, 14, 5, 7);
    // Both assets get the same value for each item changed below. The dates are set by hand, so
    // that equality does not depend on when the documents were made.
    for (AssetTestDocument* test : {&a, &b}) {
        test->asset->SetAuthor("Ann");
        test->asset->SetAuthoringTool("Tool");
        test->asset->SetUnit("centimeter", 0.01f);
        test->asset->SetUpAxis(2);
        test->native()->SetCreationDateTime(date);
        test->native()->SetModifiedDateTime(date);
    }
    EXPECT_TRUE(a.asset->IsEqual(b.asset));
    EXPECT_FALSE(a.asset->IsEqual(nullptr));
    // An object of another kind is unequal, not an error.
    EXPECT_FALSE(a.asset->IsEqual(a.document));

    // One second is enough to differ, seen from either side. Each item is put back before the next
    // is changed, so a failure points to a single item.
    b.native()->SetModifiedDateTime(FUDateTime(2008, 3, 9, 14, 5, 8));
    EXPECT_FALSE(a.asset->IsEqual(b.asset));
    EXPECT_FALSE(b.asset->IsEqual(a.asset));
    b.native()->SetModifiedDateTime(date);
    b.native()->SetCreationDateTime(FUDateTime(2009, 3, 9, 14, 5, 7));
    EXPECT_FALSE(a.asset->IsEqual(b.asset));
    b.native()->SetCreationDateTime(date);
    // Differs from 0.01 by a ten-millionth, so the lengths are compared without a tolerance of
    // that size.
    b.asset->SetUnitInMeters(0.0100001f);
    EXPECT_FALSE(a.asset->IsEqual(b.asset));
    b.asset->SetUnitInMeters(0.01f);
    b.asset->SetAuthor("Bob");
    EXPECT_FALSE(a.asset->IsEqual(b.asset));
    b.asset->SetAuthor("Ann");
    b.asset->SetUpAxis(0);
    EXPECT_FALSE(a.asset->IsEqual(b.asset));
}

TEST(CioAsset, ContributorComesFromCreateOrAttach)
{
    AssetTestDocument test;
    FCDAsset* native = test.native();
    // The new document already has contributor 0, so this one becomes contributor 1.
    native->AddContributor()->SetAuthor("second");
    native->GetContributor(0)->SetAuthor("first");

    // Before Create or Attach the author operations have no contributor.
    TAsset* loose = new TAsset(test.document);
    // Keeps the asset alive to the end of the test, while the plain pointer gives access to Create
    // and Attach on TAsset.
    CioSmartPtr<ICioAsset> holder = loose;
    EXPECT_EQ(loose->SetAuthor("x"), CIO_E_WRONG_STATE);
    EXPECT_EQ(loose->SetAuthoringTool("x"), CIO_E_WRONG_STATE);
    EXPECT_EQ(loose->GetAuthor(), nullptr);
    EXPECT_EQ(loose->GetAuthoringTool(), nullptr);

    // Attach binds to the first contributor, not the last: the change below lands in contributor 0
    // and contributor 1 keeps its author.
    EXPECT_EQ(loose->Attach(nullptr), CIO_OK);
    EXPECT_STREQ(loose->GetAuthor(), "first");
    EXPECT_EQ(loose->SetAuthor("changed"), CIO_OK);
    EXPECT_EQ(native->GetContributor(0)->GetAuthor(), "changed");
    EXPECT_EQ(native->GetContributor(1)->GetAuthor(), "second");

    // Create adds a contributor even when one is already bound, and moves the binding to it: the
    // count goes from 2 to 3 and the author reads as empty again.
    EXPECT_EQ(loose->Create(), CIO_OK);
    EXPECT_EQ(native->GetContributorCount(), 3u);
    EXPECT_STREQ(loose->GetAuthor(), "");

    // An asset without a document has nothing to bind to.
    TAsset* orphan = new TAsset(nullptr);
    CioSmartPtr<ICioAsset> orphanHolder = orphan;
    EXPECT_EQ(orphan->Create(), CIO_E_FAILED);
    EXPECT_EQ(orphan->Attach(nullptr), CIO_E_FAILED);
    EXPECT_EQ(orphan->SetUnitInMeters(2.0f), CIO_E_WRONG_STATE);
    EXPECT_EQ(orphan->SetUpAxis(1), CIO_E_WRONG_STATE);
    // With no kit asset behind it the getter still answers with the default axis, while the unit
    // name has no default text and gives null.
    EXPECT_EQ(orphan->GetUpAxis(), 1);
    EXPECT_EQ(orphan->GetUnitName(), nullptr);
}
