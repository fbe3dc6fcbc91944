/*
 * Checks the BVH importer on a fixed figure of eight bones, comparing the keys, time step and
 * range it leaves in the scene with values worked out from the file. Good files go through the
 * import manager with the dialog accepted; refused ones mostly go to CBvhIn directly, and a text
 * dump of the scene taken before must equal the one taken after. Damaged files are built in memory
 * from a two-joint pattern and must still import, with their faults gathered in one logged
 * warning. Times are in ticks, 4800 to the second, so the usual step of 160 is a thirtieth of a
 * second.
 */
#include "cbvhin.h"

#include "bvhscenetest.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oximportmgr.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegExp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A figure standing along +Y: hip, chest, head and a left leg, and a left arm
// whose forearm and hand carry the twist.
class BvhImportTest : public BvhSceneTest {
protected:
    // The range starts out at 5 frames of 160 ticks, the 5 * 160 that the check on damaged files
    // allows for.
    BvhImportTest() : BvhSceneTest(5) {}
    void SetUp() override
    {
        BvhSceneTest::SetUp();
        figure = new OxSkeleton(QStringLiteral("Figure"));
        struct Bone {
            const char* name;
            int parent;
        };
        // Parent numbers are indices into this list and must point back to an earlier entry. A
        // bone is 10 long and starts at its parent's end: hip 0 to 10, lThigh 10 to 20, lShin 20
        // to 30, lFoot 30 to 40. Thigh and shin together make the leg length of 20 that the
        // translation scale is worked out from.
        const Bone bones[] = {{"hip", -1},  {"chest", 0}, {"head", 1},     {"lThigh", 0},
                              {"lShin", 3}, {"lFoot", 4}, {"lForeArm", 1}, {"lHand", 6}};
        QList<OxBone*> made;
        for (const Bone& b : bones) {
            auto* bone = new OxBone(QLatin1String(b.name));
            bone->setLabel(QLatin1String(b.name));
            OxNode* parent = b.parent < 0 ? static_cast<OxNode*>(figure) : made.at(b.parent);
            const float y = b.parent < 0 ? 0.0f : parent->getEndPoint().y;
            bone->setOrigin(OxVec3(0, y, 0));
            bone->setEndPoint(OxVec3(0, y + 10, 0));
            bone->setRotationOrder(OxRotationOrder::YXZ, false);
            parent->addNodeChild(bone);
            made << bone;
        }
        oxScene->addNode(figure);
        oxScene->selectOnly(figure);
    }
    OxBone* bone(const char* name) const { return figure->findBone(QLatin1String(name)); }
    static float keyAt(const OxFloatProperty* property, int frame, int step)
    {
        EXPECT_TRUE(property->isKey(frame * step)) << property->objectName().toStdString() << " frame " << frame;
        return property->getValue(frame * step);
    }
    unsigned importAccepted(const QString& path)
    {
        // Queued first, because the dialog opens inside importFile; one answer serves one import.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        return oxApp->getImportMgr()->importFile(path);
    }

    OxTestFolder folder;
    OxSkeleton* figure = nullptr;
};

TEST_F(BvhImportTest, TheTestFileIsWhatAnOutsideReaderSees)
{
    QProcess assimp;
    assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), QStringLiteral(BVH_TEST_DATA "/walk.bvh")});
    if (!assimp.waitForFinished(30000) || assimp.exitCode() != 0)
        GTEST_SKIP() << "assimp does not run";
    const QString out = QString::fromUtf8(assimp.readAllStandardOutput());
    // Six joints and two end sites; one animation.
    EXPECT_TRUE(out.contains(QRegExp(QStringLiteral("Nodes:\\s+8")))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegExp(QStringLiteral("Animations:\\s+1")))) << out.toStdString();
}

