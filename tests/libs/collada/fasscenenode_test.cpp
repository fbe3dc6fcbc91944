// Node trees of visual scenes: what the reader makes of node elements and
// the kit's node extras, and what the writer puts back.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fastestimport.h"
#include "fastransform.h"
#include "fcdanimated.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdcontrollerinstance.h"
#include "fcdeffect.h"
#include "fcdeffectstandard.h"
#include "fcdenode.h"
#include "fcdentityinstance.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdgeometryinstance.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fcdimage.h"
#include "fcdlayer.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdscenenodelod.h"
#include "fcdskincontroller.h"
#include "fcdtaim.h"
#include "fcdtexture.h"
#include "fcdtpath.h"
#include "fcdtquaternion.h"
#include "fcdtransform.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdttranslation.h"
#include "oxcolladatools.h"

namespace {

using Entry = FASReportLog::Entry;

// Eight points of four numbers each, the corners of the unit cube with a fourth number of 1, with
// x changing fastest. The tests compare the text itself, so the spacing matters too.
const std::string BOUNDING_BOX = "0 0 0 1 1 0 0 1 0 1 0 1 1 1 0 1 0 0 1 1 1 0 1 1 0 1 1 1 1 1 1 1";

// Wraps the nodes in the one visual scene "vs" and makes it the scene of the document. The scene's
// extra has to follow the nodes, which is why it is a parameter of its own.
std::string SceneDocument(const std::string& nodes, const std::string& sceneExtra = std::string())
{
    return "<COLLADA><library_visual_scenes><visual_scene id=\"vs\">" + nodes + sceneExtra +
           "</visual_scene></library_visual_scenes><scene><instance_visual_scene url=\"#vs\"/></scene></COLLADA>";
}

bool Import(FCDocument& document, const std::string& text)
{
    return FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size());
}

// The first visual scene, which the tests use as the parent of the top nodes. The import must have
// succeeded, since nothing here checks for an empty library.
FCDSceneNode* Scene(FCDocument& document)
{
    return document.GetVisualSceneLibrary()->GetEntity(0);
}

std::vector<int> TransformTypes(const FCDSceneNode* node)
{
    // The types are gathered as plain ints in the order of the node's transforms, so a single
    // comparison checks both kind and order.
    std::vector<int> types;
    for (size_t i = 0; i < node->GetTransformCount(); ++i)
        types.push_back(node->GetTransform(i)->GetType());
    return types;
}

// Names of the nodes left in the techniques of the extra's default type.
std::vector<std::string> DefaultExtraNodes(FCDExtra* extra)
{
    std::vector<std::string> names;
    // An extra without the default type gives an empty list, the same as one whose techniques have
    // been emptied, so a test can compare with an empty vector in both situations.
    if (FCDEType* type = extra->FindType(std::string()))
        for (size_t t = 0; t < type->GetTechniqueCount(); ++t)
            for (size_t i = 0; i < type->GetTechnique(t)->GetChildNodeCount(); ++i)
                names.push_back(type->GetTechnique(t)->GetChildNode(i)->GetName());
    return names;
}

// One element with its text and the transform it should become; values holds what the transform
// should list, padding included.
struct TransformCase {
    const char* element;
    const char* text;
    int type;
    std::vector<float> values;
};

TEST(FASSceneNodeTest, TransformValuesArePaddedWithZerosAndExtraValuesIgnored)
{
    // The length is fixed by the kind of transform: "1" for a translate becomes 1 0 0, and five
    // numbers for a scale lose the last two. A matrix with twelve numbers gets four zeros as its
    // last row, so the gap isn't filled from an identity matrix. An empty skew becomes seven
    // zeros.
    const std::vector<TransformCase> cases = {
        {"translate", "1 2 3", FCDTransform::TRANSLATION, {1, 2, 3}},
        {"translate", "1", FCDTransform::TRANSLATION, {1, 0, 0}},
        {"scale", "2 3 4 5 6", FCDTransform::SCALE, {2, 3, 4}},
        {"rotate", "0 1 0", FCDTransform::ROTATION, {0, 1, 0, 0}},
        {"rotate", "0 0 1 90", FCDTransform::ROTATION, {0, 0, 1, 90}},
        {"quaternion", "0.5 0.5 0.5 0.5", FCDTransform::QUATERNION, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"matrix", "1 2 3 4 5 6 7 8 9 10 11 12", FCDTransform::MATRIX, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0}},
        {"lookat", "1 2 3 4 5 6 0 1 0", FCDTransform::LOOKAT, {1, 2, 3, 4, 5, 6, 0, 1, 0}},
        {"skew", "30 1 0 0 0 1 0", FCDTransform::SKEW, {30, 1, 0, 0, 0, 1, 0}},
        {"skew", "", FCDTransform::SKEW, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const TransformCase& c : cases) {
        const std::string what = std::string(c.element) + " '" + c.text + "'";
        FCDocument document;
        // The sid is given to every kind of transform, because each has to keep it.
        const std::string node =
            "<node id=\"n\"><" + std::string(c.element) + " sid=\"t\">" + c.text + "</" + c.element + "></node>";
        ASSERT_TRUE(Import(document, SceneDocument(node))) << what;
        FCDSceneNode* read = Scene(document)->GetChild(0);
        // Exactly one transform, so surplus numbers did not turn into something else; it also
        // guards the lookups of transform 0.
        ASSERT_EQ(read->GetTransformCount(), 1u) << what;
        EXPECT_EQ(read->GetTransform(0)->GetType(), c.type) << what;
        EXPECT_EQ(read->GetTransform(0)->GetSubId(), "t") << what;
        // Comparing whole vectors checks the number of values along with the values.
        EXPECT_EQ(FASTransform::GetValues(read->GetTransform(0)), c.values) << what;
    }
}

TEST(FASSceneNodeTest, TransformsAreTargetsUnderTheNodeIdAndTheirSid)
{
    FCDocument document;
    // The node has both an id and a sid, and the channel's target begins with the id "n", then the
    // sid of the transform, then the component.
    FCDAnimationCurve* curve = ImportWithAnimation(
        document, SceneDocument("<node id=\"n\" sid=\"ns\"><translate sid=\"move\">1 2 3</translate></node>"), "n/move.Y");
    FCDTransform* transform = Scene(document)->GetChild(0)->GetTransform(0);
    // Asserted because the animated value is used right after.
    ASSERT_TRUE(transform->IsAnimated());
    // The Y of the target is component 1 of the translation, counted from X at 0.
    EXPECT_EQ(transform->GetAnimated()->GetCurves(1).size(), 1u);
    // The same curve object is expected, not an equal one.
    EXPECT_EQ(transform->GetAnimated()->GetCurves(1)[0], curve);
}

