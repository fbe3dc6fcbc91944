/*
 * Feeds document geometries to OxColladaMorphImport and compares the deltas, names and vertex
 * counts of the resulting morphs with hand-worked values. Full targets carry a position for each
 * vertex and create new morphs, while sparse targets carry an index list and fill morphs that
 * already exist under the matching name. The first fixture offers a three-vertex object, and the
 * second derives from it and adds a six-vertex mesh with a part cut from it, to check how indices
 * of the whole turn into indices of the part. Where a test needs full targets to be found through
 * a morph, it reloads the document from a file first and looks the morph up again.
 */
#include "colladaexportfixture.h"
#include "colladaimportdocument.h"
#include "oxcolladamorphimport.h"
#include "oxmeshface.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

#include <memory>

namespace {

using Deltas = QList<QPair<int, OxVec3>>;

// Flattens a morph to index and offset pairs in stored order. A null morph or one without deltas
// gives an empty list, so "no morph" can be compared like any other result.
Deltas deltasOf(const OxMorph* morph)
{
    Deltas list;
    const OxMorphDeltas* deltas = morph ? morph->getDeltas() : nullptr;
    for (int i = 0; deltas && i < deltas->getNumDeltas(); ++i)
        list << qMakePair(deltas->getDeltaIndex(i), deltas->getDeltaVec(i));
    return list;
}

// Order counts: pairs are compared position by position. The size check comes first because the
// loop indexes both lists. Its ASSERT leaves this helper only, so the calling test goes on.
void expectDeltas(const OxMorph* morph, const Deltas& expected)
{
    const Deltas actual = deltasOf(morph);
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << i;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(actual[i].second[axis], expected[i].second[axis], 1e-5) << i << " axis " << axis;
    }
}

OxMorph* addMorph(OxObject* object, const QString& name)
{
    auto* morph = new OxMorph;
    morph->setName(name);
    object->addModifier(morph);
    return morph;
}

// A document geometry under the id and name a test gives (the document
// library makes its own ids valid and unique).
struct NamedTarget : ICioGeometry {
    // Keeps its own copies of id and name, so the pointers GetId and GetName return stay valid
    // while this object lives. The geometry is borrowed and must outlive the wrapper.
    NamedTarget(ICioGeometry* geometry, QByteArray givenId, QByteArray givenName)
        : real(geometry), id(std::move(givenId)), name(std::move(givenName))
    {
    }
    void* QueryInterface(const char* interface, void** out) override { return real->QueryInterface(interface, out); }
    // Instances live on the stack, so reference counting must never end their lifetime.
    void AddRef() override {}
    int Release() override { return 1; }
    bool IsEqual(ICioDom* other) override { return real->IsEqual(other); }
    void* GetNativeObject() override { return real->GetNativeObject(); }
    unsigned long Create() override { return real->Create(); }
    unsigned long Attach(void* native) override { return real->Attach(native); }
    ICioDocument* GetDocument() override { return real->GetDocument(); }
    unsigned long CreateLines(ICioLines** out) override { return real->CreateLines(out); }
    unsigned long CreateLineStrips(ICioLineStrips** out) override { return real->CreateLineStrips(out); }
    unsigned long CreatePolygons(ICioPolygons** out) override { return real->CreatePolygons(out); }
    unsigned long CreateTriFans(ICioTriFans** out) override { return real->CreateTriFans(out); }
    unsigned long CreateTriStrips(ICioTriStrips** out) override { return real->CreateTriStrips(out); }
    const char* GetId() override { return id.constData(); }
    // The text goes to the wrapped geometry, so GetName here still returns the name given at
    // construction.
    unsigned long SetName(const char* text) override { return real->SetName(text); }
    const char* GetName() override { return name.constData(); }
    ICioFloat3Source* GetPositions() override { return real->GetPositions(); }
    ICioFloat3Source* GetNormals() override { return real->GetNormals(); }
    ICioFloat2Source* GetUVs() override { return real->GetUVs(); }
    // The wrapper reports no primitives of any kind, and the matching getters return null to agree
    // with the zero counts. Positions, normals and UVs still come from the wrapped geometry.
    int GetLinesCount() override { return 0; }
    ICioLines* GetLines(int) override { return nullptr; }
    int GetLineStripsCount() override { return 0; }
    ICioLineStrips* GetLineStrips(int) override { return nullptr; }
    int GetPolygonsCount() override { return 0; }
    ICioPolygons* GetPolygons(int) override { return nullptr; }
    int GetTriFansCount() override { return 0; }
    ICioTriFans* GetTriFans(int) override { return nullptr; }
    int GetTriStripsCount() override { return 0; }
    ICioTriStrips* GetTriStrips(int) override { return nullptr; }
    bool HasVertexColors() override { return false; }

