// What instances settle once a file is read: the joints a controller
// instance binds, the force fields an emitter instance is bound to.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasimportdocument.h"
#include "fasreportlog.h"
#include "fcdcontroller.h"
#include "fcdcontrollerinstance.h"
#include "fcdemitter.h"
#include "fcdemitterinstance.h"
#include "fcdentityreference.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdgeometryinstance.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"

namespace {

using Entry = FASReportLog::Entry;

// Skin "skin" over "body" with two joints named in that array, a morph
// "morph" over the skin, and morphs "ring1" and "ring2" over each other.
std::string InstanceControllersXml(const char* jointArray, const char* jointNames)
{
    // Each '%' is replaced by the controller id, so "ring1" gets the sources "ring1-t" and
    // "ring1-w" and its inputs refer to those. Without the prefix the three morphs in this
    // document would share source ids.
    const std::string morphSources =
        "<source id=\"%-t\"><IDREF_array>body</IDREF_array><technique_common><accessor count=\"1\"/></technique_common>"
        "</source><source id=\"%-w\"><float_array>0.5</float_array><technique_common><accessor count=\"1\"/>"
        "</technique_common></source><targets><input semantic=\"MORPH_TARGET\" source=\"#%-t\"/>"
        "<input semantic=\"MORPH_WEIGHT\" source=\"#%-w\"/></targets>";
    auto morph = [&morphSources](const std::string& id, const std::string& base) {
        std::string sources = morphSources;
        // The search starts again from the front after each replacement and ends when no '%' is
        // left. An id passed to this lambda must therefore not contain '%' itself, or the loop
        // would not end.
        for (size_t at = sources.find('%'); at != std::string::npos; at = sources.find('%'))
            sources.replace(at, 1, id);
        return "<controller id=\"" + id + "\"><morph source=\"#" + base + "\">" + sources + "</morph></controller>";
    };
    // The trailing space matters: two copies are joined directly and must read as 32 separate
    // numbers, which matches the accessor's count of 2 with a stride of 16.
    const std::string identity = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 ";
    // The array name is used as the element's opening and closing tag, so the caller chooses
    // between Name_array and IDREF_array. The joint accessor has a fixed count of 2, so the names
    // must be exactly two words such as "a b". The single vertex has one influence, the pair "0
    // 0": joint 0 with weight 0.
    return std::string("<library_controllers><controller id=\"skin\"><skin source=\"#body\"><source id=\"j\"><") + jointArray +
           ">" + jointNames + "</" + jointArray +
           "><technique_common><accessor count=\"2\"/></technique_common></source><source id=\"p\"><float_array>" + identity +
           identity +
           "</float_array><technique_common><accessor count=\"2\" stride=\"16\"/></technique_common></source>"
           "<source id=\"w\"><float_array>1</float_array><technique_common><accessor count=\"1\"/></technique_common>"
           "</source><joints><input semantic=\"JOINT\" source=\"#j\"/><input semantic=\"INV_BIND_MATRIX\" source=\"#p\"/>"
           "</joints><vertex_weights count=\"1\"><input semantic=\"JOINT\" source=\"#j\" offset=\"0\"/>"
           "<input semantic=\"WEIGHT\" source=\"#w\" offset=\"1\"/><vcount>1</vcount><v>0 0</v></vertex_weights></skin>"
           "</controller>" +
           morph("morph", "skin") + morph("ring1", "ring2") + morph("ring2", "ring1") +
           "</library_controllers><library_geometries><geometry id=\"body\"><mesh/></geometry></library_geometries>";
}

// Node "decoy" (sid "a") before node "hip" (sid "a") with child "knee"
// (sid "b"); node "n" instances the controller with those skeletons.
std::string JointBindingDocument(const char* jointArray, const char* jointNames, const std::string& controller,
                                 const std::string& skeletons)
{
    // The sid "a" occurs twice on purpose of the lookup: a search of the whole scene meets "decoy"
    // first, while one that starts at "hip" cannot reach it. The skeleton elements are inserted as
    // given, so an empty string makes an instance with no skeleton at all.
    return "<COLLADA>" + InstanceControllersXml(jointArray, jointNames) +
           "<library_visual_scenes><visual_scene id=\"vs\"><node id=\"decoy\" sid=\"a\"/>"
           "<node id=\"hip\" sid=\"a\"><node id=\"knee\" sid=\"b\"/></node><node id=\"n\"><instance_controller url=\"#" +
           controller + "\">" + skeletons +
           "</instance_controller></node></visual_scene></library_visual_scenes>"
           "<scene><instance_visual_scene url=\"#vs\"/></scene></COLLADA>";
}

// Turns the bound joints into a list that can be compared in one step. A joint whose flag is not
// set gets a suffix, so a joint that was bound but not marked as one, say "hip (not marked)",
// fails the same comparison as a wrong joint.
std::vector<std::string> BoundJointIds(FCDocument& document)
{
    std::vector<std::string> ids;
    // The cast is unchecked and the node is not tested for null. It holds because
    // JointBindingDocument gives node "n" a controller instance as its first and sole instance.
    auto* instance = static_cast<FCDControllerInstance*>(document.FindSceneNode("n")->GetInstance(0));
    for (const FCDSceneNode* joint : instance->GetJoints())
        ids.push_back(joint->GetDaeId() + (joint->GetJointFlag() ? "" : " (not marked)"));
    return ids;
}

// Imports one generated document per case and compares three results: the reports, the joints
// bound and the assertions raised. The cases differ in how the skin names its joints, which
// controller is instanced and where the search for joints may start.
TEST(FASEntityInstanceTest, ControllerInstancesBindTheSkinJointsBelowTheirSkeletons)
{
    const std::string hip = "<skeleton>#hip</skeleton>";
    struct Case {
        const char* what;
        const char* jointArray;
        const char* jointNames;
        const char* controller;
        std::string skeletons;
        // Expected in the order of the skin's joint names, not of the skeletons: with "decoy knee"
        // and the roots "#knee" then "#decoy", the list is still "decoy", "knee".
        std::vector<std::string> joints;
        // Holds what is reported besides the closing entry, which the loop removes before it
        // compares.
        std::vector<Entry> reports;
    };
    // With the names "a b" and the root "hip", "a" matches the root itself and "b" its child,
    // giving "hip" and "knee". With no usable root the whole scene is searched, and "a" gives
    // "decoy" instead. With the ids "decoy knee" below "hip", the first is not found: it costs one
    // warning and is left out, while "knee" is still bound. The two rings refer to each other and
    // never arrive at a skin, so following them has to end with no joints.
    const std::vector<Case> cases = {
        {"names are sub-ids below the skeleton", "Name_array", "a b", "skin", hip, {"hip", "knee"}, {}},
        {"without a skeleton the scene is searched", "Name_array", "a b", "skin", "", {"decoy", "knee"}, {}},
        {"ids below the skeleton", "IDREF_array", "hip knee", "skin", hip, {"hip", "knee"}, {}},
        {"an id outside the skeleton is unknown",
         "IDREF_array",
         "decoy knee",
         "skin",
         hip,
         {"knee"},
         {{FUError::WARNING_LEVEL, 106, 0}}},
        {"roots are tried in order",
         "IDREF_array",
         "decoy knee",
         "skin",
         "<skeleton>#knee</skeleton><skeleton>#decoy</skeleton>",
         {"decoy", "knee"},
         {}},
        {"a skeleton naming no node is skipped, then the scene is searched",
         "Name_array",
         "a b",
         "skin",
         "<skeleton>#nowhere</skeleton>",
         {"decoy", "knee"},
         {{FUError::WARNING_LEVEL, 106, 0}}},
        {"a morph binds the joints of the skin below it", "Name_array", "a b", "morph", hip, {"hip", "knee"}, {}},
        {"morphs over each other bind nothing", "Name_array", "a b", "ring1", hip, {}, {}},
    };
    for (const Case& c : cases) {
        // Log and document are made anew for each case, so neither reports nor nodes carry over
        // into the next one.
        FASReportLog log;
        FCDocument document;
        const std::string text = JointBindingDocument(c.jointArray, c.jointNames, c.controller, c.skeletons);
        // The import has to succeed in the warning cases too: an unknown joint or skeleton does
        // not make it fail. A failure here leaves the whole test, since the checks below need the
        // nodes that were read.
        ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size())) << c.what;
        std::vector<Entry> reports = log.Entries();
        // Removing the last element needs a list that is not empty, so this depends on the import
        // having made its closing report.
        reports.pop_back(); // the closing "loaded" report
        EXPECT_EQ(reports, c.reports) << c.what;
        EXPECT_EQ(BoundJointIds(document), c.joints) << c.what;
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

// Works on the importer's record directly, without reading a file. The record must end with the
// skin it describes; otherwise the answer for an old skin could be given for a new one.
TEST(FASEntityInstanceTest, AReleasedSkinLeavesTheJointNamingRecord)
{
    FCDocument document;
    FASImportDocument importer(&document);
    FCDController* controller = document.GetControllerLibrary()->AddEntity();
    FCDSkinController* named = controller->CreateSkinController();
    importer.SetSkinJointsBySubId(named, true);
    EXPECT_TRUE(importer.AreSkinJointsBySubId(named));
    importer.SetSkinJointsBySubId(named, false);
    EXPECT_FALSE(importer.AreSkinJointsBySubId(named));
    // Set once more so that there is a positive entry when the skin is released. Had it stayed
    // false, the last check would pass even if nothing were removed.
    importer.SetSkinJointsBySubId(named, true);
    // The morph releases the skin; a new skin may take its address.
    controller->CreateMorphController();
    // From here on the old skin pointer must not be used, so the question is put for the newly
    // created skin, which was never recorded.
    EXPECT_FALSE(importer.AreSkinJointsBySubId(controller->CreateSkinController()));
}

// Node "fields" instances geometry "drop" and force field "wind"; node
// "spray" holds an emitter instance with those bindings and flakes.
std::string EmitterDocument(const std::string& bindings, const std::string& flakes = std::string())
{
    // In node "fields" the geometry is instanced before the force field, which sits in the extra.
    // That makes "drop" instance 0 and "wind" instance 1, an order the binding test relies on.
    // Bindings and flakes go inside the emitter instance unchanged.
    return "<COLLADA><library_force_fields><force_field id=\"wind\"/></library_force_fields>"
           "<library_emitters><emitter id=\"fountain\"/></library_emitters>"
           "<library_geometries><geometry id=\"drop\"><mesh/></geometry></library_geometries>"
           "<library_visual_scenes><visual_scene id=\"vs\"><node id=\"fields\"><instance_geometry url=\"#drop\"/>"
           "<extra type=\"instances\"><technique profile=\"FCOLLADA\"><instance_force_field url=\"#wind\"/>"
           "</technique></extra></node><node id=\"spray\"><extra type=\"instances\"><technique profile=\"FCOLLADA\">"
           "<instance_emitter url=\"#fountain\">" +
           bindings + flakes + "</instance_emitter></technique></extra></node></visual_scene></library_visual_scenes></COLLADA>";
}

// Needs a document with a node "spray" whose first instance is an emitter instance, as neither the
// lookup nor the cast is checked. Both the generated documents and the one built in code below
// meet this.
FCDEmitterInstance* EmitterInstanceOf(FCDocument& document)
{
    return static_cast<FCDEmitterInstance*>(document.FindSceneNode("spray")->GetInstance(0));
}

TEST(FASEntityInstanceTest, EmitterInstancesAreBoundToTheForceFieldsTheyName)
{
    struct Case {
        const char* what;
        std::string bindings;
        // The expected return value of the import. Names that lead nowhere are dropped without a
        // report and leave it true; a name that leads to an instance of the wrong kind makes it
        // false.
        bool result;
        size_t bound;
        std::vector<Entry> reports;
    };
    // A binding is a node id, a slash and the id of the entity instanced there: "#fields/wind"
    // looks in node "fields" for the instance of "wind". In the third case five elements each miss
    // a part of this, and none is bound. In the last, "drop" is found but is a geometry, which
    // gives one report.
    const std::vector<Case> cases = {
        {"node and field", "<bind_force_field url=\"#fields/wind\"/>", true, 1, {}},
        {"without the leading #", "<bind_force_field url=\"fields/wind\"/>", true, 1, {}},
        {"no slash, no node, no such field, no url",
         "<bind_force_field url=\"#fields\"/><bind_force_field url=\"#nowhere/wind\"/>"
         "<bind_force_field url=\"#fields/gale\"/><bind_force_field/><bind_force_field url=\"\"/>",
         true,
         0,
         {}},
        {"an instance that is no force field", "<bind_force_field url=\"#fields/drop\"/>", false, 0, {{2, 7, 0}}},
    };
    for (const Case& c : cases) {
        FASReportLog log;
        FCDocument document;
        const std::string text = EmitterDocument(c.bindings);
        // Not a fatal check, because one case expects false. The document is still examined after
        // that failed import, so its nodes must have been built by then.
        EXPECT_EQ(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size()), c.result) << c.what;
        std::vector<Entry> reports = log.Entries();
        reports.pop_back(); // the closing report
        EXPECT_EQ(reports, c.reports) << c.what;
        const std::vector<FCDEntityInstance*> bound = EmitterInstanceOf(document)->GetForceFieldInstances();
        ASSERT_EQ(bound.size(), c.bound) << c.what;
        if (!bound.empty()) {
            // Compares addresses: the binding must refer to the very instance held by the node,
            // not to an equal one. Index 1 is the force field, as the geometry comes first.
            EXPECT_EQ(bound[0], document.FindSceneNode("fields")->GetInstance(1)) << c.what;
        }
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

// Builds a scene in code, exports it, looks at the raw text and reads it into a second document.
// Going through the file shows that the writer and the reader agree on bindings, sprites and
// flakes.
TEST(FASEntityInstanceTest, EmitterInstancesTravelWithTheirBindingsAndFlakes)
{
    FCDocument document;
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("vs");
    document.GetVisualSceneRootReference()->SetEntity(scene);
    FCDForceField* wind = document.GetForceFieldLibrary()->AddEntity();
    wind->SetDaeId("wind");
    FCDEmitter* fountain = document.GetEmitterLibrary()->AddEntity();
    fountain->SetDaeId("fountain");
    FCDGeometry* drop = document.GetGeometryLibrary()->AddEntity();
    drop->SetDaeId("drop");
    drop->CreateMesh();
    FCDMaterial* wet = document.GetMaterialLibrary()->AddEntity();
    wet->SetDaeId("wet");
    FCDSceneNode* fields = scene->AddChildNode();
    fields->SetDaeId("fields");
    // The binding below takes this instance and not the entity, since the same force field could
    // be instanced by several nodes. The node id and the entity id together become "#fields/wind"
    // in the file.
    FCDEntityInstance* windInstance = fields->AddInstance(wind);
    FCDSceneNode* spray = scene->AddChildNode();
    spray->SetDaeId("spray");
    auto* emitter = static_cast<FCDEmitterInstance*>(spray->AddInstance(fountain));
    ASSERT_TRUE(emitter->AddForceFieldInstance(windInstance));
    // An emitted geometry instance without an entity is written as a sprite, and the next one,
    // with "drop" set, as a flake. They are added in this order and must come back as index 0 and
    // index 1.
    auto* sprite = static_cast<FCDGeometryInstance*>(emitter->AddEmittedInstance(FCDEntity::GEOMETRY));
    sprite->AddMaterialInstance(wet, "surface");
    emitter->AddEmittedInstance(FCDEntity::GEOMETRY)->SetEntity(drop);

    // The directory and its files are removed when this object is destroyed, so it has to last
    // until the import below is done.
    QTemporaryDir directory;
    const std::string path = directory.filePath("emitters.dae").toStdString();
    document.SetFileUrl(path);
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &document));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains(R"(<bind_force_field url="#fields/wind"/>)")) << written.toStdString();
    EXPECT_TRUE(written.contains("<sprite>")) << written.toStdString();
    FCDocument read;
    // Created after the export, so the assertion check at the end speaks for the reading half.
    FASReportLog log;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    FCDEmitterInstance* readEmitter = EmitterInstanceOf(read);
    // Entities are compared with those of the document just read, as the pointers of the first
    // document name different objects.
    ASSERT_EQ(readEmitter->GetEntity(), read.GetEmitterLibrary()->GetEntity(0));
    const std::vector<FCDEntityInstance*> bound = readEmitter->GetForceFieldInstances();
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0]->GetEntity(), read.GetForceFieldLibrary()->GetEntity(0));
    EXPECT_EQ(bound[0]->GetParent(), read.FindSceneNode("fields"));
    ASSERT_EQ(readEmitter->GetEmittedInstanceCount(), 2u);
    auto* readSprite = static_cast<FCDGeometryInstance*>(readEmitter->GetEmittedInstance(0));
    EXPECT_EQ(readSprite->GetEntity(), nullptr) << "a sprite has no entity";
    ASSERT_EQ(readSprite->GetMaterialInstanceCount(), 1u);
    EXPECT_EQ(readSprite->GetMaterialInstance(0)->GetSemantic(), "surface");
    EXPECT_EQ(readSprite->GetMaterialInstance(0)->GetEntity(), read.FindMaterial("wet"));
    EXPECT_EQ(readEmitter->GetEmittedInstance(1)->GetEntity(), read.FindGeometry("drop"));
    EXPECT_TRUE(log.assertions.empty());
}