TEST(FASSceneNodeTest, NodeKindsAndKitExtrasAreRead)
{
    // Five top nodes, each for one feature. "notlod" has the level-of-detail extra without the LOD
    // type, "hidden" mixes an element the reader takes with one it must leave, and "ordered" has
    // three plain transforms and three from the kit's extra. The LOD node also has a technique of
    // another profile in front, which must not stop the right one from being found. The target
    // "#hidden" and the others name nodes by id.
    const std::string nodes =
        "<node id=\"joint\" sid=\"j\" type=\"JOINT\"><node id=\"plainnode\" type=\"NODE\"/></node>"
        "<node id=\"lod\" type=\"LOD\"><extra type=\"lod_info\"><technique profile=\"OTHER\"><x/></technique>"
        "<technique profile=\"FCOLLADA\"><min_lod_pixels>10</min_lod_pixels><max_lod_pixels>200</max_lod_pixels>"
        "<lod_bounding_box>" +
        BOUNDING_BOX +
        "</lod_bounding_box></technique></extra></node>"
        "<node id=\"notlod\"><extra type=\"lod_info\"><technique profile=\"FCOLLADA\"><min_lod_pixels>3</min_lod_pixels>"
        "</technique></extra></node>"
        "<node id=\"hidden\"><extra><technique profile=\"FCOLLADA\"><visibility>0</visibility><kept>1</kept>"
        "</technique></extra></node>"
        "<node id=\"ordered\"><translate>1 0 0</translate><rotate>0 1 0 90</rotate><scale>2 2 2</scale>"
        "<extra type=\"transforms\"><technique profile=\"FCOLLADA\"><quaternion transform_insert=\"1\">0 0 0 1</quaternion>"
        "<aim_constraint transform_insert=\"1\"><target>#joint</target><roll>15</roll></aim_constraint>"
        "<path_constraint transform_insert=\"99\"><target weight=\"0.25\">#lod</target><target>#hidden</target>"
        "<percent_along>0.5</percent_along></path_constraint></technique></extra></node>";
    // The times and the layers come from techniques of different profiles. A layer may be an
    // element called layer or another element whose type attribute says so, and the third has no
    // name, so it can't become a layer.
    const std::string sceneExtra = "<extra><technique profile=\"FCOLLADA\"><start_time>1.5</start_time><end_time>4</end_time>"
                                   "</technique><technique profile=\"MAYA\"><layer name=\"Body\">joint lod</layer>"
                                   "<x type=\"layer\" name=\"Props\"/><layer>unnamed</layer></technique></extra>";
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(Import(document, SceneDocument(nodes, sceneExtra)));
    // Nothing in these extras is worth a report, neither the unnamed layer nor the insert index
    // past the end.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    FCDSceneNode* scene = Scene(document);
    // "plainnode" is not among the five, because it is a child of "joint".
    ASSERT_EQ(scene->GetChildrenCount(), 5u);

    FCDSceneNode* joint = scene->GetChild(0);
    EXPECT_TRUE(joint->GetJointFlag());
    EXPECT_EQ(joint->GetSubId(), "j");
    // The joint flag is not handed down: a NODE under a JOINT is an ordinary node.
    EXPECT_FALSE(joint->GetChild(0)->GetJointFlag());

    // Asserted because the static cast on the next line relies on it.
    ASSERT_EQ(scene->GetChild(1)->GetType(), FCDEntity::SCENE_NODE_LOD);
    auto* lod = static_cast<FCDSceneNodeLOD*>(scene->GetChild(1));
    EXPECT_FLOAT_EQ(lod->GetMinPixels(), 10);
    EXPECT_FLOAT_EQ(lod->GetMaxPixels(), 200);
    EXPECT_EQ(lod->GetBoundingBox(), BOUNDING_BOX);
    // The type attribute decides about the class of the node; the extra alone does not make it a
    // level-of-detail node.
    EXPECT_EQ(scene->GetChild(2)->GetType(), FCDEntity::SCENE_NODE);
    EXPECT_NE(scene->GetChild(2)->GetExtra()->FindType("lod_info"), nullptr) << "kept as a plain extra";

    FCDSceneNode* hidden = scene->GetChild(3);
    EXPECT_FLOAT_EQ(hidden->GetVisibility().Get(), 0);
    // The visibility element has become a value of the node and is gone from the extra, while the
    // unknown element beside it stays for the next save.
    EXPECT_EQ(DefaultExtraNodes(hidden->GetExtra()), (std::vector<std::string>{"kept"}));

    FCDSceneNode* ordered = scene->GetChild(4);
    // The file gives translation, rotation and scale. The quaternion goes in at 1, the aim has the
    // same index and lands after it, so equal indices keep their file order. The path's index of
    // 99 is past the end and puts it last.
    EXPECT_EQ(TransformTypes(ordered), (std::vector<int>{FCDTransform::TRANSLATION, FCDTransform::QUATERNION, FCDTransform::AIM,
                                                         FCDTransform::ROTATION, FCDTransform::SCALE, FCDTransform::PATH}));
    auto* aim = static_cast<FCDTAim*>(ordered->GetTransform(2));
    // The target text "#joint" has become a link to the node itself.
    EXPECT_EQ(aim->GetTargetNode(), joint);
    EXPECT_FLOAT_EQ(aim->GetRoll().Get(), 15);
    auto* path = static_cast<FCDTPath*>(ordered->GetTransform(5));
    ASSERT_EQ(path->GetTargetCount(), 2u);
    EXPECT_EQ(path->GetTargetNode(0), lod);
    EXPECT_FLOAT_EQ(path->GetWeight(0), 0.25f);
    EXPECT_EQ(path->GetTargetNode(1), hidden);
    // A target without a weight attribute counts with weight 1.
    EXPECT_FLOAT_EQ(path->GetWeight(1), 1);
    EXPECT_FLOAT_EQ(path->GetPercentAlong().Get(), 0.5f);

    // The start time is optional, hence the question whether there is one before its value is
    // checked.
    EXPECT_TRUE(document.HasStartTime());
    EXPECT_FLOAT_EQ(document.GetStartTime(), 1.5f);
    EXPECT_FLOAT_EQ(document.GetEndTime(), 4);
    // Two of the three layers were read; asserted because both are taken by index.
    ASSERT_EQ(document.GetLayerCount(), 2u);
    EXPECT_EQ(document.GetLayer(0)->name, "Body");
    // The text of a layer is a list of names separated by spaces. The "Props" layer has no text.
    EXPECT_EQ(document.GetLayer(0)->objects, (std::vector<std::string>{"joint", "lod"}));
    EXPECT_EQ(document.GetLayer(1)->name, "Props");
    EXPECT_EQ(DefaultExtraNodes(scene->GetExtra()), (std::vector<std::string>{"layer"})) << "a layer without name stays";
}