    ICioGeometry* real;
    QByteArray id;
    QByteArray name;
};

class ColladaMorphImportTest : public ColladaExportFixture {
protected:
    // Must stay declared before object, whose initialiser reads it: members are built in order of
    // declaration.
    const QList<OxVec3> base{OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0)};
    std::unique_ptr<OxObject> object{ColladaImportDocument::objectWithBase(base)};
    ColladaImportDocument doc;
};

// A given name wins. Otherwise the id is used up to its last dash, so "Blink-L-head" gives
// "Blink-L" and a dash inside the morph's own name survives. "-x" stays whole, since cutting it
// would leave nothing, and with neither name nor id the result is "Morph".
TEST_F(ColladaMorphImportTest, MorphNameOfATarget)
{
    const struct {
        const char* id;
        const char* name;
        QString expected;
    } cases[] = {
        {"blink-geometry", "Blink", "Blink"},
        {"Blink-L-head", "", "Blink-L"},
        {"-x", "", "-x"},
        {"plain", "", "plain"},
        {"", "", "Morph"},
    };
    for (const auto& c : cases) {
        NamedTarget target(doc.geometry("any", {}), c.id, c.name);
        EXPECT_EQ(OxColladaMorphImport::morphNameOf(&target), c.expected) << c.id;
    }
    EXPECT_EQ(OxColladaMorphImport::morphNameOf(nullptr), QString());
}

// Normalized targets hold absolute positions, so the base is subtracted: (0, 0, 2) minus (1, 0, 0)
// at vertex 1 gives (-1, 0, 2). Relative targets hold the offsets themselves. The scale multiplies
// them, so 0.01 at scale 100 becomes 1. Vertices whose offset is zero get no delta.
TEST_F(ColladaMorphImportTest, FullTargetsMakeMorphsOfTheirNonZeroDeltas)
{
    const struct {
        const char* label;
        bool positions;
        float scale;
        QList<OxVec3> target;
        Deltas expected;
    } cases[] = {
        {"normalized equal to the base", true, 1, {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0)}, {}},
        {"relative all zero", false, 1, {OxVec3(), OxVec3(), OxVec3()}, {}},
        {"relative one offset", false, 1, {OxVec3(), OxVec3(0, 0, 2), OxVec3()}, {{1, OxVec3(0, 0, 2)}}},
        {"normalized minus the base",
         true,
         1,
         {OxVec3(0, 0, 0), OxVec3(0, 0, 2), OxVec3(0, 1, 1)},
         {{1, OxVec3(-1, 0, 2)}, {2, OxVec3(0, 0, 1)}}},
        {"relative in metres", false, 100, {OxVec3(0.01f, 0, 0), OxVec3(), OxVec3()}, {{0, OxVec3(1, 0, 0)}}},
        // Positions beyond the base are left out.
        {"longer than the base", false, 1, {OxVec3(), OxVec3(), OxVec3(), OxVec3(5, 5, 5)}, {}},
    };
    // The object is shared by all cases, so each target gets an id of its own, t1, t2 and so on.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ICioGeometry* target = doc.geometry(QByteArray("t" + QByteArray::number(++round)).constData(), {});
        for (const OxVec3& position : c.target)
            target->GetPositions()->AddValue(position.x, position.y, position.z);
        OxMorph* morph = OxColladaMorphImport::createMorphFromTarget(object.get(), c.scale, target, c.positions, nullptr);
        // When no offset remains the result is null, not an empty morph.
        EXPECT_EQ(morph != nullptr, !c.expected.isEmpty());
        expectDeltas(morph, c.expected);
    }
}

// The calls below build on each other, because names taken by earlier morphs of the object decide
// the next one. The shortened id is tried first, then the whole id, then the shortened id with a
// counter. The counter goes on to the first free number, which is why the second "Smile-arm" ends
// as "Smile_2" after "Smile_1" is taken.
TEST_F(ColladaMorphImportTest, FullTargetNamesAreTheirIdsMadeUnique)
{
    const auto make = [this](const char* id, int positions) {
        // The first position is a non-zero offset because a target without one makes no morph and
        // so has no name to test. The remaining positions are zeros that just bring the count up
        // to the requested number.
        ICioGeometry* geometry = doc.geometry("any", {OxVec3(1, 0, 0)});
        for (int i = 1; i < positions; ++i)
            geometry->GetPositions()->AddValue(0, 0, 0);
        NamedTarget target(geometry, id, "");
        OxMorph* morph = OxColladaMorphImport::createMorphFromTarget(object.get(), 1, &target, false, nullptr);
        return morph ? morph->getName() : QString();
    };
    EXPECT_EQ(make("Smile-head", 3), QStringLiteral("Smile"));
    EXPECT_EQ(make("Smile-neck", 3), QStringLiteral("Smile-neck"));
    EXPECT_EQ(make("Smile-neck", 3), QStringLiteral("Smile_1"));
    EXPECT_EQ(make("Smile-arm", 3), QStringLiteral("Smile-arm"));
    EXPECT_EQ(make("Smile-arm", 3), QStringLiteral("Smile_2"));
    // Without an id: named by the number of positions.
    EXPECT_EQ(make("", 2000), QStringLiteral("Morph_2000"));
}

