// The staged cloth module loaded through the core's loader, as the
// application loads it, and by the staged program from a script.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One factory the module must register. Where guid is null the class id is built from legacyId,
// otherwise from the guid text, and legacyId (0 in those rows) is not read.
struct ClassEntry {
    const char* name;
    unsigned int legacyId;
    const char* guid;
};

// The order of the rows is part of the test, because the factories are handed to
// expectStagedModule in this order. The names serve a second time as the constructors the headless
// script calls, so a new class needs just a row here, besides the count in the first test's name.
const ClassEntry kClasses[] = {
    {"OCO", 0x10000038, nullptr},
    {"OptClothShape", 0x10000049, nullptr},
    {"OptClothMesh", 0x1000004b, nullptr},
    {"OCOModifier", 0x10000039, nullptr},
    {"OptiScene", 0x1000003a, nullptr},
    {"OptClothPaneAction", 0x1000003c, nullptr},
    {"OptClothPane", 0x1000003d, nullptr},
    {"OptActionProperty", 0x1000003e, nullptr},
    {"OptNodeListProperty", 0x1000003f, nullptr},
    {"OptActionPropertyWgt", 0x10000040, nullptr},
    {"OptNodeListPropertyWgt", 0x10000041, nullptr},
    {"OStitch", 0x10000043, nullptr},
    {"OPanel", 0x10000044, nullptr},
    {"OptWindNode", 0x10000047, nullptr},
    {"OptStyleCategory", 0x1000004a, nullptr},
    {"OptFreezeAction", 0, "97D05151-15C0-40d1-B051-D35CB256C3FF"},
    {"OptClothSimulationData", 0, "254E1D7F-7013-4c60-B527-B633C8FA8C4F"},
    {"OptClothNodeData", 0, "F08383A0-2BB3-4cc2-B46C-853128876162"},
};

TEST(StagedCloth, registersItsEighteenClassesInOrder)
{
    std::vector<oxtest::ExpectedFactory> factories;
    // OCO, for instance, has no guid text and gets its id from 0x10000038, while OptFreezeAction
    // gets its id from the string.
    for (const ClassEntry& entry : kClasses)
        factories.push_back(
            {entry.name, entry.guid ? OxGUID::fromString(QLatin1String(entry.guid)) : OxGUID::fromLegacyClassID(entry.legacyId)});
    oxtest::expectStagedModule({QStringLiteral("oxoptitexcloth.so"), QStringLiteral("Dynamic Cloth Plugin - Basic"), 0x01000820UL,
                                QString(), factories});
    EXPECT_TRUE(oxtest::stagedPlugin(QStringLiteral("oxoptitexcloth.so"))
                    ->getDescription()
                    .contains(QStringLiteral("realistic cloth simulation")));
}

// A garment saved by the linked tests loads through the module's factories.
TEST(StagedCloth, aSavedGarmentLoadsThroughItsFactories)
{
    // Without the module there would be no factories for the garment's classes, so the test stops
    // here rather than failing later on a scene with unknown records.
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxoptitexcloth.so")), nullptr);
    oxScene->clear();
    // The scene is one of the seeds that clothseeds_test.cpp writes when
    // OXOPTITEXCLOTH_WRITE_SEEDS is set; this test just reads the copy in the source tree.
    ASSERT_EQ(oxScene->loadScene(QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/../../fuzz/seeds/cloth/draped.kys")), OxScene::Ok)
        << oxScene->getLastError().toStdString();
    OxNode* garment = oxScene->findNode(QStringLiteral("Skirt"));
    ASSERT_NE(garment, nullptr);
    // Classes are compared by name because this test includes none of the cloth module's own
    // headers and so has no types to cast to.
    EXPECT_EQ(garment->className(), QStringLiteral("OCO"));
    ASSERT_NE(garment->getObject(), nullptr);
    EXPECT_NE(garment->getObject()->findModifier(QStringLiteral("OCOModifier")), nullptr);
    EXPECT_EQ(garment->getObject()->getCurrentShape()->className(), QStringLiteral("OptClothShape"));
    EXPECT_EQ(garment->getObject()->getGeometry()->className(), QStringLiteral("OptClothMesh"));
    oxScene->clear();
    oxUndoStack->clear();
}

// The program loads the module; scripts make every class by name and see the
// garment node's enumerations.
TEST(StagedCloth, headlessScriptsConstructTheClasses)
{
    OxTestFolder folder;
    const QString appData = folder.filePath("appdata");
    QByteArray text = "var names = [";
    // Each name is followed by a comma, the last one too. A script array ignores one trailing
    // comma, so names.length is still 18.
    for (const ClassEntry& entry : kClasses)
        text += QByteArray("'") + entry.name + "', ";
    // Each class is looked up as a property of the global object. The text before the first
    // parenthesis of the object's string form is printed, which has to be the bare class name for
    // the check below to match.
    text += "];\n"
            "for (var i = 0; i < names.length; ++i) print('made ' + String(new this[names[i]]()).split('(')[0]);\n"
            "var garment = new OCO();\n"
            "print('sections ' + garment.SectionNodeData + ' ' + garment.SectionStyleShapes);\n";
    const QString script = folder.filePath("classes.kya");
    ASSERT_TRUE(oxtest::writeScript(script, text));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, appData);
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    // The line break in the pattern matters: without it "made OptClothPane" would also be found in
    // the line for OptClothPaneAction, and a missing class could go unnoticed.
    for (const ClassEntry& entry : kClasses)
        EXPECT_TRUE(run.output.contains(QStringLiteral("made %1\n").arg(QLatin1String(entry.name)))) << entry.name << "\n"
                                                                                                     << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("sections 512 15825"))) << run.output.toStdString();
    // The log lies in the data folder passed to this run, inside a test folder of its own, so the
    // message comes from the program just started.
    QFile log(appData + QStringLiteral("/log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Loaded plug-in Dynamic Cloth Plugin - Basic")));
}

} // namespace