struct ReportCase {
    const char* what;
    std::string text;
    bool result;
    std::vector<Entry> reports;
};

TEST(FASSceneNodeTest, BadTargetsAndElementsAreReported)
{
    const std::vector<ReportCase> cases = {
        {"aim at a missing node",
         SceneDocument("<node id=\"a\"><extra type=\"transforms\"><technique profile=\"FCOLLADA\"><aim_constraint>"
                       "<target>#missing</target></aim_constraint></technique></extra></node>"),
         true,
         {{1, 195, 0}, {0, 199, 0}}},
        {"path with a missing and an empty target",
         SceneDocument("<node id=\"a\"><extra type=\"transforms\"><technique profile=\"FCOLLADA\"><path_constraint>"
                       "<target>#missing</target><target/></path_constraint></technique></extra></node>"),
         true,
         {{1, 195, 0}, {0, 199, 0}}},
        {"unknown node child", SceneDocument("<node id=\"a\">\n<bogus/></node>"), true, {{1, 165, 2}, {0, 199, 0}}},
        {"not a node in the visual scene library",
         "<COLLADA><library_visual_scenes>\n<camera id=\"c\"/></library_visual_scenes></COLLADA>",
         false,
         {{2, 3, 2}}},
    };
    for (const ReportCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        // The result is part of the table, so a failing import is an expected outcome here and its
        // entries are still compared.
        EXPECT_EQ(Import(document, c.text), c.result) << c.what;
        // A copy, because the closing entry may be taken off it.
        std::vector<Entry> entries = log.Entries();
        // The failed import's closing report is not part of the table.
        if (!c.result && !entries.empty())
            entries.pop_back();
        EXPECT_EQ(entries, c.reports) << c.what;
    }
    // The first case is read again to see what is left in the document: the aim transform is kept,
    // with no target node.
    FCDocument document;
    ASSERT_TRUE(Import(document, cases[0].text));
    EXPECT_EQ(static_cast<FCDTAim*>(Scene(document)->GetChild(0)->GetTransform(0))->GetTargetNode(), nullptr);
}

// The target is the text in the camera's extra, and aimedAt is the id of the node that both aims
// should reach, or null when they should have none.
struct AimCase {
    const char* what;
    const char* target;
    const char* aimedAt;
    std::vector<Entry> reports;
};

TEST(FASSceneNodeTest, EveryNodeInstancingAnEntityWithATargetAimsAtIt)
{
    // Two nodes instance the camera, so each problem is reported twice, once per aim. A node that
    // isn't in the document gives 195, and a target in another file gives 192 without any try to
    // aim at the local "goal" of the same name.
    const std::vector<AimCase> cases = {
        {"a node of the document", "#goal", "goal", {{0, 199, 0}}},
        {"a missing node", "#nowhere", nullptr, {{1, 195, 0}, {1, 195, 0}, {0, 199, 0}}},
        {"another file", "other.dae#goal", nullptr, {{1, 192, 0}, {1, 192, 0}, {0, 199, 0}}},
    };
    for (const AimCase& c : cases) {
        // Node "a" has no transform of its own and "b" has one, so the aim is tested both as the
        // sole transform and behind another. "goal" comes after the nodes that aim at it.
        const std::string text =
            "<COLLADA><library_cameras><camera id=\"cam\"><extra><technique profile=\"FCOLLADA\"><target>" +
            std::string(c.target) +
            "</target></technique></extra></camera></library_cameras><library_visual_scenes><visual_scene id=\"vs\">"
            "<node id=\"a\"><instance_camera url=\"#cam\" sid=\"view\" name=\"View\"/></node>"
            "<node id=\"b\"><translate/><instance_camera url=\"#cam\"/></node><node id=\"goal\"/>"
            "</visual_scene></library_visual_scenes></COLLADA>";
        FASReportLog log;
        FCDocument document;
        ASSERT_TRUE(Import(document, text)) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
        // Both nodes have to pass, since a target handled for the first instance alone would leave
        // "b" without an aim.
        for (const char* id : {"a", "b"}) {
            FCDSceneNode* node = document.FindSceneNode(id);
            ASSERT_EQ(node->GetInstanceCount(), 1u) << c.what << " " << id;
            EXPECT_EQ(node->GetInstance(0)->GetEntity(), document.GetCameraLibrary()->GetEntity(0)) << c.what;
            // The aim is added behind the node's own transforms, so it is the last one.
            FCDTransform* last = node->GetTransform(node->GetTransformCount() - 1);
            ASSERT_EQ(last->GetType(), FCDTransform::AIM) << c.what << " " << id;
            // Even with a target that can't be found the aim transform is there; it just has no
            // node.
            EXPECT_EQ(static_cast<FCDTAim*>(last)->GetTargetNode(), c.aimedAt ? document.FindSceneNode(c.aimedAt) : nullptr)
                << c.what << " " << id;
        }
        // The sid and name of the instance element belong to the instance, not to the camera.
        FCDEntityInstance* named = document.FindSceneNode("a")->GetInstance(0);
        EXPECT_EQ(named->GetWantedSubId(), "view");
        EXPECT_EQ(named->GetName(), "View");
        // The target has been taken out of the camera's extra, in the failing cases too. This must
        // not happen before both nodes have had their aim.
        EXPECT_FALSE(document.GetCameraLibrary()->GetEntity(0)->GetExtra()->HasContent()) << c.what;
    }
}