TEST_F(BvhImportTest, MotionBecomesKeysFrameByFrame)
{
    // A start at 320 ticks instead of 0 shows that the keys are laid from the current time on.
    oxScene->setTime(160 * 2);
    ASSERT_EQ(importAccepted(QStringLiteral(BVH_TEST_DATA "/walk.bvh")), 0u)
        << oxApp->getImportMgr()->getLastError().toStdString();
    // The whole list is compared, so an additional question or message box would fail here too.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{QStringLiteral("BVH Importer Options")})
        << OxQuestions::askedQuestions().join('\n').toStdString();
    // The frame time 0.04 makes the step 192; the range holds the 12 frames after the frame the import began at.
    const int step = oxScene->getTimeStep();
    // 4800 ticks a second * 0.04 seconds = 192.
    EXPECT_EQ(step, 192);
    // The import began at frame 2 of the old step, and that frame number is counted in the new
    // step: 14 * 192 = 2688. The keys themselves start at tick 320, so the last one lies at 320 +
    // 11 * 192 = 2432, inside the range.
    EXPECT_EQ(oxScene->getAnimRange().end, (12 + 2) * 192);
    EXPECT_EQ(oxScene->getTime(), 160 * 2) << "the time the import found";
    // The figure's leg is 20 long; the file's, from the offsets themselves, sqrt(109). Y counts from its first value.
    const float scale = 20.0f / std::sqrt(109.0f) * 0.619904f;
    const OxTime start = 160 * 2;
    // x and y are in the file's units and are multiplied by the scale below; the two rotations are
    // degrees and are compared as they stand.
    struct Key {
        int frame;
        float x, y, yRotation, chestZ;
    };
    for (const Key& k :
         {Key{0, 0, 0, 0, 0}, Key{1, 1, 0.5f, 10, 0}, Key{2, 2, -0.2f, 20, 0}, Key{3, 3, 0, 30, 5}, Key{11, 11, 0, 110, 45}}) {
        const OxTime time = start + k.frame * step;
        EXPECT_TRUE(bone("hip")->getXPosControl()->isKey(time)) << k.frame;
        EXPECT_NEAR(bone("hip")->getXPosControl()->getValue(time), k.x * scale, 1e-4) << k.frame;
        EXPECT_NEAR(bone("hip")->getYPosControl()->getValue(time), k.y * scale, 1e-4) << k.frame;
        EXPECT_NEAR(bone("hip")->getYRotControl()->getValue(time), k.yRotation, 1e-3) << k.frame;
        EXPECT_NEAR(bone("chest")->getZRotControl()->getValue(time), k.chestZ, 1e-3) << k.frame;
    }
    EXPECT_FALSE(bone("hip")->getXPosControl()->isKey(start + 12 * step)) << "one key per motion line";
    EXPECT_EQ(bone("hip")->getXPosControl()->getNumKeys(), 12);
}

