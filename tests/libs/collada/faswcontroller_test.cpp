/*
 * Builds documents with skin and morph controllers over simple rows of points, writes them and
 * checks the result from several sides. The file is validated against the schema, searched as a
 * JSON element tree, read by pycollada and imported again. The skin tests share one rule for the
 * influences of a vertex, used both to fill the skin and to compute what a reader should find. The
 * last test gathers the ids and references of a whole scene and requires that each reference has
 * its id.
 */
#include "faswcontroller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasexportdocument.h"
#include "faswritercontext.h"
#include "faswritingtest.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdcontroller.h"
#include "fcdentityreference.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fustringconversion.h"
#include "oxcolladatools.h"

namespace {

// Serves as the number of points of the skinned geometry and as the influence count of the skin,
// which have to agree.
constexpr size_t SKIN_VERTICES = 100;
// Influences name a joint by its index in this list, so the order matters: index 1 is "knee".
const std::vector<std::string> SKIN_JOINTS = {"hip", "knee", "foot"};

// A controller of that id in the document.
FCDController* AddController(FCDocument& document, const char* id)
{
    FCDController* controller = document.GetControllerLibrary()->AddEntity();
    controller->SetDaeId(id);
    return controller;
}

// A geometry of that many points in a row, every three a triangle.
FCDGeometry* AddPointRow(FCDocument& document, const std::string& id, size_t points)
{
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    geometry->SetDaeId(id);
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetDaeId(id + "-positions");
    std::vector<float> values;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < points; ++i) {
        // The y value alternates between 0 and 1, so three points in a row, such as (0, 0), (1, 1)
        // and (2, 0), do not lie on one line and each triangle has an area.
        values.insert(values.end(), {float(i), float(i % 2), 0});
        indices.push_back(uint32_t(i));
    }
    positions->SetData(values, 3);
    FCDGeometryPolygons* triangles = mesh->AddPolygons();
    triangles->GetFaceVertexCounts().assign(points / 3, 3);
    // Cuts the indices down to whole triangles, in step with the face counts. For 100 points that
    // is 33 faces and 99 indices; the last point stays among the positions without being used by a
    // face.
    indices.resize(points / 3 * 3);
    triangles->GetInput(0)->SetIndices(indices);
    return geometry;
}

// Vertex v has 1 + v % 3 influences on joints v, v + 1 ... (modulo three).
std::vector<FCDSkinController::Influence> InfluencesOf(size_t vertex)
{
    // Each row adds up to 1. Just the first consists of a unit weight, which the writer treats in
    // a special way.
    static const std::vector<std::vector<float>> weights = {{1.0f}, {0.25f, 0.75f}, {0.2f, 0.3f, 0.5f}};
    std::vector<FCDSkinController::Influence> influences;
    // The number of influences added so far serves as the offset from the vertex. Vertex 5 takes
    // the third row, as 5 % 3 is 2, and gets joint 2 with 0.2, joint 0 with 0.3 and joint 1 with
    // 0.5. With at most three influences no joint occurs twice.
    for (float weight : weights[vertex % 3])
        influences.emplace_back(int32_t((vertex + influences.size()) % 3), weight);
    return influences;
}

// A controller "body-skin" binding `body` to the three joints, every vertex
// with the influences above.
FCDSkinController* AddSkin(FCDocument& document, FCDGeometry* body)
{
    FCDController* controller = AddController(document, "body-skin");
    FCDSkinController* skin = controller->CreateSkinController();
    skin->SetTarget(body);
    skin->SetBindShapeTransform(FMMatrix44::TranslationMatrix({0, 0, 1.5f}));
    // Each joint gets a different matrix, with joint 2 moved by (0, -2, 0.25), so a wrong order in
    // the file would show up in the comparisons.
    for (size_t j = 0; j < SKIN_JOINTS.size(); ++j)
        skin->AddJoint(SKIN_JOINTS[j], FMMatrix44::TranslationMatrix({0, -float(j), 0.25f}));
    // The count is set before the loop because AddInfluence addresses a vertex by its index.
    skin->SetInfluenceCount(SKIN_VERTICES);
    for (size_t v = 0; v < SKIN_VERTICES; ++v)
        for (const FCDSkinController::Influence& influence : InfluencesOf(v))
            skin->AddInfluence(v, influence.first, influence.second);
    return skin;
}