std::string MaterialBindingText(FCDGeometryInstance* instance)
{
    // Puts everything about an instance's materials into one line, so that one comparison covers
    // it and a failure shows the whole. A plain binding reads "skin->mat []", with the symbol, the
    // fragment of the material's address and the wanted sid in brackets.
    std::string text = "params " + std::to_string(instance->GetEffectParameters().GetCount()) + ";";
    for (size_t i = 0; i < instance->GetMaterialInstanceCount(); ++i) {
        FCDMaterialInstance* material = instance->GetMaterialInstance(i);
        // The fragment is used rather than the material itself, so the text is the same whether or
        // not the document has that material.
        text += " " + material->GetSemantic() + "->" + material->GetEntityUri().GetFragment() + " [" +
                material->GetWantedSubId() + "]";
        // The three kinds of binding are written one after the other in a fixed order, whatever
        // their order in the file.
        for (const auto& binding : material->GetBindings())
            text += " bind " + binding.semantic + "=" + binding.target;
        // The semantic in the file comes first, then what it is bound to, as in "uv1=TEXCOORD/1"
        // for input set 1.
        for (const auto& binding : material->GetVertexInputBindings())
            text += " input " + binding.semantic + "=" + FUDaeGeometryInput::ToString(binding.inputSemantic) + "/" +
                    std::to_string(binding.inputSet);
        for (const auto& binding : material->GetTextureSurfaceBindings())
            text +=
                " surface " + binding.semantic + "=" + std::to_string(binding.surface) + "/" + std::to_string(binding.texture);
    }
    return text;
}

TEST(FASSceneNodeTest, MaterialBindingsOfGeometryInstancesTravel)
{
    // None of the addressed meshes and materials exists in this document, so the bindings have to
    // hold without them. The second material uses the url attribute instead of target, the first
    // vertex input leaves out its set and the texture surface its texture; the left-out numbers
    // read as 0.
    const std::string text = SceneDocument(
        "<node id=\"n\"><instance_geometry url=\"#mesh\"><bind_material><param sid=\"p\"><float>1</float></param>"
        "<technique_common><instance_material symbol=\"skin\" target=\"#mat\" sid=\"dropped\">"
        "<bind semantic=\"tint\" target=\"n/colour\"/><bind_vertex_input semantic=\"uv0\" input_semantic=\"TEXCOORD\"/>"
        "<bind_vertex_input semantic=\"uv1\" input_semantic=\"TEXCOORD\" input_set=\"1\"/>"
        "<bind_texture_surface semantic=\"s\" surface=\"2\"/></instance_material>"
        "<instance_material symbol=\"eyes\" url=\"#mat2\"/></technique_common></bind_material></instance_geometry>"
        "<instance_geometry url=\"#mesh\"><bind_material><param sid=\"q\"><float>1</float></param></bind_material>"
        "</instance_geometry></node>");
    FCDocument document;
    ASSERT_TRUE(Import(document, text));
    FCDSceneNode* node = Scene(document)->GetChild(0);
    // Asserted because both instances are taken by index and cast.
    ASSERT_EQ(node->GetInstanceCount(), 2u);
    auto* bound = static_cast<FCDGeometryInstance*>(node->GetInstance(0));
    const std::string expected =
        "params 1; skin->mat [dropped] bind tint=n/colour input uv0=TEXCOORD/0 input uv1=TEXCOORD/1 surface s=2/0 eyes->mat2 []";
    EXPECT_EQ(MaterialBindingText(bound), expected);
    // A parameter counts without any material beside it.
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(node->GetInstance(1))), "params 1;");

    // The directory is deleted together with this object, so it has to outlive both the export and
    // the import below.
    QTemporaryDir directory;
    const std::string path = directory.filePath("bound.dae").toStdString();
    document.SetFileUrl(path);
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    FCDSceneNode* readNode = Scene(read)->GetChild(0);
    ASSERT_EQ(readNode->GetInstanceCount(), 2u);
    // Apart from the sid in brackets the line equals the one from the first reading, the numbers
    // that had been left out included.
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(readNode->GetInstance(0))),
              "params 1; skin->mat [] bind tint=n/colour input uv0=TEXCOORD/0 input uv1=TEXCOORD/1 surface s=2/0 eyes->mat2 []")
        << "material instance sids are not written";
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(readNode->GetInstance(1))), "params 0;")
        << "a bind_material without materials is not written";
}

TEST(FASSceneNodeTest, PolygonGroupsAreBoundToTheMaterialTheirSymbolNames)
{
    // The tail shared by both groups of triangles, closing tag included; the opening tags with
    // their material symbols stand in the text below.
    const std::string triangles = "<input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles>";
    // The symbol "skin mat" has a space where the material's id has an underscore, and "nothing"
    // matches no material at all. The three instances show a mesh without bindings, one with a
    // binding of its own, and an address that finds no geometry.
    const std::string text =
        "<COLLADA><library_materials><material id=\"skin_mat\"/><material id=\"cloth\"/></library_materials>"
        "<library_geometries><geometry id=\"mesh\"><mesh><source id=\"p\"><float_array id=\"pa\" count=\"9\">"
        "0 0 0 1 0 0 0 1 0</float_array><technique_common><accessor source=\"#pa\" count=\"3\" stride=\"3\">"
        "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/>"
        "</accessor></technique_common></source><vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/>"
        "</vertices><triangles material=\"skin mat\" count=\"1\">" +
        triangles + "<triangles material=\"nothing\" count=\"1\">" + triangles +
        "</mesh></geometry></library_geometries><library_visual_scenes><visual_scene id=\"vs\"><node id=\"n\">"
        "<instance_geometry url=\"#mesh\"/><instance_geometry url=\"#mesh\"><bind_material><technique_common>"
        "<instance_material symbol=\"nothing\" target=\"#cloth\"/></technique_common></bind_material>"
        "</instance_geometry><instance_geometry url=\"#elsewhere\"/></node></visual_scene></library_visual_scenes></COLLADA>";
    FCDocument document;
    ASSERT_TRUE(Import(document, text));
    FCDSceneNode* node = Scene(document)->GetChild(0);
    ASSERT_EQ(node->GetInstanceCount(), 3u);
    // Without bindings in the file, the symbol "skin mat" finds the material "skin_mat" once the
    // space is turned into an underscore. The group "nothing" stays unbound.
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(node->GetInstance(0))), "params 0; skin mat->skin_mat []");
    // An instance with a binding in the file keeps just that one; the other group isn't bound by
    // its name here.
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(node->GetInstance(1))), "params 0; nothing->cloth []");
    // Without a geometry there are no groups whose symbols could be bound.
    EXPECT_EQ(MaterialBindingText(static_cast<FCDGeometryInstance*>(node->GetInstance(2))), "params 0;");
}