TEST_F(BvhImportTest, AFileAnotherProgramWroteDrivesTheFiguresLimbs)
{
    const QString path = QStringLiteral("/usr/share/assimp/models/BVH/01_01.bvh");
    if (!QFile::exists(path))
        GTEST_SKIP() << "no " << path.toStdString();
    // An empty range, so that the end checked below has to come from the file.
    oxScene->setAnimRange(OxTimeRange(0, 0));
    ASSERT_EQ(importAccepted(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    // 0.0083333 seconds a frame is a step of 40 ticks; the range holds the file's 2752 frames.
    const int step = oxScene->getTimeStep();
    // 4800 * 0.0083333 is just under 40 and has to be rounded, not cut to 39. The range then ends
    // at 2752 * 40 = 110080.
    EXPECT_EQ(step, 40);
    EXPECT_EQ(oxScene->getAnimRange().end, 2752 * 40);
    EXPECT_EQ(oxScene->getTime(), 0);
    for (const char* name : {"hip", "head", "lThigh", "lShin", "lFoot", "lForeArm", "lHand"}) {
        const OxFloatProperty* x = bone(name)->getXRotControl();
        EXPECT_EQ(x->getNumKeys(), 2752) << name;
        // Both start beyond real angles, so the first sample replaces them. Every 50th frame is
        // enough to tell a moving limb from one that merely holds equal keys.
        float lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 2752; frame += 50) {
            lowest = std::min(lowest, x->getValue(frame * step));
            highest = std::max(highest, x->getValue(frame * step));
        }
        EXPECT_GT(highest - lowest, 0.5f) << name << " moves";
    }
    EXPECT_GT(std::fabs(bone("hip")->getZPosControl()->getValue(2700 * step) - bone("hip")->getZPosControl()->getValue(0)), 1.0f)
        << "the figure walks";
}

TEST_F(BvhImportTest, RootAnglesUnwrapAndTwistsShareOut)
{
    // The root turns 170, 179, -179 about Y; the forearm twists 50 and the hand -40 in one line.
    const QString path =
        folder.write("turn.bvh", "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\nJOINT chest\n{\nOFFSET 0 10 0\n"
                                 "JOINT lForeArm\n{\nOFFSET 0 10 0\nCHANNELS 1 Xrotation\nJOINT lHand\n{\nOFFSET 0 10 0\n"
                                 "CHANNELS 1 Xrotation\nEnd Site\n{\nOFFSET 0 10 0\n}\n}\n}\n}\n}\n"
                                 "MOTION\nFrames: 3\nFrame Time: 0.0333333\n170 0 0\n179 0 0\n-179 50 -40\n");
    ASSERT_EQ(importAccepted(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    // The chest has no CHANNELS line, so the three values of a motion line belong to hip, forearm
    // and hand.
    const int step = oxScene->getTimeStep();
    // Asserted, because the times below are multiples of it and would otherwise miss the third
    // line.
    ASSERT_EQ(step, 160);
    // From 179 to -179 the shorter way is 2 degrees onward, so the curve goes on to 181 instead of
    // swinging back through 0.
    EXPECT_NEAR(bone("hip")->getYRotControl()->getValue(2 * step), 181.0f, 1e-3);
    // The twists of forearm and hand add up to 50 - 40 = 10; the forearm takes the sum and the
    // hand is left at 0.
    EXPECT_NEAR(bone("lForeArm")->getXRotControl()->getValue(2 * step), 10.0f, 1e-3);
    EXPECT_NEAR(bone("lHand")->getXRotControl()->getValue(2 * step), 0.0f, 1e-3);
}

TEST_F(BvhImportTest, RefusedAndAbortedImportsLeaveTheSceneAsItWas)
{
    // One dump serves both cases without a new SetUp between them, since neither may change the
    // scene.
    const QString before = oxtest::dumpScene(*oxScene);
    struct Case {
        const char* name;
        const char* bvh; // null: the file is missing
        bool answer;
        unsigned code;
        const char* asked;
    };
    for (const Case& c : {Case{"rejected",
                               "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\n}\nMOTION\nFrames: 1\n"
                               "Frame Time: 0.04\n30\n",
                               false, 100, "Import operation aborted by user."},
                          Case{"missing", nullptr, true, 512, nullptr}}) {
        OxQuestions::reset();
        const QString path =
            c.bvh ? folder.write(QString::fromLatin1(c.name) + ".bvh", c.bvh) : folder.path() + QStringLiteral("/absent.bvh");
        // The absent file has to fail without a dialog, so no answer is queued for it.
        if (c.bvh)
            OxQuestions::queueDialogResult(c.answer ? QDialog::Accepted : QDialog::Rejected);
        CBvhIn importer;
        EXPECT_EQ(importer.read(path, OxFileIOSettings()), c.code) << c.name;
        const QString asked = OxQuestions::askedQuestions().join('\n');
        EXPECT_TRUE(!c.asked || asked.contains(QLatin1String(c.asked))) << c.name << asked.toStdString();
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString()) << c.name;
        // The rejected file has a frame time of 0.04, which would have made the step 192 had it
        // been applied.
        EXPECT_EQ(oxScene->getTimeStep(), 160) << c.name;
    }
}

TEST_F(BvhImportTest, WithoutAFigureNothingIsImported)
{
    oxScene->clear();
    CBvhIn importer;
    EXPECT_EQ(importer.read(QStringLiteral(BVH_TEST_DATA "/walk.bvh"), OxFileIOSettings()), OxImporter::ReadFailed);
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("A figure must exist for import.")));
}

