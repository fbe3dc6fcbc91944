// Stitches and their engine objects, and the scene round trip of a garment
// pattern: the cloth shape's simulation data with panels and stitches.
#include "clothfiles.h"
#include "clothtest.h"
#include "cshape.h"
#include "oco.h"
#include "opanel.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "ostitch.h"
#include "oxenumproperty.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

namespace {

using GarmentPattern = oxtest::ClothTest;

// Builds the same stitch with and without flag 0x400, the one difference that makes the engine
// shape a button. Both kinds must carry the same points, so the checks are shared by the two runs.
TEST(Stitch, itsEngineObjectIsAStitchOrAButtonWithItsPoints)
{
    for (uint32_t flags : {0u, 0x400u}) {
        SCOPED_TRACE(flags);
        std::unique_ptr<OStitch> stitch(oxtest::makeStitch(QStringLiteral("Side"), flags, true));
        stitch->buildEngineStitch();
        // The pointer is good until the next buildEngineStitch, which replaces the engine object.
        // After that call it is compared as an address and not followed.
        const CShape* shape = stitch->getEngineStitch();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->IsButton(), flags != 0);
        ASSERT_NE(shape->Mesh(), nullptr);
        EXPECT_TRUE(shape->Mesh()->IsStitch());
        const CStitchPointList& points = shape->Mesh()->StitchPoints();
        EXPECT_EQ(points.value1, 11u);
        EXPECT_EQ(points.value2, 22u);
        EXPECT_TRUE(points.on);
        EXPECT_EQ(points.flags, flags);
        // 0.5 here and 0.75 below have exact float values, so plain equality holds.
        EXPECT_EQ(points.factor, 0.5f);
        // Asserted first, since the next lines index the third point.
        ASSERT_EQ(points.points.size(), 4u);
        EXPECT_EQ(points.points[2].vertex, 6u);
        EXPECT_TRUE(points.points[2].hasValue);
        EXPECT_EQ(points.points[2].value, 0.75f);
        stitch->buildEngineStitch();
        EXPECT_NE(stitch->getEngineStitch(), shape) << "built anew";
    }
    OStitch plain;
    // One point and an empty value list: the engine point must be marked as having no value, which
    // differs from having the value 0.
    plain.setPoints({3}, {}, 0, 0, 0, 0, 0);
    plain.buildEngineStitch();
    EXPECT_FALSE(plain.getEngineStitch()->Mesh()->StitchPoints().points[0].hasValue);
}

// Compares a loaded stitch with one built like the saved original. Of the display and button
// arrays one element each is looked at, and floats are compared exactly because the file should
// give back the same values.
void expectSameStitch(const OStitch& loaded, const OStitch& saved)
{
    EXPECT_EQ(loaded.getName(), saved.getName());
    EXPECT_EQ(loaded.getPointIndices(), saved.getPointIndices());
    // The section holds a value per point; a stitch without values stores zeros.
    const std::vector<float> values =
        saved.getPointValues().empty() ? std::vector<float>(saved.getPointIndices().size(), 0.0f) : saved.getPointValues();
    EXPECT_EQ(loaded.getPointValues(), values);
    EXPECT_EQ(loaded.getPointSetValue1(), saved.getPointSetValue1());
    EXPECT_EQ(loaded.getPointSetValue2(), saved.getPointSetValue2());
    EXPECT_EQ(loaded.getStitchFlags(), saved.getStitchFlags());
    EXPECT_EQ(loaded.getPointSetSwitch(), saved.getPointSetSwitch());
    EXPECT_EQ(loaded.getPointSetFactor(), saved.getPointSetFactor());
    EXPECT_EQ(loaded.displayColors[1], saved.displayColors[1]);
    EXPECT_EQ(loaded.displayValues[0], saved.displayValues[0]);
    EXPECT_EQ(loaded.buttonValues[0], saved.buttonValues[0]);
    EXPECT_EQ(loaded.buttonVectors[1], saved.buttonVectors[1]);
    EXPECT_EQ(loaded.getParameters().Friction, saved.getParameters().Friction);
    // Nothing in the test builds the engine stitch after loading, so a non-null pointer shows that
    // reading did it. The two checks below follow the pointer and need this one to stop them.
    ASSERT_NE(loaded.getEngineStitch(), nullptr) << "built as its points were read";
    EXPECT_EQ(loaded.getEngineStitch()->IsButton(), saved.isButton());
    EXPECT_EQ(loaded.getEngineStitch()->Mesh()->StitchPoints().points.size(), saved.getPointIndices().size());
}