TEST(FASSceneNodeTest, ControllerInstancesKeepTheirSkeletonsByFragment)
{
    // One skeleton root is a node of this document and the other lies in another file, to show how
    // much of each address is kept.
    const std::string text =
        SceneDocument("<node id=\"hip\"/><node id=\"n\"><instance_controller url=\"#skin\"><skeleton>#hip</skeleton>"
                      "<skeleton>other.dae#root</skeleton><bind_material><technique_common><instance_material symbol=\"s\" "
                      "target=\"#mat\"/></technique_common></bind_material></instance_controller></node>");
    FCDocument document;
    ASSERT_TRUE(Import(document, text));
    auto* instance = static_cast<FCDControllerInstance*>(document.FindSceneNode("n")->GetInstance(0));
    ASSERT_EQ(instance->GetSkeletonRoots().size(), 2u);
    EXPECT_EQ(instance->GetSkeletonRoots()[0].GetFragment(), "hip");
    // In memory the root keeps its path; it is lost only by writing, as the check after the second
    // import shows.
    EXPECT_EQ(instance->GetSkeletonRoots()[1].GetPath(), "other.dae");
    EXPECT_EQ(MaterialBindingText(instance), "params 0; s->mat []");

    QTemporaryDir directory;
    const std::string path = directory.filePath("skinned.dae").toStdString();
    document.SetFileUrl(path);
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    // The instance is found again through the id of its node, and must still be one of a
    // controller for this cast to hold.
    auto* readInstance = static_cast<FCDControllerInstance*>(read.FindSceneNode("n")->GetInstance(0));
    ASSERT_EQ(readInstance->GetSkeletonRoots().size(), 2u);
    EXPECT_EQ(readInstance->GetSkeletonRoots()[1].ToString(), "#root") << "only the fragment is written";
    EXPECT_EQ(MaterialBindingText(readInstance), "params 0; s->mat []");
}

// Builds a small scene that the tests export and read back. Under the scene stand "root", with
// four transforms and a chain of five joints, and "shared", which is a child of "root" too. A
// camera aimed at "eye" is instanced by both. The node pointers point into the document, which
// owns the nodes, so they are valid as long as the fixture lives.
class FASSceneNodeRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.SetFileUrl(Path("scene.dae"));
        FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
        scene->SetDaeId("vs");
        // Makes this visual scene the one the document shows, as the scene element does in a file.
        document.GetVisualSceneRootReference()->SetEntity(scene);
        root = scene->AddChildNode();
        root->SetDaeId("root");
        // The quaternion stands between translation and rotation on purpose: it is the transform
        // that goes into the kit's extra, so its place among the others has to be restored. Its
        // numbers 0.6 and 0.8 give a length of 1.
        static_cast<FCDTTranslation*>(root->AddTransform(FCDTransform::TRANSLATION))->SetTranslation(FMVector3(1, 2, 3));
        static_cast<FCDTQuaternion*>(root->AddTransform(FCDTransform::QUATERNION))->SetQuaternion(FMVector4(0, 0, 0.6f, 0.8f));
        static_cast<FCDTRotation*>(root->AddTransform(FCDTransform::ROTATION))->SetAngleAxis(FMAngleAxis(FMVector3(0, 1, 0), 30));
        static_cast<FCDTScale*>(root->AddTransform(FCDTransform::SCALE))->SetScale(FMVector3(2, 2, 2));
        // The parent moves down with each round, so "hip" hangs under "root" and the other four
        // each under the one before, down to "eye".
        FCDSceneNode* parent = root;
        for (const char* name : {"hip", "spine", "neck", "head", "eye"}) {
            parent = parent->AddChildNode();
            parent->SetDaeId(name);
            // The sid differs from the id, "hip_sid" against "hip", so a test can tell by which of
            // the two a joint was found.
            parent->SetSubId(std::string(name) + "_sid");
            parent->SetJointFlag(true);
            parent->AddTransform(FCDTransform::TRANSLATION);
        }
        hidden = root->AddChildNode();
        hidden->SetDaeId("hidden");
        // Visibility 0 is a value that has to travel in the kit's extra, which the tests then
        // expect to be emptied on reading.
        hidden->GetVisibility().Set(0);
        // The node gets two parents. The scene comes first and is where the file holds the node;
        // "root", the second, refers to it by an instance.
        shared = scene->AddChildNode();
        shared->SetDaeId("shared");
        root->AddChildNode(shared);
        FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
        camera->SetDaeId("cam");
        // The camera's target sits in its extra as it would after a plain read. On import it turns
        // into an aim for each node that instances the camera.
        camera->GetExtra()->GetDefaultType()->AddTechnique("FCOLLADA")->AddParameter("target", "#eye");
        // One instance has a wanted sid and the other has none, and both refer to the same camera.
        root->AddInstance(camera)->SetWantedSubId("view");
        shared->AddInstance(camera);
        FCDLayer* layer = document.AddLayer();
        layer->name = "Body";
        layer->objects = {"root", "hip"};
        document.SetStartTime(0.5f);
        document.SetEndTime(2);
    }

    // Files go into the fixture's temporary directory, so they vanish with it and the tests don't
    // share any.
    std::string Path(const char* name) const { return directory.filePath(name).toStdString(); }

    QTemporaryDir directory;
    FCDocument document;
    FCDSceneNode* root = nullptr;
    FCDSceneNode* hidden = nullptr;
    FCDSceneNode* shared = nullptr;
};

TEST_F(FASSceneNodeRoundTripTest, OutsideReadersReadTheNodeTree)
{
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    const QString path = QString::fromStdString(Path("scene.dae"));
    // A failed schema check does not end the test, so the result of the second reader is still
    // shown along with it.
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject nodes = OxColladaTools::pyColladaNodes(path);
    EXPECT_TRUE(nodes.value("errors").toArray().isEmpty()) << QJsonDocument(nodes).toJson().toStdString();
    const QJsonArray scene = nodes.value("scenes").toObject().value("vs").toArray();
    QStringList top;
    QJsonObject readRoot;
    // Collects the ids of the top nodes and remembers "root" for the checks on its transforms and
    // children.
    for (const QJsonValue& node : scene) {
        top << node.toObject().value("id").toString();
        if (top.back() == "root")
            readRoot = node.toObject();
    }
    // Sorted, so that this check is about which nodes are at the top and not about their order.
    top.sort();
    EXPECT_EQ(top, (QStringList{"root", "shared"})) << QJsonDocument(nodes).toJson().toStdString();
    // Four transforms were set and three are seen: the quaternion is in the kit's extra, which an
    // outside reader doesn't take for a transform.
    EXPECT_EQ(readRoot.value("transforms").toArray(), (QJsonArray{"TranslateTransform", "RotateTransform", "ScaleTransform"}));
    QStringList children;
    for (const QJsonValue& child : readRoot.value("children").toArray())
        children << child.toObject().value("kind").toString() + ":" + child.toObject().value("id").toString();
    // Instances come before the child nodes and the extra is last. "shared" shows up as an
    // instance of a node here, and the camera and the extra have no id to print.
    EXPECT_EQ(children, (QStringList{"CameraNode:", "NodeNode:shared", "Node:hip", "Node:hidden", "ExtraNode:"}));
}