TEST_F(BvhImportTest, AFileCutInItsHeaderIsRefusedAndKeepsTheTime)
{
    // A time other than 0, so that a reset to the start would be noticed.
    oxScene->setTime(320);
    const QString before = oxtest::dumpScene(*oxScene);
    const QString path =
        folder.write("cut.bvh", "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\n}\nMOTION\nFrames: 4\n");
    // The text stops after its Frames line, with neither frame time nor motion, and the refusal
    // comes as a message box that needs its OK.
    OxQuestions::queueButton(QMessageBox::Ok);
    CBvhIn importer;
    EXPECT_EQ(importer.read(path, OxFileIOSettings()), OxImporter::ReadFailed);
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QLatin1String("The file ends before its motion")));
    EXPECT_EQ(oxScene->getTime(), 320);
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
}

} // namespace

namespace {

// A root and a chest, one rotation each, and the motion lines given.
QByteArray twoJoints(const QByteArray& motion, const QByteArray& channels = "CHANNELS 1 Yrotation",
                     const QByteArray& chestChannels = "CHANNELS 1 Zrotation", const QByteArray& rootOffset = "0 0 0")
{
    // With the default channels a motion line holds two values, the hip's Y and the chest's Z
    // rotation. The motion text has to bring its own Frames and Frame Time lines. The chest's
    // channels are pasted in as they are, so a case can put a further joint below the chest
    // through them.
    return "HIERARCHY\nROOT hip\n{\nOFFSET " + rootOffset + "\n" + channels + "\nJOINT chest\n{\nOFFSET 0 10 0\n" +
           chestChannels + "\nEnd Site\n{\nOFFSET 0 10 0\n}\n}\n}\nMOTION\n" + motion;
}

// The warnings the log gained since `logged` characters.
QStringList warningsSince(int logged)
{
    // The log is a growing text, so the caller notes its length before the import and this looks
    // at what was added after it.
    return oxtest::readLog().mid(logged).split(QLatin1Char('\n')).filter(QStringLiteral("Warning: "));
}

TEST_F(BvhImportTest, DamagedFilesKeepTheFramesTheyHoldAndSaySoInOneWarning)
{
    struct Case {
        const char* name;
        QByteArray bvh;
        int frames;        // keys the hip gets
        float hipAtFrame0; // its Y rotation at the first frame
        float chestAtFrame0;
        QStringList said; // all in the one warning; none: no warning
    };
    const QByteArray rate = "Frame Time: 0.04\n";
    // Frame 0 is expected to give 1 and 2 unless the values themselves are unreadable. 1e39 lies
    // beyond a float's largest value of about 3.4e38 and counts with nan and inf, and a count of
    // twenty nines does not fit 64 bits. Antenna has no channels, so its line still holds two
    // values. In the last case 5 is an X position, and the file has no leg joints to take a scale
    // from.
    for (const Case& c : {
             Case{"whole", twoJoints("Frames: 2\n" + rate + "1 2\n3 4\n"), 2, 1, 2, {}},
             Case{"count beyond the lines",
                  twoJoints("Frames: 999999999\n" + rate + "1 2\n3 4\n"),
                  2,
                  1,
                  2,
                  {"declares 999999999 frames but holds 2"}},
             Case{"20000 frames in 10 lines",
                  twoJoints("Frames: 20000\n" + rate + QByteArray("1 2\n").repeated(10)),
                  10,
                  1,
                  2,
                  {"declares 20000 frames but holds 10"}},
             Case{"negative count",
                  twoJoints("Frames: -4\n" + rate + "1 2\n3 4\n5 6\n"),
                  3,
                  1,
                  2,
                  {"frame count is missing or no count: the 3 frames present were read"}},
             Case{"over-long count",
                  twoJoints("Frames: 99999999999999999999\n" + rate + "1 2\n"),
                  1,
                  1,
                  2,
                  {"frame count is missing"}},
             Case{"a cut line", twoJoints("Frames: 2\n" + rate + "1 2\n3\n"), 2, 1, 2, {"1 motion line(s) hold fewer values"}},
             Case{"values no numbers",
                  twoJoints("Frames: 2\n" + rate + "nan 1e39\ninf two\n"),
                  2,
                  0,
                  0,
                  {"4 value(s) that are no finite numbers were read as 0"}},
             Case{"an offset no number",
                  twoJoints("Frames: 1\n" + rate + "1 2\n", "CHANNELS 1 Yrotation", "CHANNELS 1 Zrotation", "nan 0 -inf"),
                  1,
                  1,
                  2,
                  {"2 value(s) that are no finite numbers"}},
             Case{"channel count beyond its names",
                  twoJoints("Frames: 1\n" + rate + "1 2\n", "CHANNELS 999999999 Yrotation"),
                  1,
                  1,
                  2,
                  {"1 CHANNELS count(s) disagree with the channel names"}},
             Case{"channel count below zero",
                  twoJoints("Frames: 1\n" + rate + "1 2\n", "CHANNELS 1 Yrotation", "CHANNELS -3 Zrotation"),
                  1,
                  1,
                  2,
                  {"1 CHANNELS count(s) disagree"}},
             Case{"a joint the figure lacks",
                  twoJoints("Frames: 1\n" + rate + "1 2\n", "CHANNELS 1 Yrotation",
                            "CHANNELS 1 Zrotation\nJOINT Antenna\n{\nOFFSET 0 1 0\n}"),
                  1,
                  1,
                  2,
                  {"1 joint(s) of the file drive no bone"}},
             Case{"translation without a scale",
                  twoJoints("Frames: 1\n" + rate + "5 1 2\n", "CHANNELS 2 Xposition Yrotation"),
                  1,
                  1,
                  2,
                  {"No scale for the root's translation could be found"}},
         }) {
        SetUp();
        // Taken after SetUp, so that lines logged while setting up are not counted.
        const int logged = oxtest::readLog().size();
        ASSERT_EQ(importAccepted(folder.write("damaged.bvh", c.bvh)), 0u)
            << c.name << oxApp->getImportMgr()->getLastError().toStdString();
        const int step = oxScene->getTimeStep();
        // The number of keys follows the motion lines present, whatever count the file declares.
        EXPECT_EQ(bone("hip")->getYRotControl()->getNumKeys(), c.frames) << c.name;
        // The range may stay at the fixture's 800 ticks or cover the frames read, such as 10 * 192
        // = 1920 for the ten lines. A declared count of 999999999 must not stretch it.
        EXPECT_LE(oxScene->getAnimRange().end, std::max(c.frames * step, 5 * 160)) << c.name << ": the frames present";
        EXPECT_NEAR(bone("hip")->getYRotControl()->getValue(0), c.hipAtFrame0, 1e-3) << c.name;
        EXPECT_NEAR(bone("chest")->getZRotControl()->getValue(0), c.chestAtFrame0, 1e-3) << c.name;
        const QStringList warnings = warningsSince(logged);
        // A warning for each bad value or line would make more than one here; a whole file must
        // log none.
        EXPECT_EQ(warnings.size(), c.said.isEmpty() ? 0 : 1) << c.name << warnings.join('\n').toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(warnings.join('\n').contains(part)) << c.name << " lacks: " << part.toStdString() << "\n"
                                                            << warnings.join('\n').toStdString();
        TearDown();
    }
    // A rate no step can hold keeps the scene's, and says so.
    for (const char* time : {"nan", "0", "-1", "1e-30"}) {
        // 1e-30 is a proper positive number, but 4800 times it rounds to a step of 0. The import
        // still succeeds in these cases, with the keys laid out at the scene's own step.
        SetUp();
        const int logged = oxtest::readLog().size();
        const QByteArray bvh = twoJoints(QByteArray("Frames: 1\nFrame Time: ") + time + "\n1 2\n");
        ASSERT_EQ(importAccepted(folder.write("rate.bvh", bvh)), 0u) << time;
        EXPECT_EQ(oxScene->getTimeStep(), 160) << time;
        const QStringList warnings = warningsSince(logged);
        EXPECT_EQ(warnings.size(), 1) << time << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings.join('\n').contains(QLatin1String("is no usable time"))) << time;
        TearDown();
    }
}

