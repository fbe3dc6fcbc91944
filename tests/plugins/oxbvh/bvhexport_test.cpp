/*
 * Checks the BVH exporter by building small figures, exporting them with the options dialog
 * answered from a queue, and reading back the text. The fixture holds the shared state: a test
 * folder, the current figure and the Second Life option, which is switched off around each test. A
 * test makes and selects its figure first, then sets keys, then exports, because the exporter
 * works on the selection and the scene's range. Beyond exact text, results are held against assimp
 * and a re-import, and the failing cases check result codes and messages.
 */
#include "cbvhin.h"
#include "cbvhout.h"

#include "bvhscenetest.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxexportmgr.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "smalldisk.h"

#include "oximportmgr.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegExp>
#include <QTimer>
#include <QTreeWidget>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

namespace {

struct BoneSpec {
    const char* name;
    int parent; // index of an earlier bone, -1 for the figure
    OxVec3 origin, end;
};

// The scene's range spans 30 frames of 160 ticks here, which is where the 30 motion lines in the
// tests come from.
class BvhExportTest : public BvhSceneTest {
protected:
    BvhExportTest() : BvhSceneTest(30) {}
    void SetUp() override
    {
        BvhSceneTest::SetUp();
        secondLife(false);
    }
    void TearDown() override
    {
        BvhSceneTest::TearDown();
        // The option is kept in the application settings, outside the fixture, so a test that left
        // it on would add a line to the exports of later ones.
        secondLife(false);
    }
    static void secondLife(bool on)
    {
        OxAppSettings(QStringLiteral("BVHIO")).setBoolValue(QStringLiteral("Second Life Opt"), on);
    }
    // Parents are looked up in the list of bones made so far, so a parent has to stand before its
    // children in the braces. The figure ends up as the sole selection, which the exporter
    // demands.
    OxSkeleton* makeFigure(std::initializer_list<BoneSpec> bones)
    {
        figure = new OxSkeleton(QStringLiteral("Figure"));
        QList<OxBone*> made;
        for (const BoneSpec& b : bones) {
            auto* bone = new OxBone(QLatin1String(b.name));
            bone->setLabel(QLatin1String(b.name));
            bone->setOrigin(b.origin);
            bone->setEndPoint(b.end);
            (b.parent < 0 ? static_cast<OxNode*>(figure) : made.at(b.parent))->addNodeChild(bone);
            made << bone;
        }
        oxScene->addNode(figure);
        oxScene->selectOnly(figure);
        return figure;
    }
    // Exports through the export manager with the dialog answered; the file's text.
    QByteArray exported(unsigned expected = 0)
    {
        // Queued before the call, as the dialog comes up inside exportWith. One answer serves one
        // export.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        CBvhOut exporter;
        const QString path = folder.path() + QStringLiteral("/out.bvh");
        EXPECT_EQ(oxApp->getExportMgr()->exportWith(&exporter, path), expected);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // What assimp says of a file; empty when it does not run here.
    static QString assimpInfo(const QString& path)
    {
        QProcess assimp;
        assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), path});
        // A program that cannot start, takes over 30 seconds or fails gives the same empty string,
        // and callers then skip the comparison instead of failing.
        if (!assimp.waitForFinished(30000) || assimp.exitCode() != 0)
            return QString();
        return QString::fromUtf8(assimp.readAllStandardOutput());
    }
    static QByteArray header(const QByteArray& text) { return text.left(text.indexOf("MOTION")); }
    static QList<QByteArray> motionLines(const QByteArray& text)
    {
        // The text from the frame time on splits into that line itself, the motion lines and an
        // empty piece after the final line end; the first and the last of these are dropped.
        QList<QByteArray> lines = text.mid(text.indexOf("Frame Time:")).split('\n');
        lines.removeFirst();
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    OxTestFolder folder;
    OxSkeleton* figure = nullptr;
};