TEST_F(FASSceneNodeRoundTripTest, ReadBackEqualsWhatWasWritten)
{
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("scene.dae").c_str(), &read));
    FCDSceneNode* readRoot = read.FindSceneNode("root");
    ASSERT_NE(readRoot, nullptr);
    // The expected list starts from the transforms in memory and adds the aim that the camera's
    // target brings on reading.
    std::vector<int> types = TransformTypes(root);
    types.push_back(FCDTransform::AIM);
    EXPECT_EQ(TransformTypes(readRoot), types);
    // Runs over the transforms of the original, so the added aim isn't compared with anything.
    for (size_t i = 0; i < root->GetTransformCount(); ++i)
        EXPECT_EQ(FASTransform::GetValues(readRoot->GetTransform(i)), FASTransform::GetValues(root->GetTransform(i))) << i;
    // The deepest joint stands for the chain: its flag, its sid and its parent are right only if
    // the levels above were nested correctly.
    FCDSceneNode* joint = read.FindSceneNode("eye");
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->GetJointFlag());
    EXPECT_EQ(joint->GetSubId(), "eye_sid");
    EXPECT_EQ(joint->GetParent()->GetDaeId(), "head");
    FCDSceneNode* readShared = read.FindSceneNode("shared");
    ASSERT_NE(readShared, nullptr);
    // "root" had one instance in memory, the camera. The second is "shared", its child with
    // another parent, which the file can only express as an instance.
    ASSERT_EQ(readRoot->GetInstanceCount(), 2u);
    EXPECT_EQ(readRoot->GetInstance(0)->GetWantedSubId(), "view");
    EXPECT_EQ(readRoot->GetInstance(1)->GetEntity(), readShared) << "the shared node is instanced";
    // "shared" had no transform at all, so its aim is also its first.
    for (FCDSceneNode* instancing : {readRoot, readShared}) {
        ASSERT_EQ(instancing->GetInstance(0)->GetEntity(), read.GetCameraLibrary()->GetEntity(0));
        FCDTransform* last = instancing->GetTransform(instancing->GetTransformCount() - 1);
        ASSERT_EQ(last->GetType(), FCDTransform::AIM);
        EXPECT_EQ(static_cast<FCDTAim*>(last)->GetTargetNode(), read.FindSceneNode("eye"));
    }
    FCDSceneNode* readHidden = read.FindSceneNode("hidden");
    ASSERT_NE(readHidden, nullptr);
    EXPECT_FLOAT_EQ(readHidden->GetVisibility().Get(), 0);
    // The visibility has gone back into the node and left nothing behind in the extra.
    EXPECT_FALSE(readHidden->GetExtra()->HasContent());

    EXPECT_FLOAT_EQ(read.GetStartTime(), 0.5f);
    EXPECT_FLOAT_EQ(read.GetEndTime(), 2);
    ASSERT_EQ(read.GetLayerCount(), 1u);
    EXPECT_EQ(read.GetLayer(0)->objects, (std::vector<std::string>{"root", "hip"}));
}

TEST_F(FASSceneNodeRoundTripTest, SavingLeavesTheExtrasAsTheyWere)
{
    // Saved twice from the same document, because what the first save puts into the extras would
    // be written again by the second.
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("first.dae").c_str(), &document));
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("second.dae").c_str(), &document));
    // The layers and times of the scene are written into its extra, and so is the visibility of
    // the hidden node. Neither may be left in memory when the save is over.
    EXPECT_FALSE(document.GetVisualSceneLibrary()->GetEntity(0)->GetExtra()->HasContent());
    EXPECT_FALSE(hidden->GetExtra()->HasContent());
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("second.dae").c_str(), &read));
    // One layer, not two, shows that the second file did not get the content of the first save on
    // top of its own.
    EXPECT_EQ(read.GetLayerCount(), 1u);
    EXPECT_EQ(DefaultExtraNodes(read.GetVisualSceneLibrary()->GetEntity(0)->GetExtra()), std::vector<std::string>());
}

// Force fields are written without the technique the schema asks for, so
// this file is only read back.
TEST_F(FASSceneNodeRoundTripTest, ForceFieldInstancesTravelInTheKitExtra)
{
    FCDForceField* wind = document.GetForceFieldLibrary()->AddEntity();
    wind->SetDaeId("wind");
    // The instance goes on the node that already needs the kit's extra for its visibility, so both
    // have to share it.
    hidden->AddInstance(wind)->SetName("Gust");
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("scene.dae").c_str(), &read));
    FCDSceneNode* readHidden = read.FindSceneNode("hidden");
    ASSERT_EQ(readHidden->GetInstanceCount(), 1u);
    // The instance is linked to the force field of the document that was read, not just to its
    // name.
    EXPECT_EQ(readHidden->GetInstance(0)->GetEntity(), read.GetForceFieldLibrary()->GetEntity(0));
    EXPECT_EQ(readHidden->GetInstance(0)->GetName(), "Gust");
    // Visibility and instance have both been taken out, so the extra is empty.
    EXPECT_FALSE(readHidden->GetExtra()->HasContent());
}

TEST_F(FASSceneNodeRoundTripTest, KeptTransformsGoInTheKitExtraWithTheirInsertIndex)
{
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    const QJsonObject tree = OxColladaTools::elementTree(QString::fromStdString(Path("scene.dae")));
    // The compact form has no spaces or line breaks, and QJsonObject keeps its keys sorted, so the
    // element can be searched for as one fixed piece of text.
    const QByteArray text = QJsonDocument(tree).toJson(QJsonDocument::Compact);
    // The index 1 puts the quaternion after the translation and before the rotation, as the
    // fixture set it.
    EXPECT_TRUE(
        text.contains(R"({"attributes":[["transform_insert","1"]],"children":[],"tag":"quaternion","text":"0 0 0.6 0.8"})"))
        << text.toStdString();
}