TEST_F(BvhImportTest, FilesThatCannotBeReadAreRefusedWithTheirReason)
{
    // Builds a root with the given number of joints below it, either side by side, where each
    // closes at once, or one inside the other, with the closing braces added at the end. The
    // joints have no channels, so a single motion value for the root is enough.
    const auto nested = [](int levels, bool siblings) {
        QByteArray text = "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\n";
        for (int i = 0; i < levels; ++i)
            text += siblings ? "JOINT j\n{\nOFFSET 0 1 0\n}\n" : "JOINT j\n{\nOFFSET 0 1 0\n";
        if (!siblings)
            text += QByteArray("}\n").repeated(levels);
        return text + "}\nMOTION\nFrames: 1\nFrame Time: 0.04\n1\n";
    };
    struct Case {
        const char* name;
        QByteArray bvh;
        const char* said;
    };
    // The 100000 nested joints exceed the joint limit as well, yet the message must name the
    // depth; the same number side by side stays one level below the root and has to meet the joint
    // limit.
    for (const Case& c : {
             Case{"not a BVH file", "hello\nworld\n", "not.bvh is not a BVH file"},
             Case{"an empty file", "", "is not a BVH file"},
             Case{"no joint", "HIERARCHY\nMOTION\nFrames: 1\nFrame Time: 0.04\n1\n", "holds no joint"},
             Case{"100000 deep", nested(100000, false), "nested more than 1000 levels deep"},
             Case{"100000 wide", nested(100000, true), "more than 10000 joints"},
         }) {
        SetUp();
        const QString before = oxtest::dumpScene(*oxScene);
        // Going through QByteArray compares the characters, where two plain pointers would compare
        // addresses. This case needs its own file name because the expected message begins with
        // it.
        const QString path = folder.write(c.name == QByteArray("not a BVH file") ? "not.bvh" : "refused.bvh", c.bvh);
        // The refusal is a message box closed with OK. No answer is queued for the options dialog,
        // as such a file is to be refused without it.
        OxQuestions::queueButton(QMessageBox::Ok);
        CBvhIn importer;
        EXPECT_EQ(importer.read(path, OxFileIOSettings()), OxImporter::ReadFailed) << c.name;
        const QString asked = OxQuestions::askedQuestions().join('\n');
        EXPECT_TRUE(asked.contains(QLatin1String(c.said))) << c.name << ": " << asked.toStdString();
        // The dump was taken after this round's SetUp, so it describes the very scene the importer
        // was given.
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString()) << c.name;
        TearDown();
    }
}

