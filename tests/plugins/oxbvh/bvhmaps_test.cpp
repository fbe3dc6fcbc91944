/*
 * Tests the stored name maps of the BVH plug-in and the dialogs that use them, from the raw
 * settings keys up to the lists a user clicks. The dialog tests build a figure, collect its bones
 * into a CBvhOperation, open a dialog on that operation and call its slots directly, then check
 * the operation's bones or records as well as the list items. The settings, the queued answers and
 * the scene are shared between tests, so the fixture clears them on both sides of each one. An
 * answer or dialog result must be queued before the call that asks for it.
 */
#include "cbvhimportoptions.h"
#include "cbvhmapping.h"
#include "cbvhnamemaps.h"
#include "cbvhoperation.h"
#include "cbvhreader.h"
#include "cexpmapdialog.h"
#include "cimpmapdialog.h"
#include "cpickmapdialog.h"

#include "oxappsettings.h"
#include "oxbone.h"
#include "oxq3checklistitem.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include <QDialog>
#include <QMessageBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class BvhMapsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the test as well as after it, so that a map left by an earlier run cannot
        // change the list of names expected here.
        clearMaps();
        OxQuestions::reset();
        oxScene->clear();
    }
    void TearDown() override
    {
        clearMaps();
        OxQuestions::reset();
        oxScene->clear();
    }
    static void clearMaps()
    {
        OxAppSettings settings(QStringLiteral("BVHIO"));
        // The names come from the list stored under "Maps", so that key is removed last; without
        // it the "_DATA" keys could no longer be found.
        for (const QString& name : CBvhNameMaps::names())
            settings.removeValue(name + QStringLiteral("_DATA"));
        settings.removeValue(QStringLiteral("Maps"));
    }
    static QString stored(const char* key) { return OxAppSettings(QStringLiteral("BVHIO")).getStringValue(QLatin1String(key)); }
    static bool has(const char* key) { return OxAppSettings(QStringLiteral("BVHIO")).contains(QLatin1String(key)); }

    struct Bone {
        const char* name;
        // The index of the bone before it that it hangs from; -1 for the figure.
        int parent;
    };
    // A figure "Figure" with `bones` in order, added to the scene; `labelled`
    // labels each bone with its name. `made` gets the bones.
    static OxSkeleton* addFigure(std::initializer_list<Bone> bones, bool labelled, QList<OxBone*>& made,
                                 const QString& label = QString())
    {
        auto* figure = new OxSkeleton(QStringLiteral("Figure"));
        if (!label.isEmpty())
            figure->setLabel(label);
        // A parent index points into `made`, so `made` must be empty on entry and a parent must
        // stand before its children: {"chest", 0} hangs from made.at(0), the first bone of the
        // list.
        for (const Bone& b : bones) {
            auto* bone = new OxBone(QLatin1String(b.name));
            if (labelled)
                bone->setLabel(QLatin1String(b.name));
            (b.parent < 0 ? static_cast<OxNode*>(figure) : made.at(b.parent))->addNodeChild(bone);
            made << bone;
        }
        oxScene->addNode(figure);
        return figure;
    }
};

TEST_F(BvhMapsTest, MapsAreSavedOverwrittenOnlyWhenAgreedAndDeleted)
{
    ASSERT_TRUE(CBvhNameMaps::save(QStringLiteral("Run"), {{"Hips", "hip"}}));
    ASSERT_TRUE(CBvhNameMaps::save(QStringLiteral("Walk"), {{"Hips", "hip"}, {"LeftKnee", "lShin"}}));
    EXPECT_EQ(stored("Maps"), QStringLiteral("Run;Walk;"));
    EXPECT_EQ(stored("Walk_DATA"), QStringLiteral("Hips=hip;LeftKnee=lShin;"));
    // value(1) gives an empty pair when the list is too short, so a lost entry fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(CBvhNameMaps::entries(QStringLiteral("Walk")).value(1),
              qMakePair(QStringLiteral("LeftKnee"), QStringLiteral("lShin")));

    // "Run" is taken, so save asks. After a No it returns false and leaves both the list of names
    // and the old data as they were.
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(CBvhNameMaps::save(QStringLiteral("Run"), {{"Root", "chest"}}));
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("Overwrite map 'Run'?")));
    EXPECT_EQ(stored("Maps"), QStringLiteral("Run;Walk;"));
    EXPECT_EQ(stored("Run_DATA"), QStringLiteral("Hips=hip;"));
    // The list of names is separated by semicolons, so "a;b" would come back as two maps. Empty
    // and blank names are refused too.
    for (const char* bad : {"", "  ", "a;b"})
        EXPECT_FALSE(CBvhNameMaps::save(QLatin1String(bad), {{"Hips", "hip"}})) << bad;

    // Each removal asks once and uses up one queued Yes. With the last map gone the "Maps" key
    // itself is gone, not kept as an empty string.
    for (const char* name : {"Run", "Walk"}) {
        OxQuestions::queueButton(QMessageBox::Yes);
        EXPECT_TRUE(CBvhNameMaps::remove(QLatin1String(name)));
    }
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("Delete map 'Walk' ?")));
    EXPECT_FALSE(has("Maps"));
    EXPECT_FALSE(has("Walk_DATA"));
    EXPECT_FALSE(has("Run_DATA"));
}