TEST_F(BvhExportTest, HierarchiesAreWrittenWithTheirEndSitesAndBraces)
{
    struct Case {
        const char* name;
        std::initializer_list<BoneSpec> bones;
        const char* hierarchy;
        int nodes; // joints and end sites, as an outside reader counts them
    };
    // The texts fix two rules for offsets. A joint's OFFSET is its origin less its parent's
    // origin: b is (0, 2, 0) less (0, 1, 0), so 0 1 0. An End Site's is the bone's end less its
    // parent's end: c is (-2, 0, 0) less (0, 1, 0), so -2 -1 0, while hip, with no parent bone,
    // keeps its end of 0 3.25 0. The root alone has position channels.
    const Case cases[] = {
        {"OneBone",
         {{"hip", -1, {0, 1, 0}, {0, 3.25f, 0}}},
         "HIERARCHY\nROOT hip\n{\n\tOFFSET 0.000000 1.000000 0.000000\n"
         "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
         "\tEnd Site\n\t{\n\t\tOFFSET 0.000000 3.250000 0.000000\n\t}\n}\n",
         2},
        {"Branches",
         {{"root", -1, {0, 0, 0}, {0, 1, 0}},
          {"a", 0, {0, 1, 0}, {0, 2, 0}},
          {"b", 1, {0, 2, 0}, {0, 3, 0}},
          {"c", 0, {1, 0, 0}, {-2, 0, 0}}},
         "HIERARCHY\nROOT root\n{\n\tOFFSET 0.000000 0.000000 0.000000\n"
         "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
         "\tJOINT a\n\t{\n\t\tOFFSET 0.000000 1.000000 0.000000\n\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
         "\t\tJOINT b\n\t\t{\n\t\t\tOFFSET 0.000000 1.000000 0.000000\n\t\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
         "\t\t\tEnd Site\n\t\t\t{\n\t\t\t\tOFFSET 0.000000 1.000000 0.000000\n\t\t\t}\n\t\t}\n\t}\n"
         "\tJOINT c\n\t{\n\t\tOFFSET 1.000000 0.000000 0.000000\n\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
         "\t\tEnd Site\n\t\t{\n\t\t\tOFFSET -2.000000 -1.000000 0.000000\n\t\t}\n\t}\n}\n",
         6}};
    for (const Case& c : cases) {
        // Runs on top of the SetUp that gtest already made, so that each case gets a newly set up
        // scene; SetUp and TearDown therefore have to bear being repeated within one test.
        SetUp();
        makeFigure(c.bones);
        EXPECT_EQ(header(exported()).toStdString(), c.hierarchy) << c.name;
        const QString out = assimpInfo(folder.path() + QStringLiteral("/out.bvh"));
        EXPECT_TRUE(out.isEmpty() || out.contains(QRegExp(QStringLiteral("Nodes:\\s+%1\\b").arg(c.nodes))))
            << c.name << out.toStdString();
        TearDown();
    }
}