TEST_F(BvhImportTest, HierarchiesUpToTheLimitsImportThroughTheDialog)
{
    for (const bool siblings : {false, true}) {
        SetUp();
        // 999 nested joints and the root make exactly the 1000 levels allowed; 9000 side by side
        // and the root make 9001, under the limit of 10000.
        const int joints = siblings ? 9000 : 999;
        QByteArray text = "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nCHANNELS 1 Yrotation\n";
        for (int i = 0; i < joints; ++i)
            text += siblings ? "JOINT j\n{\nOFFSET 0 1 0\nCHANNELS 1 Zrotation\n}\n"
                             : "JOINT j\n{\nOFFSET 0 1 0\nCHANNELS 1 Zrotation\n";
        if (!siblings)
            text += QByteArray("}\n").repeated(joints);
        // Here the joints have a channel each, so the line needs one 0 per joint after the root's
        // 30; a shorter line would count as damaged.
        text += "}\nMOTION\nFrames: 1\nFrame Time: 0.04\n30" + QByteArray(" 0").repeated(joints) + "\n";
        ASSERT_EQ(importAccepted(folder.write("many.bvh", text)), 0u) << siblings;
        EXPECT_NEAR(bone("hip")->getYRotControl()->getValue(0), 30.0f, 1e-3) << siblings;
        TearDown();
    }
}

} // namespace