TEST_F(BvhMapsTest, TheExportListSwitchesBranchesAndTakesStoredNames)
{
    QList<OxBone*> made;
    // By index the bones are 0 hip, 1 chest, 2 lArm, 3 lHand and 4 rArm, and the flag strings
    // below use the same order. The label has angle brackets and the file name an ampersand,
    // characters that rich text would take for markup.
    OxSkeleton* figure = addFigure({{"hip", -1}, {"chest", 0}, {"lArm", 1}, {"lHand", 2}, {"rArm", 1}}, false, made,
                                   QStringLiteral("Blockman <1>"));
    CBvhOperation operation;
    operation.skeleton = figure;
    operation.fileName = QStringLiteral("walk & run.bvh");
    CBvhMapping(operation).collectSkeletonBones(CBvhMapping::BoneNames::ObjectNames);
    CExpMapDialog dialog(operation);
    // One character per bone in collection order: "EE--E" means that bones 2 and 3, lArm and
    // lHand, are not exported.
    const auto flags = [&] {
        QString e;
        for (const std::unique_ptr<CSkelHeader>& bone : operation.bones)
            e += bone->exported ? QLatin1Char('E') : QLatin1Char('-');
        return e.toStdString();
    };
    QTreeWidget* list = dialog.boneList();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The top item is the hip, not the figure. One level down is the chest, and below that lArm
    // comes first because it was added before rArm.
    EXPECT_EQ(list->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("lArm")) << "the figure's order";
    QTreeWidgetItem* arm = operation.bones[2]->item;
    // Column 2 holds the export mark. Switching a bone off takes its whole branch along but leaves
    // its parents and siblings alone.
    dialog.colClickedList1(arm, 2);
    EXPECT_EQ(flags(), "EE--E") << "the arm and its hand are off";
    EXPECT_EQ(arm->child(0)->text(2), QStringLiteral(" "));
    dialog.colClickedList1(operation.bones[0]->item, 2);
    EXPECT_EQ(flags(), "-----");
    // Switching on works upwards: lHand needs lArm, chest and hip, so these four come on, while
    // rArm is on another branch and stays off.
    dialog.colClickedList1(operation.bones[3]->item, 2);
    EXPECT_EQ(flags(), "EEEE-") << "the hand on again with its parents";
    dialog.colClickedList1(operation.bones[4]->item, 1);
    EXPECT_EQ(flags(), "EEEE-") << "only the E column switches";

    ASSERT_TRUE(CBvhNameMaps::save(QStringLiteral("Mocap"), {{"LeftShoulder", "lArm"}, {"Spine", "chest"}}));
    // The queued result stands for the user's OK in the dialog that loadMapFile shows;
    // operation.mapName says which map is meant.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    operation.mapName = QStringLiteral("Mocap");
    dialog.loadMapFile();
    EXPECT_EQ(operation.bones[2]->tname, QStringLiteral("LeftShoulder"));
    EXPECT_EQ(arm->text(1), QStringLiteral("LeftShoulder"));
    EXPECT_EQ(operation.bones[1]->tname, QStringLiteral("Spine"));
    // Editing the text of column 1 writes through to the bone's tname, and the map saved below
    // takes its names from there.
    arm->setText(1, QStringLiteral("Shoulder.L"));
    EXPECT_EQ(operation.bones[2]->tname, QStringLiteral("Shoulder.L")) << "renamed in place";

    // Saved from the export list: the names in the file, then the bones; the importer reads them so.
    operation.mapName = QStringLiteral("Export");
    // The saved map covers all five bones, even rArm, whose export is off by now. Bones that were
    // never renamed are paired with their own names, as in hip=hip.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    dialog.saveMapFile();
    EXPECT_EQ(stored("Export_DATA"), QStringLiteral("hip=hip;Spine=chest;Shoulder.L=lArm;lHand=lHand;rArm=rArm;"));
    dialog.resize(420, 600);
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("bvh-export-dialog.png"));
    CPickMapDialog pick(CPickMapDialog::Load, QStringLiteral("Export"));
    EXPECT_EQ(pick.mapName(), QStringLiteral("Export"));
    oxtest::saveArtefact(pick.grab().toImage(), QStringLiteral("bvh-pick-map-dialog.png"));
}