// "LOD" nodes are outside the 1.4.1 schema, so this document is only read back.
TEST_F(FASSceneNodeRoundTripTest, LevelOfDetailNodesComeBackWithTheirPixels)
{
    // Added under "root", so the parent can be checked as well as the node's own values.
    FCDSceneNodeLOD* lod = root->AddChildNodeLOD();
    lod->SetDaeId("detail");
    lod->SetMinPixels(10);
    lod->SetMaxPixels(250);
    // Asserted since the call can turn the text down, and the comparison after reading would then
    // say little.
    ASSERT_TRUE(lod->SetBoundingBox(BOUNDING_BOX));
    // An instance of a node asked for directly, whereas the one under "root" comes from adding
    // "shared" as a child.
    lod->AddInstance(shared);
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("lod.dae").c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("lod.dae").c_str(), &read));
    FCDSceneNode* readLod = read.FindSceneNode("detail");
    ASSERT_NE(readLod, nullptr);
    // The node has to come back as the right class before it is cast for its pixels and its box.
    ASSERT_EQ(readLod->GetType(), FCDEntity::SCENE_NODE_LOD);
    EXPECT_EQ(readLod->GetParent(), read.FindSceneNode("root"));
    EXPECT_FLOAT_EQ(static_cast<FCDSceneNodeLOD*>(readLod)->GetMinPixels(), 10);
    EXPECT_FLOAT_EQ(static_cast<FCDSceneNodeLOD*>(readLod)->GetMaxPixels(), 250);
    EXPECT_EQ(static_cast<FCDSceneNodeLOD*>(readLod)->GetBoundingBox(), lod->GetBoundingBox());
    EXPECT_FALSE(readLod->GetExtra()->HasContent()) << "the level-of-detail extra is taken";
    ASSERT_EQ(readLod->GetInstanceCount(), 1u);
    EXPECT_EQ(readLod->GetInstance(0)->GetEntity(), read.FindSceneNode("shared"));
}

// The same names and order as the chain of joints in the node fixture. The position in this list
// is also the joint's index in the skin, so the influences can be checked through it.
const std::vector<std::string> FIGURE_JOINTS = {"hip", "spine", "neck", "head", "eye"};

// Six points in two columns, four triangles between them, all of material
// symbol "skin_mat".
FCDGeometry* AddFigureMesh(FCDocument& document, const std::string& id, float depth)
{
    // Makes one mesh in the document's library and returns it; the library owns it. The depth is
    // the z of all points, so two calls give meshes with the same points and triangles that differ
    // in place, which suits a morph.
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    geometry->SetDaeId(id);
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    // The id of the source comes from that of the geometry, so two of these meshes in one document
    // don't clash.
    positions->SetDaeId(id + "-positions");
    // Three numbers per point: x is 0 or 1, y goes from 0 to 2, and even indices are in the left
    // column.
    positions->SetData({0, 0, depth, 1, 0, depth, 0, 1, depth, 1, 1, depth, 0, 2, depth, 1, 2, depth}, 3);
    FCDGeometryPolygons* triangles = mesh->AddPolygons();
    triangles->SetMaterialSemantic("skin_mat");
    // Four faces with three corners each, so the index list below must have 12 entries.
    triangles->GetFaceVertexCounts().assign(4, 3);
    // No input is added here, so input 0 is one the polygons bring along. Faces 0 1 2 and 1 3 2
    // fill the lower square, 2 3 4 and 3 5 4 the upper one, all turning the same way.
    triangles->GetInput(0)->SetIndices({0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4});
    return geometry;
}

// The node fixture made a figure: node "body" instances a skin of the mesh
// over the five joints (named by their sids) with skeleton "#hip" and the
// textured material "skin"; node "face" instances a morph of the same mesh.
class FASFigureRoundTripTest : public FASSceneNodeRoundTripTest {
protected:
    void SetUp() override
    {
        // Comes first, because the scene, the joints and the camera used below are made there.
        FASSceneNodeRoundTripTest::SetUp();
        FCDGeometry* mesh = AddFigureMesh(document, "figure", 0);
        FCDController* skinned = document.GetControllerLibrary()->AddEntity();
        skinned->SetDaeId("figure-skin");
        skin = skinned->CreateSkinController();
        skin->SetTarget(mesh);
        // A joint is named by its sid. The joint count in the matrix is taken before the joint is
        // added, so y goes from 0 for "hip" down to -4 for "eye".
        for (const std::string& joint : FIGURE_JOINTS)
            skin->AddJoint(joint + "_sid", FMMatrix44::TranslationMatrix({0, -float(skin->GetJointCount()), 0}));
        // One entry per point of the mesh; the loop then fills them by index.
        skin->SetInfluenceCount(6);
        // Each point has two joints whose weights add up to 1. Point 4 has "eye" with 0.75 and
        // wraps round to "hip" with 0.25, and point 5 starts over with "hip" and "spine".
        for (size_t v = 0; v < 6; ++v) {
            skin->AddInfluence(v, int32_t(v % 5), 0.75f);
            skin->AddInfluence(v, int32_t((v + 1) % 5), 0.25f);
        }
        FCDSceneNode* scene = document.GetVisualSceneLibrary()->GetEntity(0);
        FCDSceneNode* body = scene->AddChildNode();
        body->SetDaeId("body");
        auto* instance = static_cast<FCDControllerInstance*>(body->AddInstance(skinned));
        // The joints are looked for from this node down, so the root of the chain is enough.
        instance->SetSkeletonRoots({FUUri("#hip")});
        // The symbol must be the one of the mesh's triangles, or the material would be bound to no
        // group.
        instance->AddMaterialInstance(AddTexturedMaterial(), "skin_mat");

        FCDController* morphed = document.GetControllerLibrary()->AddEntity();
        morphed->SetDaeId("figure-morph");
        FCDMorphController* morph = morphed->CreateMorphController();
        // The morph uses the mesh of the skin as its base, so one geometry serves both
        // controllers.
        morph->SetBaseTarget(mesh);
        morph->AddTarget()->SetGeometry(AddFigureMesh(document, "figure-smile", 0.5f));
        FCDSceneNode* face = scene->AddChildNode();
        face->SetDaeId("face");
        face->AddInstance(morphed);
    }

    FCDMaterial* AddTexturedMaterial()
    {
        // Builds the chain from the image over the texture in the effect to the material, where
        // each link needs the object before it. The image file is never made; just its address
        // goes into the document.
        FCDImage* image = document.GetImageLibrary()->AddEntity();
        image->SetDaeId("skin-image");
        image->SetUri(FUUri(Path("skin.png")));
        FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
        effect->SetDaeId("skin-fx");
        auto* common = static_cast<FCDEffectStandard*>(effect->AddProfile(FCDEffectProfile::COMMON));
        common->SetLightingType(FCDEffectStandard::LAMBERT);
        FCDTexture* texture = common->AddTexture(FCDEffectStandard::DIFFUSE);
        texture->SetImage(image);
        texture->SetTexcoordSemantic("UV0");
        FCDMaterial* material = document.GetMaterialLibrary()->AddEntity();
        material->SetDaeId("skin");
        material->SetEffect(effect);
        return material;
    }