// Runs the same targets once for each kind of holder, with a fresh object each time so that the
// second round does not see deltas of the first.
TEST_F(ColladaMorphImportTest, SparseTargetsFillTheMorphsOfTheirNames)
{
    for (const auto holder : {OxColladaMorphImport::MorphNode, OxColladaMorphImport::AlternateShape}) {
        SCOPED_TRACE(holder);
        std::unique_ptr<OxObject> target{ColladaImportDocument::objectWithBase(base)};
        OxMorph* smile = addMorph(target.get(), QStringLiteral("Smile"));
        OxMorph* frown = addMorph(target.get(), QStringLiteral("Frown"));
        // An odd starting value makes the two outcomes for a count of 0 distinguishable: kept at 7
        // or overwritten with 0.
        frown->getDeltas()->setVertCount(7);
        // The scale of 100 turns the offsets 0.01 and 0.02 below into 1 and 2.
        ColladaImportDocument document(100.0);
        ICioMorph* morph = document.morph("morph", 1);
        // Zero deltas count as deltas; an unknown morph name is passed over.
        ColladaImportDocument::addSparseTarget(morph, document.geometry("Smile-x", {OxVec3(0.01f, 0, 0), OxVec3()}), {2, 0}, 3);
        ColladaImportDocument::addSparseTarget(morph, document.geometry("Frown-x", {OxVec3(0, 0.02f, 0)}), {1}, 0);
        ColladaImportDocument::addSparseTarget(morph, document.geometry("Wink-x", {OxVec3(1, 1, 1)}), {1}, 3);
        OxColladaMorphImport(document.state).importMorphs(target.get(), morph, holder);
        // Offsets pair with indices in file order and are not sorted, so vertex 2 comes before
        // vertex 0.
        expectDeltas(smile, {{2, OxVec3(1, 0, 0)}, {0, OxVec3()}});
        expectDeltas(frown, {{1, OxVec3(0, 2, 0)}});
        EXPECT_EQ(smile->getDeltas()->getVertCount(), 3);
        // A count of 0 says "any" on an alternate shape, nothing on a morph node.
        EXPECT_EQ(frown->getDeltas()->getVertCount(), holder == OxColladaMorphImport::MorphNode ? 7 : 0);
        // Still Smile and Frown: the Wink target did not create a morph of its own.
        EXPECT_EQ(target->getNumModifiers(), 2);
    }
}

// Pairs that do not fit are dropped one at a time. Index 1 takes the first offset and is kept, 3
// is past the last vertex of the base, -1 is below the first, and 2 and 0 have no offset left
// because the geometry holds three. One delta remains.
TEST_F(ColladaMorphImportTest, SparseTargetsOfBadFilesAreCutToWhatFits)
{
    OxMorph* smile = addMorph(object.get(), QStringLiteral("Smile"));
    ICioMorph* morph = doc.morph("morph", 1);
    // More indices than deltas, indices beyond the base and below 0.
    ColladaImportDocument::addSparseTarget(morph, doc.geometry("Smile-x", {OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(0, 0, 1)}),
                                           {1, 3, -1, 2, 0}, 0);
    OxColladaMorphImport(doc.state).importMorphs(object.get(), morph, OxColladaMorphImport::MorphNode);
    expectDeltas(smile, {{1, OxVec3(1, 0, 0)}});
    // The index list is not empty here, so the false result comes from the geometry without
    // positions.
    EXPECT_FALSE(OxColladaMorphImport::addSparseDeltas(object.get(), smile, 1, doc.geometry("empty", {}),
                                                       morph->GetSparseTargetIndices(0), nullptr));
}