TEST_F(BvhMapsTest, TheImportListsSwitchBranchesRemapJointsAndLoadExportedMaps)
{
    QList<OxBone*> made;
    // By index the bones are 0 hip, 1 chest, 2 head, 3 lThigh and 4 lShin. The checks on `node`
    // below refer to these places in `made`.
    OxSkeleton* figure = addFigure({{"hip", -1}, {"chest", 0}, {"head", 1}, {"lThigh", 0}, {"lShin", 3}}, true, made);
    CBvhOperation operation;
    operation.skeleton = figure;
    operation.fileName = QStringLiteral("<walk>.bvh");
    CBvhMapping mapping(operation);
    mapping.collectSkeletonBones();
    CBvhReader reader(operation.records);
    // The mapper is called while the text is read, so it must be set before readText;
    // completeMapping runs once the whole hierarchy is in the records.
    reader.setJointMapper([&](CBvhHeader& current) { mapping.mapJointName(current); });
    reader.readText("HIERARCHY\nROOT Hips\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\nJOINT chest\n{\nOFFSET 0 1 0\n"
                    "CHANNELS 1 Zrotation\nJOINT head\n{\nOFFSET 0 1 0\nCHANNELS 1 Zrotation\n}\n}\nJOINT lThigh\n{\n"
                    "OFFSET 1 0 0\nCHANNELS 1 Xrotation\n}\n}\nMOTION\nFrames: 1\nFrame Time: 0.04\n");
    mapping.completeMapping();
    // Written before the dialog is made, because its constructor fills `options` from the
    // settings.
    OxAppSettings(QLatin1String(CBvhImportOptions::Group)).setBoolValue(QLatin1String(CBvhImportOptions::InPlaceKey), true);
    CBvhImportOptions options;
    CImpMapDialog dialog(operation, options, false);
    EXPECT_TRUE(options.inPlace) << "the options come from the settings";
    EXPECT_TRUE(options.adjustScene);
    // This switches adjustScene off in `options` and in the settings at once. The settings check
    // passes true as the default, so a key that was never written would fail it.
    dialog.saveAnimOpts(1);
    EXPECT_FALSE(options.adjustScene);
    EXPECT_FALSE(OxAppSettings(QLatin1String(CBvhImportOptions::Group))
                     .getBoolValue(QLatin1String(CBvhImportOptions::AdjustSceneKey), true));
    // clearMaps removes the map keys alone, so the two options are removed here; otherwise they
    // would carry over into later tests.
    OxAppSettings(QLatin1String(CBvhImportOptions::Group)).removeValue(QLatin1String(CBvhImportOptions::InPlaceKey));
    OxAppSettings(QLatin1String(CBvhImportOptions::Group)).removeValue(QLatin1String(CBvhImportOptions::AdjustSceneKey));

    // One joint can have several records, for its name and for its channels, so the flag picks the
    // one with the name. An unknown name falls back to the first record, here Hips.
    const auto joint = [&](const char* name) -> CBvhHeader& {
        for (const std::unique_ptr<CBvhHeader>& r : operation.records)
            if (r->channelFlags == CBvhHeader::Names && r->sname == QLatin1String(name))
                return *r;
        return *operation.records.front();
    };
    const auto marks = [&] {
        std::string m;
        for (const char* name : {"Hips", "chest", "head", "lThigh"})
            m += static_cast<OxQ3CheckListItem*>(joint(name).fileItem)->isOn() ? 'x' : '-';
        return m;
    };
    ASSERT_EQ(dialog.fileList()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.fileList()->topLevelItem(0)->child(1)->text(0), QStringLiteral("lThigh")) << "the file's order";
    EXPECT_EQ(marks(), "xxxx");
    auto* chest = static_cast<OxQ3CheckListItem*>(joint("chest").fileItem);
    // The change goes through the list item, and the item passes it down its branch and on to the
    // records' `enabled`.
    chest->setOn(false);
    EXPECT_EQ(marks(), "x--x") << "the chest and the head below it";
    EXPECT_FALSE(joint("head").enabled);
    static_cast<OxQ3CheckListItem*>(joint("head").fileItem)->setOn(true);
    EXPECT_EQ(marks(), "xxxx") << "the head and its parents";
    EXPECT_TRUE(joint("chest").enabled);

    // lThigh's joint drives the shin once the shin is chosen for it.
    dialog.fileList()->setCurrentItem(joint("lThigh").fileItem);
    dialog.boneList()->setCurrentItem(operation.bones[4]->item);
    EXPECT_EQ(joint("lThigh").node, made[4]);
    EXPECT_EQ(joint("lThigh").tname, QStringLiteral("lShin"));

    // A map the export wrote: names in the file, then bones, applied in the file's order.
    ASSERT_TRUE(CBvhNameMaps::save(QStringLiteral("FromExport"), {{"head", "chest"}, {"lThigh", "lThigh"}}));
    operation.mapName = QStringLiteral("FromExport");
    OxQuestions::queueDialogResult(QDialog::Accepted);
    dialog.loadMapFile();
    EXPECT_EQ(joint("lThigh").node, made[3]);
    EXPECT_EQ(joint("head").node, made[1]);
    dialog.toggleOptions();
    EXPECT_TRUE(dialog.detailsShown());
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("bvh-import-dialog.png"));
}

} // namespace