TEST_F(GarmentPattern, panelsStitchesAndStoredValuesComeBackFromTheSceneFile)
{
    OxTestFolder folder;
    const oxtest::Garment garment = oxtest::makeGarment();
    const QList<OStitch*> stitches = oxtest::buildPattern(garment);
    // Only material 1 is changed, to an angle of 30 and UV set 1. Material 0 keeps its default
    // angle, so the last checks also show that the settings do not spill from one material to
    // another.
    garment.shape->getMaterial(1)->setSmoothingAngle(30);
    garment.shape->getMaterial(1)->getUVSetControl()->setValue(1);
    const QString path = folder.filePath("pattern.kys");
    ASSERT_TRUE(oxScene->saveScene(path));
    // Hands the saved file to a Python script that reads it without the plugin's own loader, so an
    // error shared by saving and loading could still show up. It needs python3 at this path. The
    // expected 6 is 1 for the garment, 2 for the panels and 3 for the stitches.
    const oxtest::ProcessResult python =
        oxtest::runProgram("/usr/bin/python3", {OXOPTITEXCLOTH_TEST_DIR "/engine_sections.py", path, folder.path()});
    ASSERT_EQ(python.exitCode, 0) << python.error.toStdString();
    EXPECT_EQ(python.output.trimmed(), QStringLiteral("6")) << "the garment's, two panels' and three stitches' sets";

    // Compared against copies: the originals go with the scene.
    std::vector<std::unique_ptr<OStitch>> saved;
    for (const OStitch* stitch : stitches) {
        // A copy is made from the name, the flags and whether there are values; makeStitch fills
        // in the rest. This works while buildPattern leaves the other fields as makeStitch sets
        // them: a field changed there would have to be changed here too.
        saved.push_back(std::unique_ptr<OStitch>(
            oxtest::makeStitch(stitch->getName(), stitch->getStitchFlags(), !stitch->getPointValues().empty())));
    }
    // Must come after the copies, because stitches points at objects that are deleted here.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxNode* node = oxScene->findNode(QStringLiteral("Skirt"));
    ASSERT_NE(node, nullptr);
    auto* shape = qobject_cast<OptClothShape*>(node->getObject()->getCurrentShape());
    ASSERT_NE(shape, nullptr);
    OptClothSimulationData* loaded = shape->getSimulationData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getStoredParameters().TimeStep, 0.02f);
    EXPECT_EQ(loaded->getStoredParameters().Iterations, 70);
    // The length is given because the second byte is zero; without it the array would end after
    // one byte.
    EXPECT_EQ(loaded->getVertexBytes(), QByteArray("\x01\x00\x01", 3));
    ASSERT_EQ(loaded->getStitches().size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(saved[size_t(i)]->getName().toStdString());
        // Compared index by index, so the order of the stitches has to survive the file as well.
        expectSameStitch(*loaded->getStitches().at(i), *saved[size_t(i)]);
        EXPECT_EQ(loaded->getStitches().at(i)->parent(), loaded) << "owned by the data";
    }
    const QList<OPanel*> loadedPanels = loaded->getPanels();
    ASSERT_EQ(loadedPanels.size(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(loadedPanels.at(i)->getMaterial(), nullptr);
        // Panel i must be tied to material i of the loaded shape, and the next line checks the
        // link from the other end: the material holds that same panel as its data item.
        EXPECT_EQ(loadedPanels.at(i)->getMaterial(), shape->getMaterial(i));
        EXPECT_EQ(loadedPanels.at(i)->getMaterial()->findDataItem(QStringLiteral("OPanelData")), loadedPanels.at(i));
        // The two panels have different friction, 0.25 and 0.75, so swapped or shared parameters
        // would be noticed.
        EXPECT_EQ(loadedPanels.at(i)->getParameters().Friction, i == 0 ? 0.25 : 0.75);
    }
    EXPECT_EQ(shape->getMaterial(1)->getSmoothingAngle(), 30.0f);
    EXPECT_EQ(shape->getMaterial(1)->getUVSetControl()->getValue(), 1);
    EXPECT_EQ(shape->getMaterial(0)->getSmoothingAngle(), OxMaterial::kDefaultSmoothingAngle);
}

} // namespace