    // The nodes the controller instance of node "body" bound as joints.
    static std::vector<std::string> BodyJoints(FCDocument& read)
    {
        // Gives an empty list if the node isn't there or hasn't exactly one instance, so a bad
        // import shows as a failed comparison instead of a crash.
        std::vector<std::string> ids;
        FCDSceneNode* body = read.FindSceneNode("body");
        if (body == nullptr || body->GetInstanceCount() != 1)
            return ids;
        for (const FCDSceneNode* joint : static_cast<FCDControllerInstance*>(body->GetInstance(0))->GetJoints())
            ids.push_back(joint->GetDaeId());
        return ids;
    }

    FCDSkinController* skin = nullptr;
};

TEST_F(FASFigureRoundTripTest, OutsideReadersReadTheFigure)
{
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("figure.dae").c_str(), &document));
    const QString path = QString::fromStdString(Path("figure.dae"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // pycollada reads the morph through its referenced targets, so the face keeps its instance.
    const QJsonObject nodes = OxColladaTools::pyColladaNodes(path);
    EXPECT_EQ(nodes.value("errors").toArray(), QJsonArray()) << QJsonDocument(nodes).toJson().toStdString();
    QStringList kinds;
    // Only the children of the two figure nodes are listed, each with the id of its node in front,
    // so the rest of the fixture's scene doesn't disturb the comparison.
    for (const QJsonValue& node : nodes.value("scenes").toObject().value("vs").toArray()) {
        const QJsonObject entry = node.toObject();
        for (const QJsonValue& child : entry.value("children").toArray())
            if (entry.value("id") == "body" || entry.value("id") == "face")
                kinds << entry.value("id").toString() + ":" + child.toObject().value("kind").toString();
    }
    EXPECT_EQ(kinds, (QStringList{"body:ControllerNode", "face:ControllerNode"})) << QJsonDocument(nodes).toJson().toStdString();

    const QJsonObject geometry = OxColladaTools::pyColladaGeometry(path);
    EXPECT_EQ(geometry.value("errors").toArray(), QJsonArray()) << QJsonDocument(geometry).toJson().toStdString();
    EXPECT_EQ(geometry.value("morphs").toArray().size(), 1) << QJsonDocument(geometry).toJson().toStdString();
    ASSERT_EQ(geometry.value("skins").toArray().size(), 1) << QJsonDocument(geometry).toJson().toStdString();
    const QJsonArray influences = geometry.value("skins").toArray().at(0).toObject().value("influences").toArray();
    // Asserted, because the loop below takes one entry per point.
    ASSERT_EQ(influences.size(), 6);
    // Joints are expected under their sids, the names given to the skin. The weights 0.75 and 0.25
    // have exact binary forms, so they can be compared without a tolerance.
    for (int v = 0; v < 6; ++v)
        EXPECT_EQ(influences.at(v).toArray(),
                  (QJsonArray{QJsonArray{QString::fromStdString(FIGURE_JOINTS[size_t(v % 5)] + "_sid"), 0.75},
                              QJsonArray{QString::fromStdString(FIGURE_JOINTS[size_t((v + 1) % 5)] + "_sid"), 0.25}}))
            << v;
}

// assimp's reader keeps the "#" of a morph's source, and its checks refuse
// one camera instanced by two nodes: it reads the figure without those.
TEST_F(FASFigureRoundTripTest, AssimpReadsTheSkinnedMesh)
{
    // The instance goes before the controller it refers to. With the camera instance of "shared"
    // gone as well, "root" is the one node that still has the camera.
    document.FindSceneNode("face")->GetInstance(0)->Release();
    document.FindController("figure-morph")->Release();
    shared->GetInstance(0)->Release();
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("figure.dae").c_str(), &document));
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(QString::fromStdString(Path("figure.dae")));
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    // The word boundary keeps 4 from matching the start of a longer number. Four faces and five
    // bones are the triangles of the mesh and the joints of the skin.
    EXPECT_TRUE(info.output.contains(QRegularExpression("Faces:\\s+4\\b"))) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QRegularExpression("Bones:\\s+5\\b"))) << info.output.toStdString();
}

TEST_F(FASFigureRoundTripTest, JointsAreBoundBySubIdOrById)
{
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("figure.dae").c_str(), &document));
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("figure.dae").c_str(), &read));
    // The skin names its joints by sids such as "hip_sid", while the list holds the ids of the
    // nodes found, in the order of the skin.
    EXPECT_EQ(BodyJoints(read), FIGURE_JOINTS);
    auto* instance = static_cast<FCDControllerInstance*>(read.FindSceneNode("body")->GetInstance(0));
    EXPECT_EQ(MaterialBindingText(instance), "params 0; skin_mat->skin []");
    ASSERT_EQ(read.FindSceneNode("face")->GetInstanceCount(), 1u);
    // The morph is linked to its controller and to the base mesh in the document that was read.
    EXPECT_EQ(read.FindSceneNode("face")->GetInstance(0)->GetEntity(), read.FindController("figure-morph"));
    EXPECT_EQ(read.FindController("figure-morph")->GetMorphController()->GetBaseTarget(), read.FindGeometry("figure"));

    // The same file with the joints named by node ids.
    QFile file(QString::fromStdString(Path("figure.dae")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    // The joint names stand in the file as one list separated by spaces, so they can be found and
    // replaced in one go.
    const std::string sids = "hip_sid spine_sid neck_sid head_sid eye_sid";
    const size_t names = text.find(sids);
    ASSERT_NE(names, std::string::npos);
    text.replace(names, sids.size(), "hip spine neck head eye");
    // Searched after the names were replaced, because the new text is shorter and moves all that
    // follows. Going backwards from the names finds the tag that opens this very array and not an
    // earlier one.
    const size_t open = text.rfind("<Name_array", names);
    const size_t close = text.find("</Name_array>", names);
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos);
    // The closing tag is replaced first: it lies behind the opening one, so the position of the
    // opening tag is still right afterwards. The 13 and the 11 below are the lengths of the texts
    // taken out.
    text.replace(close, 13, "</IDREF_array>");
    text.replace(open, 11, "<IDREF_array");
    FCDocument byId;
    // Read into a new document, so no joint can come from the first import.
    ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("figure.dae", &byId, text.data(), text.size()));
    // The names are now ids and the array says so, and the same five nodes are bound in the same
    // order.
    EXPECT_EQ(BodyJoints(byId), FIGURE_JOINTS);
}

} // namespace
