/*
 * Writes documents to a temporary folder and has the files judged by other readers: a schema
 * check, an element tree, pycollada and Assimp. The fixture records error reports and failed
 * assertions through process-wide callbacks, and its teardown fails a test that left any. A
 * derived fixture fills the libraries and animates one value, to show the order of elements and
 * the link from a channel to its target. The path tests at the end write no file; they drive the
 * exporter's stack of ids and sids directly.
 */
#include "fasexportdocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fastestdocument.h"
#include "faswritercontext.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdasset.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdenode.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fuerror.h"
#include "oxcolladacompare.h"
#include "oxcolladatools.h"

namespace {

// The callbacks capture this object, so they must be gone before it is destroyed. A derived
// fixture that overrides the setup has to call this one, or nothing is recorded and the checks in
// the teardown pass for no reason.
class FASExportDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_callback = FUError::AddErrorCallback([this](const FUErrorReport& report) { reports.push_back(report); });
        FUError::SetAssertionFailedCallback([this](const char*, int, const char* condition) { assertions.push_back(condition); });
    }
    // The callbacks are removed first, then the records are checked. Every test on this fixture
    // therefore also demands a silent export, even if it does not say so.
    void TearDown() override
    {
        FUError::RemoveErrorCallback(m_callback);
        FUError::SetAssertionFailedCallback(nullptr);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(assertions.empty());
    }

    // Returns the path even when writing failed, since a fatal check cannot be used in a function
    // that returns a value; the caller's checks then fail on the file. The depth of 0 shows that
    // each id or sid pushed while writing was popped again.
    QString Export(FCDocument& document, const char* name)
    {
        const QString path = folder.filePath(name);
        FASExportDocument exporter(&document);
        FASWriterContext context;
        EXPECT_TRUE(context.WriteFile(exporter, path.toStdString()));
        EXPECT_EQ(exporter.GetTargetPathDepth(), 0u);
        return path;
    }
    // An element without children gives an empty list, so a missing element shows up as a failed
    // comparison and not as a crash.
    static QStringList ChildTags(const QJsonObject& element)
    {
        QStringList tags;
        for (const QJsonValue& child : element.value("children").toArray())
            tags << child.toObject().value("tag").toString();
        return tags;
    }
    // An index out of range gives an empty object, as Qt returns an undefined value for it. Calls
    // can therefore be nested without checks in between, and a wrong path ends in a failed
    // comparison.
    static QJsonObject Child(const QJsonObject& element, int index)
    {
        return element.value("children").toArray().at(index).toObject();
    }

    QTemporaryDir folder;
    std::vector<FUErrorReport> reports;
    std::vector<std::string> assertions;

private:
    // The handle needed to remove the error callback again; the assertion callback has no handle
    // and is reset with null.
    int m_callback = 0;
};