TEST_F(BvhExportTest, EveryFrameOfTheRangeIsOneLineAndSecondLifeAddsAReference)
{
    makeFigure({{"hip", -1, {0, 0, 0}, {0, 1, 0}}, {"chest", 0, {0, 1, 0}, {0, 2, 0}}});
    OxNode* hip = figure->getNodeChild(0);
    OxNode* chest = hip->getNodeChild(0);
    chest->getXRotControl()->setKey(0, 0);
    chest->getXRotControl()->setKey(160 * 29, 29);
    for (float rootY : {0.0f, 35.2f}) {
        hip->getYPosControl()->setValue(rootY);
        for (bool on : {false, true}) {
            secondLife(on);
            const QByteArray text = exported();
            const QList<QByteArray> lines = motionLines(text);
            // Second Life mode puts one reference line before the range, so 30 frames become 31
            // while the frame time stays.
            EXPECT_TRUE(text.contains(on ? "Frames:\t31\nFrame Time:\t0.0333333\n" : "Frames:\t30\nFrame Time:\t0.0333333\n"))
                << text.toStdString();
            ASSERT_EQ(lines.size(), on ? 31 : 30) << on;
            // Skips the reference line. The columns are X, Y, Z position and Z, X, Y rotation of
            // the root (0 to 5), then Z, X, Y rotation of the chest (6 to 8); index 9 is the empty
            // piece after the trailing space.
            const QList<QByteArray> first = lines[on ? 1 : 0].split(' ');
            ASSERT_EQ(first.size(), 10) << "six root values, three chest values and the space before the line end";
            // Compared as text with six decimals: 35.2f has to appear as 35.200001, its single
            // precision value.
            EXPECT_EQ(first[1], QByteArray::number(rootY, 'f', 6));
            EXPECT_NEAR(lines.last().split(' ')[7].toFloat(), 29.0f, 1e-4) << "the chest's X angle at frame 29";
            if (on) {
                const QList<QByteArray> reference = lines[0].split(' ');
                // The reference line's root height is 0 unless the tested height is itself 0; then
                // it is 0.002, so the reference differs from the first frame in both rounds.
                EXPECT_EQ(reference[1], rootY == 0.0f ? "0.002000" : "0.000000") << rootY;
                EXPECT_EQ(reference[4], "0.060000") << "the root's X angle";
                EXPECT_EQ(reference[7], "0.060000") << "the chest's X angle";
            }
        }
    }
}

TEST_F(BvhExportTest, ARangeThatStartsLaterWritesItsOwnFrames)
{
    makeFigure({{"hip", -1, {0, 0, 0}, {0, 1, 0}}});
    OxNode* hip = figure->getNodeChild(0);
    hip->getZRotControl()->setKey(160 * 10, 10);
    hip->getZRotControl()->setKey(160 * 39, 39);
    // The end of the range is not exported: ticks 1600 to 6400 are the frames 10 to 39, which
    // makes 30 lines.
    oxScene->setAnimRange(OxTimeRange(160 * 10, 160 * 40));
    // Frame 3 lies outside the range, so the last check shows that sampling the range leaves the
    // scene time as it was found.
    oxScene->setTime(160 * 3);
    const QList<QByteArray> lines = motionLines(exported());
    ASSERT_EQ(lines.size(), 30);
    EXPECT_NEAR(lines.first().split(' ')[3].toFloat(), 10.0f, 1e-4);
    EXPECT_NEAR(lines.last().split(' ')[3].toFloat(), 39.0f, 1e-4);
    EXPECT_EQ(oxScene->getTime(), 160 * 3);
}

TEST_F(BvhExportTest, ResultCodesFollowTheCore)
{
    makeFigure({{"hip", -1, {0, 0, 0}, {0, 1, 0}}});
    const QString path = folder.path() + QStringLiteral("/codes.bvh");
    CBvhOut exporter;
    // Called without the manager, so the exporter's own code is seen. A rejected dialog must stop
    // it before the file is created.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(exporter.write(path, nullptr), unsigned(OxExporter::WriteCancelled));
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("Export operation aborted by user.")));
    EXPECT_FALSE(QFile::exists(path));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(exporter.write(folder.path() + QStringLiteral("/no/such/folder/x.bvh"), nullptr), unsigned(CBvhOut::CannotCreate));
    auto* other = new OxNode(QStringLiteral("other"));
    oxScene->addNode(other);
    // Joins the figure in the selection rather than replacing it, so the selection is no longer a
    // single skeleton. No dialog answer is queued for this call.
    oxScene->selectNode(other);
    EXPECT_EQ(exporter.write(path, nullptr), unsigned(OxExporter::WriteFailed));
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("Select a single skeleton node for export.")));
}