// Entities with a "target" extra instanced where no node holds the instance.
TEST(FASEntityInstanceTest, InstancesOutsideNodesMakeNoAim)
{
    // The same extra is put on the geometry and on the material, both of which the flake uses. Its
    // target is the node "fields".
    const std::string target = "<extra><technique profile=\"FCOLLADA\"><target>#fields</target></technique></extra>";
    std::string text = EmitterDocument("", "<flake_geometry><instance_geometry url=\"#drop\"><bind_material><technique_common>"
                                           "<instance_material symbol=\"s\" target=\"#wet\"/></technique_common>"
                                           "</bind_material></instance_geometry></flake_geometry>");
    // The 7 is the length of "<mesh/>", so the extra lands behind the mesh, inside the geometry.
    // The next call replaces zero characters and thus inserts the materials before the geometries.
    // Both searched texts must be present, as a failed find would make replace throw.
    text.replace(text.find("<mesh/>"), 7, "<mesh/>" + target);
    text.replace(text.find("<library_geometries>"), 0,
                 "<library_materials><material id=\"wet\">" + target + "</material></library_materials>");
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size()));
    // Shows that the flake was really read. Without this, the zero transforms expected next could
    // also come from a flake that was lost.
    ASSERT_EQ(EmitterInstanceOf(document)->GetEmittedInstanceCount(), 1u);
    EXPECT_EQ(document.FindSceneNode("spray")->GetTransformCount(), 0u);
    // The node instancing the geometry itself aims.
    EXPECT_EQ(document.FindSceneNode("fields")->GetTransformCount(), 1u);
    EXPECT_TRUE(log.assertions.empty());
}

} // namespace