using FASWControllerTest = FASWritingTest;

// The first descendant of that tag, depth first.
QJsonObject FindElement(const QJsonObject& element, const QString& tag)
{
    for (const QJsonValue& child : element.value("children").toArray()) {
        // A matching child is returned before its own descendants and its later siblings are
        // looked at. An empty object means that nothing was found, which cannot be mistaken for a
        // match, since a match has at least its tag.
        const QJsonObject found =
            child.toObject().value("tag").toString() == tag ? child.toObject() : FindElement(child.toObject(), tag);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Gives a null string for a missing attribute and also for an empty element. A FindElement that
// found nothing can therefore be passed straight in and shows up as an empty value in the
// comparison.
QString AttributeOf(const QJsonObject& element, const QString& name)
{
    for (const QJsonValue& attribute : element.value("attributes").toArray())
        if (attribute.toArray().at(0).toString() == name)
            return attribute.toArray().at(1).toString();
    return {};
}

// The array of the child source of that id.
QJsonObject SourceArrayOf(const QJsonObject& parent, const QString& id)
{
    // Looks at direct children only, so the parent has to be the skin or morph element itself. The
    // array is taken to be the first child of the source.
    for (const QJsonValue& source : parent.value("children").toArray())
        if (AttributeOf(source.toObject(), "id") == id)
            return source.toObject().value("children").toArray().at(0).toObject();
    return {};
}

TEST_F(FASWControllerTest, ASkinIsValidAndReadByOthers)
{
    FCDocument document;
    FCDGeometry* body = AddPointRow(document, "body", SKIN_VERTICES);
    FCDSkinController* skin = AddSkin(document, body);
    const QString path = Write(document, "skin.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject read = OxColladaTools::pyColladaGeometry(path);
    // Ends the test with the reported text, as the checks below need the fields of a reading that
    // worked.
    ASSERT_FALSE(read.contains("probe_failure")) << read.value("probe_failure").toString().toStdString();
    EXPECT_EQ(read.value("errors").toArray(), QJsonArray());
    ASSERT_EQ(read.value("skins").toArray().size(), 1);
    const QJsonObject skinRead = read.value("skins").toArray().at(0).toObject();
    EXPECT_EQ(skinRead.value("joints").toArray(), (QJsonArray{"hip", "knee", "foot"}));
    const QJsonArray matrices = skinRead.value("inverse_bind_matrices").toArray();
    ASSERT_EQ(matrices.size(), 3);
    for (size_t j = 0; j < SKIN_JOINTS.size(); ++j) {
        const FMMatrix44& expected = skin->GetJoint(j).bindPoseInverse;
        // The matrix is read as 16 numbers row by row, while FMMatrix44 is indexed by column
        // first. The y translation is at row 1, column 3: number 7 of the list and expected[3][1],
        // which is -1 for the second joint.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_FLOAT_EQ(float(matrices.at(int(j)).toArray().at(row * 4 + column).toDouble()), expected[column][row]);
    }
    const QJsonArray influences = skinRead.value("influences").toArray();
    ASSERT_EQ(influences.size(), int(SKIN_VERTICES));
    for (size_t v = 0; v < SKIN_VERTICES; ++v) {
        const std::vector<FCDSkinController::Influence> expected = InfluencesOf(v);
        const QJsonArray pairs = influences.at(int(v)).toArray();
        ASSERT_EQ(pairs.size(), int(expected.size())) << v;
        for (size_t k = 0; k < expected.size(); ++k) {
            // The reader gives the name of the joint and not its index, so the expected index is
            // looked up in the joint list. A wrong joint order in the file would therefore fail
            // here.
            EXPECT_EQ(pairs.at(int(k)).toArray().at(0).toString().toStdString(), SKIN_JOINTS[size_t(expected[k].first)]) << v;
            EXPECT_NEAR(pairs.at(int(k)).toArray().at(1).toDouble(), expected[k].second, 1e-6) << v;
        }
    }

    // Unit weights all share the list's leading 1.
    const QJsonObject tree = OxColladaTools::elementTree(path);
    // Vertex 0 has a unit weight and adds nothing to the leading 1, vertex 1 adds 0.25 and 0.75,
    // and vertex 2 goes on with 0.2. The space at the end makes sure that 0.2 is the complete
    // number.
    EXPECT_TRUE(
        SourceArrayOf(FindElement(tree, "skin"), "body-skin-weights").value("text").toString().startsWith("1 0.25 0.75 0.2 "));
    // The count is that of the vertices and not of the influences, of which there are 34 * 1 + 33
    // * 2 + 33 * 3 = 199.
    EXPECT_EQ(AttributeOf(FindElement(tree, "vertex_weights"), "count"), "100");
    EXPECT_EQ(AttributeOf(FindElement(tree, "skin"), "source"), "#body");
}

TEST_F(FASWControllerTest, UnitWeightsWriteOnlyTheLeadingOne)
{
    FCDocument document;
    FCDGeometry* body = AddPointRow(document, "body", 3);
    FCDSkinController* skin = AddController(document, "rigid")->CreateSkinController();
    skin->SetTarget(body);
    skin->AddJoint("hip", FMMatrix44());
    skin->SetInfluenceCount(3);
    // The middle vertex gets a weight just below 1. It is near enough to be written as the shared
    // leading entry, so it must not add a second number to the list.
    for (size_t v = 0; v < 3; ++v)
        skin->AddInfluence(v, 0, v == 1 ? 0.99995f : 1.0f);
    const QJsonObject tree = OxColladaTools::elementTree(Write(document, "rigid.dae"));
    EXPECT_EQ(SourceArrayOf(FindElement(tree, "skin"), "rigid-weights").value("text").toString(), "1");
    EXPECT_EQ(FindElement(tree, "vcount").value("text").toString(), "1 1 1");
    // The numbers are pairs of joint index and weight index. Each of the three vertices uses joint
    // 0 and weight 0.
    EXPECT_EQ(FindElement(tree, "v").value("text").toString(), "0 0 0 0 0 0");
}

TEST_F(FASWControllerTest, AMorphNamesItsTargetsAndWeights)
{
    FCDocument document;
    FCDGeometry* base = AddPointRow(document, "face", 3);
    FCDGeometry* smile = AddPointRow(document, "smile", 3);
    FCDMorphController* morph = AddController(document, "face-morph")->CreateMorphController();
    morph->SetMethod(FCDMorphController::RELATIVE);
    morph->SetBaseTarget(base);
    FCDMorphTarget* first = morph->AddTarget();
    first->SetGeometry(smile);
    first->GetWeight() = 0.5f;
    morph->AddTarget()->GetWeight() = 0.25f; // no geometry
    const QString path = Write(document, "morph.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject tree = OxColladaTools::elementTree(path);
    const QJsonObject written = FindElement(tree, "morph");
    EXPECT_EQ(AttributeOf(written, "method"), "RELATIVE");
    EXPECT_EQ(AttributeOf(written, "source"), "#face");
    // Sums up each source in one line: its id, the tag and text of its array, then the name and
    // type of its param. One comparison then covers the content, the order and the number of the
    // sources.
    QStringList sources;
    for (const QJsonValue& child : written.value("children").toArray()) {
        const QJsonObject element = child.toObject();
        if (element.value("tag").toString() != "source")
            continue;
        const QJsonObject array = element.value("children").toArray().at(0).toObject();
        sources << AttributeOf(element, "id") + ": " + array.value("tag").toString() + " " + array.value("text").toString() +
                       " " + AttributeOf(FindElement(element, "param"), "name") + " " +
                       AttributeOf(FindElement(element, "param"), "type");
    }
    // The target without a geometry has no id to give and is written as UNKNOWN_IDREF. The list is
    // then a Name_array, as an IDREF_array may hold only ids that exist in the file, while the
    // param still tells the reader that ids are meant.
    EXPECT_EQ(sources, (QStringList{"face-morph-targets: Name_array smile UNKNOWN_IDREF MORPH_TARGET IDREF_array",
                                    "face-morph-morph_weights: float_array 0.5 0.25 MORPH_WEIGHT float"}));
    const QJsonArray inputs = FindElement(written, "targets").value("children").toArray();
    // One input for the targets and one for the weights, in this order, which the two index
    // accesses below rely on.
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(AttributeOf(inputs.at(0).toObject(), "semantic"), "MORPH_TARGET");
    EXPECT_EQ(AttributeOf(inputs.at(1).toObject(), "source"), "#face-morph-morph_weights");

    // An animated weight is driven through its element of the weights source.
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    // Held by reference, so that the curve is attached to the weight of the morph itself. This is
    // the target without a geometry; its weight still has its place in the source and can be
    // animated.
    FCDParameterAnimatableFloat& animated = morph->GetTarget(1)->GetWeight();
    animated.GetOrCreateAnimated()->AddCurve(0, channel->AddCurve());
    // The exporter is made here, without the Write helper, because it has to be asked for the
    // target of the channel once the file is written.
    FASExportDocument exporter(&document);
    FASWriterContext context;
    ASSERT_TRUE(context.WriteFile(exporter, folder.filePath("animated.dae").toStdString()));
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(exporter.FindChannelTarget(channel), nullptr);
    EXPECT_EQ(exporter.FindChannelTarget(channel)->target, "face-morph-morph_weights[1]");
}

// Targets that all have geometry go as references, which other readers
// resolve; the form above keeps a missing one from breaking the schema.
TEST_F(FASWControllerTest, MorphTargetsWithGeometriesAreReferences)
{
    FCDocument document;
    FCDGeometry* base = AddPointRow(document, "face", 3);
    FCDMorphController* morph = AddController(document, "face-morph")->CreateMorphController();
    morph->SetBaseTarget(base);
    // Every target has a geometry here, in contrast to the test before, so the list is expected as
    // an IDREF_array and the type of its param as IDREF.
    for (const char* name : {"smile", "frown"})
        morph->AddTarget()->SetGeometry(AddPointRow(document, name, 3));
    const QString path = Write(document, "references.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject written = FindElement(OxColladaTools::elementTree(path), "morph");
    const QJsonObject array = SourceArrayOf(written, "face-morph-targets");
    EXPECT_EQ(array.value("tag").toString(), "IDREF_array");
    EXPECT_EQ(array.value("text").toString(), "smile frown");
    // The source of the targets is the first child of the morph. Searching from there keeps the
    // param of the weights source out of the result.
    const QJsonObject targets = written.value("children").toArray().at(0).toObject();
    EXPECT_EQ(AttributeOf(FindElement(targets, "param"), "type"), "IDREF");
}

TEST_F(FASWControllerTest, AWrittenSkinAndMorphReadBackEqual)
{
    FCDocument document;
    FCDGeometry* body = AddPointRow(document, "body", SKIN_VERTICES);
    // Has as many points as the base, since a morph blends its targets vertex by vertex.
    FCDGeometry* smile = AddPointRow(document, "smile", SKIN_VERTICES);
    FCDSkinController* skin = AddSkin(document, body);
    FCDMorphController* morph = AddController(document, "body-morph")->CreateMorphController();
    morph->SetMethod(FCDMorphController::RELATIVE);
    morph->SetBaseTarget(body);
    morph->AddTarget()->SetGeometry(smile);
    morph->GetTarget(0)->GetWeight() = 0.75f;

    FCDocument read;
    ASSERT_TRUE(archive.ImportFile(Write(document, "controllers.dae").toStdString().c_str(), &read));
    ASSERT_EQ(read.GetControllerLibrary()->GetEntityCount(), 2u);
    const FCDSkinController* readSkin = read.FindController("body-skin")->GetSkinController();
    ASSERT_NE(readSkin, nullptr);
    // Both sides belong to the read document: the skin must be linked to the geometry that was
    // read along with it.
    EXPECT_EQ(readSkin->GetTarget(), read.FindGeometry("body"));
    // The matrices are compared exactly. Their entries, such as 1.5, 0.25 and whole numbers, have
    // short decimal forms that a float holds without rounding, so the text loses nothing.
    EXPECT_EQ(readSkin->GetBindShapeTransform(), skin->GetBindShapeTransform());
    ASSERT_EQ(readSkin->GetJointCount(), SKIN_JOINTS.size());
    for (size_t j = 0; j < SKIN_JOINTS.size(); ++j) {
        EXPECT_EQ(readSkin->GetJoint(j).id, SKIN_JOINTS[j]);
        EXPECT_EQ(readSkin->GetJoint(j).bindPoseInverse, skin->GetJoint(j).bindPoseInverse);
    }
    ASSERT_EQ(readSkin->GetInfluenceCount(), SKIN_VERTICES);
    for (size_t v = 0; v < SKIN_VERTICES; ++v) {
        const FCDSkinController::VertexInfluences influences = readSkin->GetVertexInfluence(v);
        ASSERT_EQ(influences.size(), skin->GetVertexInfluence(v).size()) << v;
        for (size_t k = 0; k < influences.size(); ++k) {
            EXPECT_EQ(influences[k].first, skin->GetVertexInfluence(v)[k].first) << v;
            // Weights such as 0.2 have no exact float and pass through decimal text, hence the
            // tolerance.
            EXPECT_NEAR(influences[k].second, skin->GetVertexInfluence(v)[k].second, 1e-6) << v;
        }
    }
    const FCDMorphController* readMorph = read.FindController("body-morph")->GetMorphController();
    ASSERT_NE(readMorph, nullptr);
    EXPECT_EQ(readMorph->GetMethod(), FCDMorphController::RELATIVE);
    EXPECT_EQ(readMorph->GetBaseTarget(), read.FindGeometry("body"));
    ASSERT_EQ(readMorph->GetTargetCount(), 1u);
    EXPECT_EQ(readMorph->GetTarget(0)->GetGeometry(), read.FindGeometry("smile"));
    EXPECT_FLOAT_EQ(readMorph->GetTarget(0)->GetWeight(), 0.75f);
}

// The ids of a written document and the ids it refers to: "#id" references
// and the names of a morph's targets (a skin's joint names are sids).
void CollectControllerTestReferences(const QJsonObject& element, QStringList& ids, QStringList& references, bool inMorph = false)
{
    const QString tag = element.value("tag").toString();
    // Once set, the flag holds for everything below the morph, as the array with the names lies
    // inside a source. It is passed by value, so elements after the morph are not affected, and
    // the Name_array of a skin is left out.
    inMorph = inMorph || tag == "morph";
    for (const QJsonValue& attribute : element.value("attributes").toArray()) {
        const QString name = attribute.toArray().at(0).toString();
        const QString value = attribute.toArray().at(1).toString();
        // References lose their "#", so "#body" becomes "body" and can be compared directly with
        // the ids. A url or source without the "#" is not counted as a reference.
        if (name == "id")
            ids << value;
        else if ((name == "url" || name == "source") && value.startsWith('#'))
            references << value.mid(1);
    }
    // Empty text is left out because splitting it would give one empty reference, which no id
    // could match.
    if (inMorph && (tag == "Name_array" || tag == "IDREF_array") && element.value("text").toString() != QString())
        references << element.value("text").toString().split(' ');
    for (const QJsonValue& child : element.value("children").toArray())
        CollectControllerTestReferences(child.toObject(), ids, references, inMorph);
}

// A morph names its base as a skin does ("#id", as the schema's URI form
// asks); assimp 5.2 looks a morph's base up with the "#" kept and refuses
// such files, which is its own limit.
TEST_F(FASWControllerTest, EveryReferenceOfAWrittenSceneWithSkinAndMorphResolves)
{
    FCDocument document;
    FCDGeometry* body = AddPointRow(document, "body", 6);
    // AddSkin fills in influences for 100 vertices, but this body has six points. The count is
    // reduced to match the geometry.
    AddSkin(document, body)->SetInfluenceCount(6);
    FCDController* morphed = AddController(document, "body-morph");
    FCDMorphController* morph = morphed->CreateMorphController();
    morph->SetBaseTarget(body);
    morph->AddTarget()->SetGeometry(AddPointRow(document, "smile", 6));
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("scene");
    // Makes the file refer to the scene by its id, which the check for "scene" below looks for.
    document.GetVisualSceneRootReference()->SetEntity(scene);
    FCDSceneNode* node = scene->AddChildNode();
    node->SetDaeId("figure");
    node->AddInstance(morphed);
    node->AddInstance(document.FindController("body-skin"));
    const QString path = Write(document, "scene.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    QStringList ids, references;
    CollectControllerTestReferences(OxColladaTools::elementTree(path), ids, references);
    // These three make sure that the references of the scene, the controller instance and the
    // morph target were collected at all. With an empty list the loop below would pass without
    // checking anything.
    EXPECT_TRUE(references.contains("scene")) << references.join(' ').toStdString();
    EXPECT_TRUE(references.contains("body-morph")) << references.join(' ').toStdString();
    EXPECT_TRUE(references.contains("smile")) << references.join(' ').toStdString();
    for (const QString& reference : references)
        EXPECT_TRUE(ids.contains(reference)) << reference.toStdString();
}

} // namespace