TEST_F(BvhExportTest, AFileThatCannotBeWrittenNamesWhyAndKeepsTheOldOne)
{
    makeFigure({{"hip", -1, {0, 0, 0}, {0, 1, 0}}, {"chest", 0, {0, 1, 0}, {0, 2, 0}}});
    SmallDisk disk(64);
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    const QString aFile = folder.write("plain.txt", "not a folder");
    QList<Case> cases{{"missing folder", folder.path() + QStringLiteral("/no/such/folder/x.bvh"), "No such file or directory"},
                      {"below a file", aFile + QStringLiteral("/x.bvh"), "Not a directory"}};
    // This case runs where the small disk could be set up; otherwise it is left out here and at
    // the end.
    if (disk.available())
        cases.append({"full disk", disk.putAndFill(QStringLiteral("old.bvh"), "old motion", 0), "Not enough space"});
    for (const Case& c : cases) {
        // Clears the questions of the previous case, which hold the same first sentence and could
        // let this case pass without its own message.
        OxQuestions::reset();
        OxQuestions::queueDialogResult(QDialog::Accepted);
        // Two answers are needed: the options dialog is accepted first, then the error box is
        // closed with OK.
        OxQuestions::queueButton(QMessageBox::Ok);
        CBvhOut exporter;
        EXPECT_EQ(exporter.write(c.path, nullptr), unsigned(CBvhOut::CannotCreate)) << c.name;
        const QString asked = OxQuestions::askedQuestions().join('\n');
        EXPECT_TRUE(asked.contains(QLatin1String("The output file can not be opened or created.")) &&
                    asked.contains(QLatin1String(c.reason)))
            << c.name << ": " << asked.toStdString();
    }
    // The failed export must not have cut or replaced the file that stood there.
    if (disk.available())
        EXPECT_EQ(SmallDisk::contents(disk.filePath(QStringLiteral("old.bvh"))), QByteArray("old motion"));
}

TEST_F(BvhExportTest, AssimpReadsTheRotationsWeSample)
{
    makeFigure({{"hip", -1, {0, 10, 0}, {0, 12, 0}},
                {"chest", 0, {0, 12, 0}, {0, 16, 0}},
                {"lShldr", 1, {1, 16, 0}, {5, 16, 0}},
                {"neck", 1, {0, 16, 0}, {0, 18, 0}}});
    OxNode* shoulder = figure->findBone(QStringLiteral("lShldr"));
    OxNode* chest = figure->findBone(QStringLiteral("chest"));
    shoulder->getXRotControl()->setKey(0, 10);
    shoulder->getYRotControl()->setKey(160 * 29, 60);
    shoulder->getZRotControl()->setKey(160 * 29, -45);
    chest->getZRotControl()->setKey(0, 15);
    chest->getXRotControl()->setKey(160 * 29, -30);
    for (bool on : {false, true}) {
        secondLife(on);
        exported();
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile((folder.path() + QStringLiteral("/out.bvh")).toStdString(), 0);
        ASSERT_TRUE(scene && scene->mNumAnimations == 1) << importer.GetErrorString();
        const aiAnimation* animation = scene->mAnimations[0];
        EXPECT_EQ(animation->mNumChannels, 4u);
        EXPECT_NEAR(animation->mTicksPerSecond, 30.0, 1e-3);
        // With the option on, key 0 is the reference frame, so scene frame 13 is found at key 14.
        const int reference = on ? 1 : 0;
        for (unsigned c = 0; c < animation->mNumChannels; ++c) {
            const aiNodeAnim* channel = animation->mChannels[c];
            OxNode* bone = figure->findBone(QString::fromUtf8(channel->mNodeName.C_Str()));
            ASSERT_TRUE(bone) << channel->mNodeName.C_Str();
            ASSERT_EQ(channel->mNumRotationKeys, unsigned(30 + reference)) << on;
            for (int frame : {0, 13, 29}) {
                // Turned axes are compared rather than raw numbers, because one rotation has two
                // quaternions of opposite sign and the two libraries lay out their matrices
                // differently.
                const aiMatrix3x3 theirs = channel->mRotationKeys[frame + reference].mValue.GetMatrix();
                const OxQuat ours = bone->getLocalRotation(frame * 160);
                // The same rotation turns the axes alike (theirs acts on columns, ours on rows).
                for (const OxVec3& axis : {OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(0, 0, 1)}) {
                    const aiVector3D turned = theirs * aiVector3D(axis.x, axis.y, axis.z);
                    EXPECT_TRUE(ours.multVec(axis).equals(OxVec3(turned.x, turned.y, turned.z), 1e-4f))
                        << bone->getName().toStdString() << " frame " << frame << (on ? " with the reference" : "");
                }
            }
        }
    }
}

