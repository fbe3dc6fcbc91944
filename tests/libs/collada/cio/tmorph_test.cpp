// Morph controllers made through the interface: their edge cases, and a
// document with complete and sparse morph targets saved and loaded back.
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cioelementtree.h"
#include "cioextradata.h"
#include "ciotestdocument.h"
#include "fcdcontroller.h"
#include "fcdentity.h"
#include "fcdmorphcontroller.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "tcontrollerobject.h"
#include "tmorph.h"

namespace {

// A new document that the fixture owns, with a base geometry and three more.
struct MorphTestDocument : CioTestDocument {
    // All four geometries have three vertices, so a complete target matches the base vertex for
    // vertex. They differ in one number, the z of vertex 1, which is the loop index: 0 for the
    // base and 2 for geometries[2]. The three shapes ask for the same name, so later checks
    // compare the ids the geometries report, not a literal.
    MorphTestDocument()
    {
        for (int i = 0; i < 4; ++i) {
            document->CreateGeometry(i == 0 ? "base" : "shape", geometries[i].Slot());
            const float xyz[] = {0, 0, 0, 1, 0, float(i), 0, 1, 0};
            const float uv[] = {0, 0, 1, 0, 0, 1};
            geometries[i]->GetPositions()->SetData(3, xyz);
            geometries[i]->GetNormals()->SetData(3, xyz);
            geometries[i]->GetUVs()->SetData(3, uv);
            CioSmartPtr<ICioPolygons> polygons;
            geometries[i]->CreatePolygons(polygons.Slot());
            // Three equal indices per corner: corner n takes entry n of the positions, normals and
            // UVs, in whatever order the three are read.
            const int triangle[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
            polygons->AddPolygon(3, triangle);
        }
    }
    CioSmartPtr<ICioGeometry> geometries[4];
};

// The cast from the native object is unchecked, so pass a morph that a document has made. The
// tests use it to see what the interface wrote into the kit.
FCDController* morphTestController(ICioMorph* morph)
{
    return static_cast<FCDController*>(morph->GetNativeObject());
}

} // namespace

TEST(CioMorph, MethodBaseAndWeightsFollowTheirRules)
{
    MorphTestDocument fixture;
    // Built without a document, so there is no kit controller to write to. Setters that would
    // change something must fail, while getters still answer with neutral values.
    CioSmartPtr<ICioMorph> unbound(new TMorph("loose", nullptr));
    EXPECT_EQ(unbound->Create(), CIO_E_FAILED);
    EXPECT_EQ(unbound->SetMethod(0), CIO_OK); // the current method, even without controller
    EXPECT_EQ(unbound->SetMethod(1), CIO_E_FAILED);
    EXPECT_EQ(unbound->SetBase(fixture.geometries[0]), CIO_E_FAILED);
    EXPECT_EQ(unbound->GetId(), nullptr);
    EXPECT_EQ(unbound->GetSparseTargetVertexCount(0), -1);

    CioSmartPtr<ICioMorph> morph;
    ASSERT_EQ(fixture.document->CreateMorph("smile", morph.Slot()), CIO_OK);
    EXPECT_STREQ(morph->GetId(), "smile");
    EXPECT_EQ(fixture.document->FindMorph("smile"), morph.Get());
    // A method other than 0 or 1 is answered with the null pointer code, not the range code, and
    // the next line shows that the old method stays.
    EXPECT_EQ(morph->SetMethod(2), CIO_E_NULL_POINTER);
    EXPECT_EQ(morph->GetMethod(), 0);
    EXPECT_EQ(morph->SetMethod(1), CIO_OK);
    EXPECT_EQ(morph->GetMethod(), 1);
    FCDMorphController* kit = morphTestController(morph)->GetMorphController();
    // Interface method 1 must arrive in the kit as RELATIVE, because the kit's value is set apart
    // from what GetMethod returns.
    EXPECT_EQ(kit->GetMethod(), FCDMorphController::RELATIVE);

    ASSERT_EQ(morph->SetBase(fixture.geometries[0]), CIO_OK);
    EXPECT_EQ(kit->GetBaseTarget(), fixture.geometries[0]->GetNativeObject());
    // A null base is valid and clears the base on both sides, the interface object and the kit
    // controller. AddTarget below treats null as an error instead.
    EXPECT_EQ(morph->SetBase(nullptr), CIO_OK);
    EXPECT_EQ(morph->GetBase(), nullptr);
    EXPECT_EQ(kit->GetBaseTarget(), nullptr);

    EXPECT_EQ(morph->AddTarget(nullptr, 1), CIO_E_NULL_POINTER);
    ASSERT_EQ(morph->AddTarget(fixture.geometries[1], 0.25f), CIO_OK);
    // Although one target was added, the count reads 0 while index 0 already works for weights. On
    // a newly made morph the count therefore can't serve as the bound for a loop over weights.
    EXPECT_EQ(morph->GetTargetCount(), 0); // counted by the kit only
    // 0.25 and 0.75 are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(morph->GetTargetWeight(0), 0.25f);
    EXPECT_EQ(morph->SetTargetWeight(0, 0.75f), CIO_OK);
    EXPECT_EQ(morph->GetTargetWeight(0), 0.75f);
    // The morph has one complete target, at index 0, so -1 and 1 are the nearest indices outside
    // on either side. It has no sparse target, so both are outside there too. Setters report the
    // range, and getters return 0 for a weight and -1 for a vertex count.
    for (int outside : {-1, 1}) {
        EXPECT_EQ(morph->SetTargetWeight(outside, 1), CIO_E_OUT_OF_RANGE) << outside;
        EXPECT_EQ(morph->GetTargetWeight(outside), 0.0f) << outside;
        CioSmartPtr<ICioAnimatedParameter> parameter;
        EXPECT_FALSE(morph->GetTargetWeightAnimation(outside, parameter.Slot())) << outside;
        EXPECT_EQ(morph->SetSparseTargetWeight(outside, 1), CIO_E_OUT_OF_RANGE) << outside;
        EXPECT_EQ(morph->GetSparseTargetVertexCount(outside), -1) << outside;
    }
    void* part = nullptr;
    EXPECT_EQ(morph->QueryInterface("ICioMorph", &part), static_cast<ICioMorph*>(morph.Get()));
    EXPECT_EQ(morph->QueryInterface("ICioSkin", &part), nullptr);
}

TEST(CioMorph, SparseDataIsMadeOnceAndReused)
{
    MorphTestDocument fixture;
    CioSmartPtr<ICioMorph> morph;
    ASSERT_EQ(fixture.document->CreateMorph("frown", morph.Slot()), CIO_OK);
    // A new morph carries no extra object. The first sparse target makes it, so a morph without
    // sparse targets adds nothing to the controller's extra data.
    EXPECT_EQ(CioFindExtraObject(morphTestController(morph)->GetExtra()), nullptr);
    EXPECT_EQ(morph->AddSparseTarget(nullptr, "none", nullptr, 1, 3), CIO_E_NULL_POINTER);

    CioSmartPtr<ICioIntSource> first;
    ASSERT_EQ(morph->AddSparseTarget(fixture.geometries[1], "frown-1", first.Slot(), 0.5f, 3), CIO_OK);
    // The extra data hands back a general object. The dynamic_cast gives null if it is of another
    // type, which the assertion catches before GetMorph is called.
    auto* carrier = dynamic_cast<TControllerObject*>(CioFindExtraObject(morphTestController(morph)->GetExtra()));
    ASSERT_NE(carrier, nullptr);
    TMorphObject* sparse = carrier->GetMorph();
    ASSERT_NE(sparse, nullptr);
    // The name of this source is built from the morph's id, "frown" plus "-sparse-vertcount". An
    // index source instead keeps the name passed to AddSparseTarget, as "frown-2" shows below.
    EXPECT_STREQ(sparse->GetVertexCounts()->GetName(), "frown-sparse-vertcount");
    CioSmartPtr<ICioIntSource> second;
    ASSERT_EQ(morph->AddSparseTarget(fixture.geometries[2], "frown-2", second.Slot(), 0.25f, 5), CIO_OK);
    // Comparing pointers proves that the second target went into the same carrier and the same
    // morph object. A replaced object would have dropped the first target.
    EXPECT_EQ(CioFindExtraObject(morphTestController(morph)->GetExtra()), carrier);
    EXPECT_EQ(carrier->GetMorph(), sparse);

    EXPECT_EQ(morph->GetSparseTargetCount(), 2);
    EXPECT_EQ(morph->GetSparseTarget(1), fixture.geometries[2].Get());
    EXPECT_EQ(morph->GetSparseTargetIndices(0), first.Get());
    EXPECT_STREQ(second->GetName(), "frown-2");
    // The vertex count is the last argument of AddSparseTarget, stored as given: 5 comes back
    // although the geometry has three positions.
    EXPECT_EQ(morph->GetSparseTargetVertexCount(1), 5);
    EXPECT_EQ(morph->GetSparseTargetVertexCount(2), -1);
    EXPECT_EQ(morph->SetSparseTargetWeight(1, 0.125f), CIO_OK);
    EXPECT_EQ(morph->GetSparseTargetWeight(1), 0.125f);
    EXPECT_EQ(morph->GetSparseTarget(2), nullptr);
}

TEST(CioMorph, SavedMorphsLoadEqualWithSparseTargetsAndAnimatedWeight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("faces.dae").toStdString();
    const std::string plainPath = folder.filePath("plain.dae").toStdString();
    MorphTestDocument fixture;
    CioSmartPtr<ICioMorph> complete;
    ASSERT_EQ(fixture.document->CreateMorph("complete", complete.Slot()), CIO_OK);
    ASSERT_EQ(complete->SetBase(fixture.geometries[0]), CIO_OK);
    ASSERT_EQ(complete->AddTarget(fixture.geometries[1], 0.25f), CIO_OK);
    ASSERT_EQ(complete->AddTarget(fixture.geometries[2], 0.5f), CIO_OK);
    CioSmartPtr<ICioAnimatedParameter> weight;
    ASSERT_TRUE(complete->GetTargetWeightAnimation(1, weight.Slot()));
    ASSERT_EQ(weight->GetValueCount(), 1);
    // The arguments after the first are time and value. Keys at (0, 0) and (2, 1) put the curve at
    // 0.5 for time 1, which is what the loaded curve must give.
    weight->GetCurve(0)->AddKey(0, 0, 0, nullptr);
    weight->GetCurve(0)->AddKey(0, 2, 1, nullptr);
    CioSmartPtr<ICioMorph> sparse;
    ASSERT_EQ(fixture.document->CreateMorph("sparse", sparse.Slot()), CIO_OK);
    ASSERT_EQ(sparse->SetBase(fixture.geometries[0]), CIO_OK);
    // The three targets get weights of about 0.1, 0.2 and 0.3 and the index lists {0, 0}, {0, 1}
    // and {0}. The shorter last list shows that list lengths are kept per target.
    for (int i = 1; i <= 3; ++i) {
        CioSmartPtr<ICioIntSource> indices;
        const std::string name = "sparse-" + std::to_string(i);
        ASSERT_EQ(sparse->AddSparseTarget(fixture.geometries[i], name.c_str(), indices.Slot(), 0.1f * i, 3), CIO_OK);
        const int moved[] = {0, i - 1};
        indices->SetData(i == 3 ? 1 : 2, moved);
    }
    ASSERT_EQ(fixture.document->Save(path.c_str()), CIO_OK);
    // The sparse data is written inside an extra element, so the file must still pass the COLLADA
    // schema.
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(QString::fromStdString(path));
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    // The elements are in the COLLADA namespace, where a plain XPath name would match nothing,
    // hence local-name().
    const OxColladaTools::Result sparseCount =
        OxColladaTools::xpath(QString::fromStdString(path), "count(//*[local-name()='morph_extra']//*[local-name()='source'])");
    EXPECT_TRUE(sparseCount.ok()) << sparseCount.output.toStdString();
    // Weights, targets, the list of index sources, the vertex counts and the three index sources.
    EXPECT_EQ(sparseCount.output.trimmed().toStdString(), "7");
    std::vector<QJsonObject> sparseData;
    // Both morphs are written as controllers, so the one to inspect is picked by its id.
    for (const QJsonObject& controller :
         cioElementsTagged(OxColladaTools::elementTree(QString::fromStdString(path)), "controller")) {
        if (cioElementAttribute(controller, "id") == "sparse")
            sparseData = cioElementsTagged(controller, "morph_extra");
    }
    ASSERT_EQ(sparseData.size(), 1u);
    // Ids made by the morph start with its own id, which is "sparse" here, so the word appears
    // twice in them. The lists are compared in order: the three index sources come before the
    // source that lists them.
    EXPECT_EQ(cioElementAttributes(cioElementsTagged(sparseData[0], "source"), "id"),
              QStringList({"sparse-sparse-morph-weights", "sparse-sparse-vertcount", "sparse-sparse-morph-targets", "sparse-1",
                           "sparse-2", "sparse-3", "sparse-sparse-morph-indices"}));
    const std::vector<QJsonObject> inputs = cioElementsTagged(sparseData[0], "sparse_targets");
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(cioElementAttributes(cioElementsTagged(inputs[0], "input"), "semantic"),
              QStringList({"MORPH_TARGET", "MORPH_SPARSE", "MORPH_WEIGHT", "MORPH_VERT_COUNT"}));
    // The switch affects the next save only, so the file at path keeps its sparse data and
    // plainPath gets none.
    fixture.document->SetWriteExtraData(false);
    ASSERT_EQ(fixture.document->Save(plainPath.c_str()), CIO_OK);

    ICioDocument* loaded = CioCreateDocument();
    ASSERT_EQ(loaded->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded->GetMorphCount(), 2);
    ICioMorph* completeBack = loaded->FindMorph("complete");
    ICioMorph* sparseBack = loaded->FindMorph("sparse");
    ASSERT_TRUE(completeBack && sparseBack);
    EXPECT_TRUE(complete->IsEqual(completeBack));
    EXPECT_TRUE(sparse->IsEqual(sparseBack));
    EXPECT_FALSE(completeBack->IsEqual(sparseBack));
    // After loading, the kit counts the targets, so the count is 2, unlike the 0 a newly made
    // morph reports.
    ASSERT_EQ(completeBack->GetTargetCount(), 2);
    // The loaded document has geometry objects of its own, so ids are compared, not pointers.
    EXPECT_STREQ(completeBack->GetTarget(1)->GetId(), fixture.geometries[2]->GetId());
    EXPECT_EQ(completeBack->GetTargetWeight(0), 0.25f);
    CioSmartPtr<ICioAnimatedParameter> weightBack;
    ASSERT_TRUE(completeBack->GetTargetWeightAnimation(1, weightBack.Slot()));
    EXPECT_FLOAT_EQ(weightBack->GetCurve(0)->Evaluate(1), 0.5f);
    EXPECT_EQ(completeBack->GetSparseTargetCount(), 0);
    ASSERT_EQ(sparseBack->GetSparseTargetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(sparseBack->GetSparseTarget(i)->GetId(), fixture.geometries[i + 1]->GetId()) << i;
        EXPECT_FLOAT_EQ(sparseBack->GetSparseTargetWeight(i), 0.1f * (i + 1)) << i;
        EXPECT_EQ(sparseBack->GetSparseTargetVertexCount(i), 3) << i;
        ICioIntSource* indices = sparseBack->GetSparseTargetIndices(i);
        ASSERT_NE(indices, nullptr) << i;
        EXPECT_EQ(indices->GetCount(), i == 2 ? 1 : 2) << i;
        // The last index tells the lists apart: 0 from {0, 0}, 1 from {0, 1} and 0 from {0}.
        EXPECT_EQ(indices->GetValue(indices->GetCount() - 1), i == 2 ? 0 : i) << i;
    }
    loaded->Release();

    ICioDocument* plain = CioCreateDocument();
    ASSERT_EQ(plain->NewDocument(nullptr), CIO_OK);
    ASSERT_EQ(plain->Load(plainPath.c_str()), CIO_OK);
    EXPECT_TRUE(cioElementsTagged(OxColladaTools::elementTree(QString::fromStdString(plainPath)), "morph_extra").empty());
    // Without extra data the controller itself is still written and loaded. It loses its sparse
    // targets, while the complete morph compares equal as before.
    ASSERT_NE(plain->FindMorph("sparse"), nullptr);
    EXPECT_EQ(plain->FindMorph("sparse")->GetSparseTargetCount(), 0);
    EXPECT_TRUE(complete->IsEqual(plain->FindMorph("complete")));
    plain->Release();
}