// A mesh of six vertices whose group "head" is the triangle 3, 4, 5; the part is that triangle.
class ColladaPartMorphImportTest : public ColladaMorphImportTest {
protected:
    // Builds on the base fixture's setup, so that must run first. Vertex i sits at x = i, which
    // makes the part's positions 3, 4 and 5 match the vertices of its group. A failed ASSERT here
    // also keeps the test body from running.
    void SetUp() override
    {
        ColladaMorphImportTest::SetUp();
        auto* mesh = new OxPolyMesh;
        for (int i = 0; i < 6; ++i)
            mesh->addVertex(OxVec3(float(i), 0, 0));
        mesh->beginEdit();
        mesh->activateFaceGroup(QStringLiteral("body"));
        ASSERT_TRUE(oxtest::addFace(*mesh, {0, 1, 2}));
        // Without this the second triangle would belong to "body" as well as "head".
        mesh->deactivateFaceGroup(QStringLiteral("body"));
        mesh->activateFaceGroup(QStringLiteral("head"));
        ASSERT_TRUE(oxtest::addFace(*mesh, {3, 4, 5}));
        mesh->finishEdit();
        whole.setPolyMesh(mesh);
        // The part numbers its vertices from 0, so its 0, 1 and 2 stand for 3, 4 and 5 of the
        // whole mesh.
        part.setObject(ColladaImportDocument::objectWithBase({OxVec3(3, 0, 0), OxVec3(4, 0, 0), OxVec3(5, 0, 0)}));
    }

    OxPolyShape whole;
    OxNode part{QStringLiteral("head")};
};

// Checks the step from whole-mesh indices to part indices for full and sparse targets. In the full
// one, vertex 4 moves by (4, 1, 0) minus (4, 0, 0), which is (0, 1, 0), and lands on local vertex
// 4 - 3 = 1. The move at vertex 0 lies outside the group and is dropped.
TEST_F(ColladaPartMorphImportTest, PartDeltasLandOnTheLocalVertices)
{
    ICioMorph* full = doc.morph("full", 0);
    // Normalized: the whole mesh's positions, moved at vertices 0 and 4.
    full->AddTarget(doc.geometry("Open-head", {OxVec3(0, 9, 0), OxVec3(1, 0, 0), OxVec3(2, 0, 0), OxVec3(3, 0, 0),
                                               OxVec3(4, 1, 0), OxVec3(5, 0, 0)}),
                    1.0f);
    // Full targets are known to a morph read from a file.
    ASSERT_TRUE(doc.reload(filePath(QStringLiteral("part.dae"))));
    // The reload reads the document anew, so the morph is looked up again by its id instead of
    // using the earlier pointer.
    full = doc.state.document->FindMorph("full");
    ASSERT_NE(full, nullptr);
    OxColladaMorphImport(doc.state).importPartMorphs(&part, QStringLiteral("head"), &whole, full);
    auto* open = qobject_cast<OxMorph*>(part.getObject()->findModifier(QStringLiteral("Open")));
    ASSERT_NE(open, nullptr);
    expectDeltas(open, {{1, OxVec3(0, 1, 0)}});

    ColladaImportDocument sparseDoc;
    ICioMorph* sparse = sparseDoc.morph("sparse", 1);
    OxMorph* smile = addMorph(part.getObject(), QStringLiteral("Smile"));
    OxMorph* wink = addMorph(part.getObject(), QStringLiteral("Wink"));
    // The indices refer to the whole mesh, while the count of 3 is that of the part. Index 5
    // becomes local 2, index 0 is outside the group and takes its offset with it, and index 3
    // becomes local 0 with a zero offset that is kept.
    ColladaImportDocument::addSparseTarget(sparse, sparseDoc.geometry("Smile-x", {OxVec3(0, 0, 1), OxVec3(0, 0, 2), OxVec3()}),
                                           {5, 0, 3}, 3);
    // Made for a cut of another size: passed over.
    ColladaImportDocument::addSparseTarget(sparse, sparseDoc.geometry("Wink-x", {OxVec3(1, 0, 0)}), {4}, 6);
    OxColladaMorphImport(sparseDoc.state).importPartMorphs(&part, QStringLiteral("head"), &whole, sparse);
    expectDeltas(smile, {{2, OxVec3(0, 0, 1)}, {0, OxVec3()}});
    EXPECT_EQ(smile->getDeltas()->getVertCount(), 3);
    expectDeltas(wink, {});
}

// Two lookups fail in turn: a group the mesh does not have, and a node that carries no object.
// Both calls must return without adding a modifier to the part.
TEST_F(ColladaPartMorphImportTest, MissingGroupOrObjectAddsNothing)
{
    ICioMorph* morph = doc.morph("morph", 1);
    morph->AddTarget(doc.geometry("Open-head", {OxVec3(1, 0, 0)}), 1.0f);
    ASSERT_TRUE(doc.reload(filePath(QStringLiteral("part.dae"))));
    morph = doc.state.document->FindMorph("morph");
    OxColladaMorphImport(doc.state).importPartMorphs(&part, QStringLiteral("tail"), &whole, morph);
    OxNode empty(QStringLiteral("empty"));
    OxColladaMorphImport(doc.state).importPartMorphs(&empty, QStringLiteral("head"), &whole, morph);
    EXPECT_EQ(part.getObject()->getNumModifiers(), 0);
}

} // namespace