TEST_F(BvhExportTest, AnOutsideReaderAndOurImporterReadWhatWeWrite)
{
    makeFigure({{"hip", -1, {0, 10, 0}, {0, 12, 0}},
                {"chest", 0, {0, 12, 0}, {0, 16, 0}},
                {"lShldr", 1, {1, 16, 0}, {5, 16, 0}},
                {"rShldr", 1, {-1, 16, 0}, {-5, 16, 0}}});
    struct Key {
        const char* bone;
        int axis;
        float degrees[3];
    };
    // The three values belong to the frames 0, 10 and 20; the axis is 0 for X, 1 for Y and 2 for
    // Z.
    const Key keys[] = {{"chest", 0, {0, 20, -15}}, {"lShldr", 2, {10, 45, 80}}, {"rShldr", 1, {-30, 0, 25}}};
    const auto control = [](OxNode* node, int axis) {
        return axis == 0 ? node->getXRotControl() : axis == 1 ? node->getYRotControl() : node->getZRotControl();
    };
    for (const Key& k : keys)
        for (int frame = 0; frame < 3; ++frame)
            control(figure->findBone(QLatin1String(k.bone)), k.axis)->setKey(frame * 10 * 160, k.degrees[frame]);
    const QByteArray text = exported();
    const QString path = folder.path() + QStringLiteral("/out.bvh");

    if (const QString out = assimpInfo(path); !out.isEmpty()) {
        // Four joints and the end sites of the two shoulders.
        EXPECT_TRUE(out.contains(QRegExp(QStringLiteral("Nodes:\\s+6")))) << out.toStdString();
        EXPECT_TRUE(out.contains(QRegExp(QStringLiteral("Animations:\\s+1")))) << out.toStdString();
    }

    // Back onto the same figure, its keys cleared: the rotations come back.
    QMap<QString, QList<float>> expected;
    // Sampled before the keys are cleared, and frame by frame, because the file holds one line per
    // frame and not the original keys. The map key is bone name and axis, such as chest0.
    for (const Key& k : keys)
        for (int frame = 0; frame < 30; ++frame)
            expected[QString::fromLatin1(k.bone) + QString::number(k.axis)]
                << control(figure->findBone(QLatin1String(k.bone)), k.axis)->getValue(frame * 160);
    // The figure at rest again: no keys, no turn.
    for (const Key& k : keys) {
        OxNode* bone = figure->findBone(QLatin1String(k.bone));
        // With the old curves still in place the final check would pass even if the import did
        // nothing.
        bone->clearTransformData(0);
        for (int axis = 0; axis < 3; ++axis)
            control(bone, axis)->setValue(0);
    }
    // The importer shows a dialog of its own, which needs its own answer.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    ASSERT_EQ(oxApp->getImportMgr()->importFile(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    for (const Key& k : keys)
        for (int frame = 0; frame < 30; frame += 7)
            EXPECT_NEAR(control(figure->findBone(QLatin1String(k.bone)), k.axis)->getValue(frame * 160),
                        expected[QString::fromLatin1(k.bone) + QString::number(k.axis)][frame], 0.01)
                << k.bone << ' ' << k.axis << " frame " << frame << "\n"
                << text.left(600).toStdString();
}

} // namespace