TEST_F(FASExportDocumentTest, EmptyDocumentIsValidCollada)
{
    FCDocument document;
    const QString path = Export(document, "empty.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as raw bytes, because the line ending after the declaration is part of what is checked
    // and a parsed tree no longer shows it. The file is opened without text mode, so "\r\n" is not
    // translated.
    EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<COLLADA "));
    const QJsonObject root = OxColladaTools::elementTree(path);
    EXPECT_EQ(ChildTags(root), QStringList{"asset"});
    EXPECT_EQ(ChildTags(Child(root, 0)), (QStringList{"created", "modified"}));
    // Attributes come as an array of name and value pairs, so this reads the value of the first
    // pair.
    EXPECT_EQ(root.value("attributes").toArray().at(0).toArray().at(1).toString(), "1.4.1");
}

TEST_F(FASExportDocumentTest, AssetExtrasAndLibraryAssetsAreValidAndReadByOthers)
{
    FCDocument document;
    FillTestDocument(document);
    const QString path = Export(document, "rich.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject summary = OxColladaTools::pyColladaSummary(path);
    // A summary that could not be made carries the reason under this key. Stopping here prints
    // that reason instead of a row of failures about empty values.
    ASSERT_FALSE(summary.contains("probe_failure")) << summary.value("probe_failure").toString().toStdString();
    const QJsonArray contributors = summary.value("contributors").toArray();
    ASSERT_EQ(contributors.size(), 2);
    // The angle brackets and the ampersand have to be escaped by the writer and restored by the
    // reader. Text that was escaped twice or not at all would not come back like this.
    EXPECT_EQ(contributors.at(0).toObject().value("author").toString(), "Ann <A&B>");
    EXPECT_EQ(contributors.at(0).toObject().value("authoring_tool").toString(), "Tool 1.0");
    EXPECT_EQ(contributors.at(1).toObject().value("comments").toString(), "second \"one\"");
    EXPECT_EQ(contributors.at(1).toObject().value("copyright").toString(), "(c) nobody");
    EXPECT_EQ(summary.value("title").toString(), "A & B");
    EXPECT_EQ(summary.value("unit_name").toString(), "centimeter");
    EXPECT_DOUBLE_EQ(summary.value("unit_meter").toDouble(), 0.01);
    EXPECT_EQ(summary.value("up_axis").toString(), "Z_UP");
    EXPECT_EQ(summary.value("errors").toArray().size(), 0);

    // Attributes keep their order and text its characters.
    const QJsonObject root = OxColladaTools::elementTree(path);
    // The position is fixed by the test document, so the tag is checked before anything below it
    // is read.
    const QJsonObject extra = Child(root, 2);
    ASSERT_EQ(extra.value("tag").toString(), "extra");
    const QJsonObject settings = Child(Child(extra, 0), 0);
    // "zeta" stands before "alpha", so a writer that sorted attributes by name would fail here.
    EXPECT_EQ(settings.value("attributes").toArray(), (QJsonArray{QJsonArray{"zeta", "1"}, QJsonArray{"alpha", "2 < 3"}}));
    EXPECT_EQ(Child(settings, 0).value("text").toString(), "tab\there & \"quoted\" <b>");
    EXPECT_EQ(Child(Child(settings, 1), 0).value("text").toString(), "2");
}

TEST_F(FASExportDocumentTest, ExportLeavesTheDocumentAsItWasButForTheModificationDate)
{
    // Both are filled by the same function and just one is exported. The second serves as the
    // picture of the first before the export.
    FCDocument written, untouched;
    FillTestDocument(written);
    FillTestDocument(untouched);
    Export(written, "rich.dae");
    EXPECT_EQ(OxColladaCompare().compare(untouched, written), std::vector<std::string>());
    // The date needs a check of its own: the list of differences is expected to be empty although
    // the export has changed this value.
    EXPECT_NE(written.GetAsset()->GetModifiedDateTime(), TEST_DOCUMENT_DATE);
}

// One entity in every library, a visual scene instance and an animated value
// in the document's extra.
class FASExportOrderTest : public FASExportDocumentTest {
protected:
    // The base setup runs first, so reports and assertions raised while the entities are being
    // added are recorded as well.
    void SetUp() override
    {
        FASExportDocumentTest::SetUp();
        document.GetAnimationClipLibrary()->AddEntity()->SetDaeId("clip");
        document.GetPhysicsMaterialLibrary()->AddEntity()->SetDaeId("physics_material");
        document.GetForceFieldLibrary()->AddEntity()->SetDaeId("force_field");
        document.GetPhysicsModelLibrary()->AddEntity()->SetDaeId("physics_model");
        document.GetPhysicsSceneLibrary()->AddEntity()->SetDaeId("physics_scene");
        document.GetCameraLibrary()->AddEntity()->SetDaeId("camera");
        document.GetLightLibrary()->AddEntity()->SetDaeId("light");
        document.GetImageLibrary()->AddEntity()->SetDaeId("image");
        document.GetMaterialLibrary()->AddEntity()->SetDaeId("material");
        document.GetEffectLibrary()->AddEntity()->SetDaeId("effect");
        document.GetGeometryLibrary()->AddEntity()->SetDaeId("geometry");
        document.GetControllerLibrary()->AddEntity()->SetDaeId("controller");
        FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
        scene->SetDaeId("scene");
        // Gives the document the root scene that the exported "scene" element must refer to.
        document.GetVisualSceneRootReference()->SetEntity(scene);
        document.GetEmitterLibrary()->AddEntity()->SetDaeId("emitter");
        FCDAnimation* animation = document.GetAnimationLibrary()->AddEntity();
        animation->SetDaeId("animation");

        channel = animation->AddChannel();
        intensity = document.GetExtra()->GetDefaultType()->AddTechnique("OXA")->AddParameter("intensity", "1");
        // The curve is what joins the two sides: it is made by the channel and added as curve of
        // element 0 of the value. Through it the exporter can find which value a channel drives.
        intensity->GetAnimated().GetOrCreateAnimated()->AddCurve(0, channel->AddCurve());
    }

    // The two pointers below refer to objects made inside this document and are set in the setup.
    // The document is destroyed after the teardown, when nothing is recorded any more.
    FCDocument document;
    FCDAnimationChannel* channel = nullptr;
    FCDENode* intensity = nullptr;
};

TEST_F(FASExportOrderTest, LibrariesComeInTheirFixedOrderWithEmittersInAnExtra)
{
    const QString path = folder.filePath("order.dae");
    // Does not use the export helper, because the exporter itself is asked for its channel targets
    // after writing.
    FASExportDocument exporter(&document);
    FASWriterContext context;
    ASSERT_TRUE(context.WriteFile(exporter, path.toStdString()));

    // Registered in the silent pass, before the animations were written.
    const FASExportDocument::ChannelTarget* target = exporter.FindChannelTarget(channel);
    ASSERT_NE(target, nullptr);
    // The path is the bare sid, since no id lies above the value in the document's own extra.
    EXPECT_EQ(target->target, "intensity");
    EXPECT_EQ(target->animated, intensity->GetAnimated().GetAnimated());

    // Assimp reads the whole scene and only misses meshes, which entities
    // without content cannot give.
    EXPECT_TRUE(OxColladaTools::assimpInfo(path).output.contains("No meshes remaining"));

    const QJsonObject root = OxColladaTools::elementTree(path);
    EXPECT_EQ(ChildTags(root),
              (QStringList{"asset", "library_animation_clips", "library_physics_materials", "library_force_fields",
                           "library_physics_models", "library_physics_scenes", "library_cameras", "library_lights",
                           "library_images", "library_materials", "library_effects", "library_geometries", "library_controllers",
                           "library_visual_scenes", "library_animations", "scene", "extra", "extra"}));
    // Counted from the list above: "asset" is 0, the fourteen libraries are 1 to 14, "scene" is
    // 15. Of the two extras, 16 holds the emitters and 17 is the document's own. A library added
    // to or taken from the list moves these indices.
    const QJsonObject scene = Child(root, 15);
    EXPECT_EQ(ChildTags(scene), QStringList{"instance_visual_scene"});
    EXPECT_EQ(Child(scene, 0).value("attributes").toArray().at(0), (QJsonArray{"url", "#scene"}));
    const QJsonObject libraries = Child(root, 16);
    EXPECT_EQ(libraries.value("attributes").toArray().at(0), (QJsonArray{"type", "libraries"}));
    const QJsonObject technique = Child(libraries, 0);
    EXPECT_EQ(technique.value("attributes").toArray().at(0), (QJsonArray{"profile", "FCOLLADA"}));
    EXPECT_EQ(ChildTags(technique), QStringList{"library_emitters"});
    EXPECT_EQ(Child(Child(technique, 0), 0).value("attributes").toArray().at(0), (QJsonArray{"id", "emitter"}));
    // The animated extra value carries its sid.
    const QJsonObject written = Child(Child(Child(root, 17), 0), 0);
    // This has to be the same word as the channel target checked above, or the animation would
    // point at nothing in the file.
    EXPECT_EQ(written.value("attributes").toArray().at(0), (QJsonArray{"sid", "intensity"}));
}

TEST_F(FASExportOrderTest, TransientAndEmptyLibrariesAreLeftOut)
{
    // Both libraries still hold an entity, so it is the flag alone that keeps them out of the
    // file.
    document.GetCameraLibrary()->SetTransientFlag();
    document.GetEmitterLibrary()->SetTransientFlag();
    document.GetLightLibrary()->GetEntity(0)->Release();
    // The light library is now without entities but has an asset. That must not be enough to have
    // it written.
    document.GetLightLibrary()->GetOrCreateAsset();
    const QJsonObject root = OxColladaTools::elementTree(Export(document, "some.dae"));
    const QStringList tags = ChildTags(root);
    EXPECT_FALSE(tags.contains("library_cameras"));
    EXPECT_FALSE(tags.contains("library_lights"));
    // The extra left is the document's own. The one for libraries held nothing but the emitters,
    // so it must go with them and not remain as an empty shell.
    EXPECT_EQ(tags.count("extra"), 1);
}

struct PathCase {
    // Listed from the outermost to the innermost; the flag is true for a sid and false for an id.
    std::vector<std::pair<std::string, bool>> entries;
    std::string path;
};

TEST(FASExportPathTest, TargetPathStartsAtTheNearestId)
{
    // The last id that is not empty starts the path, and the sids after it are added with slashes:
    // id "a", sid "b", id "c", sid "d" gives "c/d". Empty entries add nothing, so an empty id does
    // not start a new path, and an empty sid leaves no double slash. With no id at all the path
    // starts at the outermost sid.
    const std::vector<PathCase> cases = {
        {{}, ""},
        {{{"a", false}, {"b", true}, {"c", true}}, "a/b/c"},
        {{{"a", false}, {"", false}, {"b", true}}, "a/b"},
        {{{"x", true}, {"y", true}}, "x/y"},
        {{{"a", false}, {"b", true}, {"c", false}, {"d", true}}, "c/d"},
        {{{"a", false}, {"", true}, {"d", true}}, "a/d"},
    };
    FCDocument document;
    for (const PathCase& c : cases) {
        // A new exporter for each case, as the entries pushed are not popped afterwards.
        FASExportDocument exporter(&document);
        std::string pushed;
        for (const auto& entry : c.entries) {
            if (entry.second)
                exporter.PushSid(entry.first);
            else
                exporter.PushId(entry.first);
            pushed += (entry.second ? " sid:" : " id:") + entry.first;
        }
        EXPECT_EQ(exporter.GetTargetPath(), c.path) << pushed;
    }
}

TEST(FASExportPathTest, FirstRegistrationOfAChannelWins)
{
    FCDocument document;
    FCDAnimation* animation = document.GetAnimationLibrary()->AddEntity();
    FCDAnimationChannel* shared = animation->AddChannel();
    FCDAnimationChannel* own = animation->AddChannel();
    FCDENode* technique = document.GetExtra()->GetDefaultType()->AddTechnique("OXA");
    FCDENode* first = technique->AddParameter("first", "1");
    FCDENode* second = technique->AddParameter("second", "2");
    FCDENode* still = technique->AddParameter("still", "3");
    // The shared channel has a curve on both values, the other channel on the second value alone.
    // The third parameter is never animated.
    first->GetAnimated().GetOrCreateAnimated()->AddCurve(0, shared->AddCurve());
    second->GetAnimated().GetOrCreateAnimated()->AddCurve(0, shared->AddCurve());
    second->GetAnimated().GetOrCreateAnimated()->AddCurve(0, own->AddCurve());
    // Makes the second value an array element, so its target gets the suffix "[2]" and can be told
    // apart from the first although both are registered under the same path.
    second->GetAnimated().SetArrayElement(2);

    FASExportDocument exporter(&document);
    exporter.PushId("node1");
    exporter.RegisterAnimated(&first->GetAnimated());
    exporter.RegisterAnimated(&second->GetAnimated());
    // Has no curve and so adds no target, which keeps the count at 2 for three calls.
    exporter.RegisterAnimated(&still->GetAnimated());
    exporter.PopId();
    EXPECT_EQ(exporter.GetChannelTargetCount(), 2u);
    ASSERT_NE(exporter.FindChannelTarget(shared), nullptr);
    // The second value would have given "node1[2]" for this channel. The plain "node1" shows that
    // the later registration did not replace the earlier one.
    EXPECT_EQ(exporter.FindChannelTarget(shared)->target, "node1");
    EXPECT_EQ(exporter.FindChannelTarget(shared)->animated, first->GetAnimated().GetAnimated());
    ASSERT_NE(exporter.FindChannelTarget(own), nullptr);
    EXPECT_EQ(exporter.FindChannelTarget(own)->target, "node1[2]");
}

TEST(FASExportPathTest, UnbalancedPopsAreAssertedAndChangeNothing)
{
    int assertions = 0;
    // The callback is shared by the whole process and refers to a local counter, so it has to be
    // reset before this function ends.
    FUError::SetAssertionFailedCallback([&](const char*, int, const char*) { ++assertions; });
    FCDocument document;
    FASExportDocument exporter(&document);
    exporter.PopId();
    exporter.PushId("a");
    // The stack is not empty here, but its top is an id. Popping the wrong kind must be refused
    // just like popping from an empty stack, which leaves "a" in place.
    exporter.PopSid();
    FUError::SetAssertionFailedCallback(nullptr);
    EXPECT_EQ(assertions, 2);
    EXPECT_EQ(exporter.GetTargetPath(), "a");
}

} // namespace
