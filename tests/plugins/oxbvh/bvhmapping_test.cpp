/*
 * Builds small figures in the global scene, feeds BVH text to a reader and checks which bone every
 * joint ends up driving, then checks what is computed from that match: arm direction, time step,
 * translation scale and rest pose. The fixture's one CBvhOperation carries the state: makeFigure()
 * puts the skeleton and its bones there, mapped() fills its records, and CBvhMotion works on both.
 * So a figure has to be built before text is read, and text read before a scale or pose is
 * measured. Tests that loop over cases reset the scene and the operation themselves, because gtest
 * makes one fixture per test, not per case.
 */
#include "cbvhmapping.h"
#include "cbvhmotion.h"
#include "cbvhoperation.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A figure of bones named and labelled as given, each child below the one before
// unless its name is preceded by its parent's index: "0>lShin"; a label of its
// own follows a bar: "lShin|Left Shin".
class BvhFigureTest : public ::testing::Test {
protected:
    // Also called by hand between the cases of a loop, so it has to stay harmless when the scene
    // is already empty.
    void SetUp() override { oxScene->clear(); }
    void TearDown() override { oxScene->clear(); }

    // An index before '>' counts all entries from 0 and must point to an earlier one, since the
    // parent is looked up among the bones made so far. {"hip", "lThigh", "0>rThigh"} hangs both
    // thighs from the hip.
    void makeFigure(const QStringList& bones)
    {
        figure = new OxSkeleton(QStringLiteral("Figure"));
        QList<OxBone*> made;
        for (const QString& entry : bones) {
            const int arrow = entry.indexOf(QLatin1Char('>'));
            // Without a bar the split gives a single part, so first() and last() are the same and
            // the label equals the name.
            const QStringList names = (arrow < 0 ? entry : entry.mid(arrow + 1)).split(QLatin1Char('|'));
            auto* bone = new OxBone(names.first());
            bone->setLabel(names.last());
            // The first bone hangs from the figure itself. The cast gives both branches a common
            // type, as neither OxSkeleton* nor OxBone* converts to the other.
            OxNode* parent = made.isEmpty() ? static_cast<OxNode*>(figure) : made.last();
            if (arrow >= 0)
                parent = made.at(entry.left(arrow).toInt());
            parent->addNodeChild(bone);
            // The bone is not yet in the list, so made.size() is its own index: bone 2 reaches
            // from y = 2 to y = 3. Each bone is thus one unit long, which the expected translation
            // scales rely on. Height follows the position in the list, not the depth in the tree.
            bone->setOrigin(OxVec3(0, float(made.size()), 0));
            bone->setEndPoint(OxVec3(0, float(made.size() + 1), 0));
            made << bone;
        }
        oxScene->addNode(figure);
        operation.skeleton = figure;
        // Comes last, when all bones are attached and the operation points to the new figure.
        mapping.collectSkeletonBones();
    }
    // Reads `bvh`'s header with the mapping and returns each joint with its bone.
    QString mapped(const QByteArray& bvh)
    {
        // The reader writes into operation.records, and the mapper has to be set before readText()
        // to see the headers. completeMapping() follows when the whole hierarchy is known, as some
        // matches depend on joints further down: an unmatched joint may get a bone or an earlier
        // match may move.
        CBvhReader reader(operation.records);
        reader.setJointMapper([this](CBvhHeader& current) { mapping.mapJointName(current); });
        reader.readText(bvh);
        mapping.completeMapping();
        QStringList pairs;
        QSet<OxNode*> driven;
        for (const std::unique_ptr<CBvhHeader>& r : operation.records) {
            // Records with other flags are left out, so the result holds just the joint entries
            // that the expected strings list.
            if (r->channelFlags != CBvhHeader::Names)
                continue;
            // The bone's label is shown, not its name: "lThigh|Left Thigh" appears as "Left
            // Thigh", while a bone without a label of its own appears by name. A joint without a
            // bone gives "-".
            pairs << r->sname + QLatin1Char('=') + (r->node ? r->node->getLabel() : QStringLiteral("-"));
            // Any number of joints may go without a bone, so null is let through here and the null
            // inserted below does no harm. The message reads r->node only on failure, which needs
            // a bone that is not null.
            EXPECT_TRUE(!r->node || !driven.contains(r->node)) << "two joints drive " << r->node->getLabel().toStdString();
            driven.insert(r->node);
        }
        return pairs.join(' ');
    }

    OxSkeleton* figure = nullptr;
    CBvhOperation operation;
    // Must be declared after operation: members are initialised in order of declaration, and the
    // mapping is constructed from the operation.
    CBvhMapping mapping{operation};
};

// Nested joints of the given names, each inside the one before.
QByteArray chain(const QStringList& names)
{
    // All braces are opened before the first is closed, which is what nests the joints. {"hip",
    // "lShin"} gives a ROOT with one JOINT inside it.
    QByteArray text = "HIERARCHY\n";
    for (int i = 0; i < names.size(); ++i)
        text += (i == 0 ? "ROOT " : "JOINT ") + names[i].toLatin1() + "\n{\nOFFSET 0 1 0\nCHANNELS 1 Zrotation\n";
    for (int i = 0; i < names.size(); ++i)
        text += "}\n";
    return text + "MOTION\nFrames: 1\nFrame Time: 0.04\n";
}

TEST_F(BvhFigureTest, JointsMapByNameAliasAndPattern)
{
    struct Case {
        QStringList figure;
        QStringList joints;
        const char* expected;
    };
    const QStringList leg{"hip", "lThigh", "lShin", "lFoot"};
    // Case is spelled out for each entry because a range-for can't deduce a list type from bare
    // braces.
    for (const Case& c : {
             // A ":1" after the name must not prevent the match. lFoot is missing from the
             // expected text because the result lists joints, not bones.
             Case{leg, {"hip:1", "lThigh:1", "lShin:1"}, "hip:1=hip lThigh:1=lThigh lShin:1=lShin"},
             Case{leg,
                  {"Hips", "LeftUpThigh", "LeftKnee", "LeftAnkle"},
                  "Hips=hip LeftUpThigh=lThigh LeftKnee=lShin LeftAnkle=lFoot"},
             Case{{"hip", "chest", "lHand", "lIndex1"},
                  {"root", "Chest", "LeftHand", "LeftHandIndex1"},
                  "root=hip Chest=chest LeftHand=lHand LeftHandIndex1=lIndex1"},
             // The later of two joints keeps the bone; the earlier takes the lone child below its parent.
             Case{{"hip", "lThigh", "lShin"}, {"hip", "lShin", "LeftKnee"}, "hip=hip lShin=lThigh LeftKnee=lShin"},
             // The root drives the first bone whatever its name; an ignored joint maps nothing.
             Case{{"hip", "abdomen"}, {"Body", "abdomen"}, "Body=- abdomen=abdomen"},
             Case{{"hip", "abdomen"}, {"Nobody", "abdomen"}, "Nobody=hip abdomen=abdomen"},
             // A hip joint of the file's own between its root and the leg leaves the first bone to the root.
             Case{{"hip", "lThigh", "lShin"},
                  {"Hips", "LHipJoint", "LeftUpLeg", "lShin"},
                  "Hips=hip LHipJoint=- LeftUpLeg=lThigh lShin=lShin"},
         }) {
        // Scene and operation are both emptied before the next figure. Records left from the last
        // case would otherwise show up in the string mapped() returns.
        SetUp();
        operation.clear();
        makeFigure(c.figure);
        EXPECT_EQ(mapped(chain(c.joints)).toStdString(), c.expected) << c.joints.join(',').toStdString();
        TearDown();
    }
}

// A hierarchy of joints written as the figures are: "0>LeftUpLeg" is a child of
// the first joint, a name without an index the child of the joint before.
QByteArray tree(const QStringList& joints)
{
    // A joint without an index gets names.size() - 1, taken before its own name is added, so that
    // is the joint before it. The first joint gets -1, which matches no joint, so the root is not
    // written again as a child. {"Hips", "Spine", "0>LeftLeg"} gives -1, 0, 0.
    QList<int> parents;
    QStringList names;
    for (const QString& entry : joints) {
        const int arrow = entry.indexOf(QLatin1Char('>'));
        parents << (arrow < 0 ? names.size() - 1 : entry.left(arrow).toInt());
        names << (arrow < 0 ? entry : entry.mid(arrow + 1));
    }
    // A std::function, because the lambda has to call itself by name.
    const std::function<QByteArray(int, int)> write = [&](int joint, int level) {
        QByteArray text = (level == 0 ? "ROOT " : "JOINT ") + names[joint].toLatin1() + "\n{\nOFFSET 0 1 0\nCHANNELS 3 " +
                          "Zrotation Xrotation Yrotation\n";
        // Children are written depth first, in list order. The expected strings follow the order
        // of the text, which equals the list's order as long as a branch is listed whole before
        // the next begins.
        for (int child = 0; child < names.size(); ++child)
            if (parents[child] == joint)
                text += write(child, level + 1);
        return text + "}\n";
    };
    return "HIERARCHY\n" + write(0, 0) + "MOTION\nFrames: 1\nFrame Time: 0.04\n";
}

// The sample figure's bones: no neck, collars, hands or feet.
const QStringList kSampleFigure{"hip|Hip",          "abdomen|Abdomen",        "chest|Chest",
                                "head|Head",        "2>lArm|Left Arm",        "lForeArm|Left Forearm",
                                "2>rArm|Right Arm", "rForeArm|Right Forearm", "0>lThigh|Left Thigh",
                                "lShin|Left Shin",  "0>rThigh|Right Thigh",   "rShin|Right Shin"};
// A figure of the classic kind, with neck, collars, shoulders, hands and feet.
const QStringList kFullFigure{"hip",      "abdomen", "chest",     "neck",   "head",     "2>lCollar", "lShldr",
                              "lForeArm", "lHand",   "2>rCollar", "rShldr", "rForeArm", "rHand",     "0>lThigh",
                              "lShin",    "lFoot",   "0>rThigh",  "rShin",  "rFoot"};

TEST_F(BvhFigureTest, SkeletonsOfOtherProgramsDriveTheMatchingBones)
{
    // Index 11 is Spine1, from which the neck and both shoulders branch. The file has three trunk
    // joints above the hips for the figure's abdomen and chest: the lowest and the highest take
    // them and Spine goes without.
    const QStringList cmu{
        "Hips",      "LHipJoint",   "LeftUpLeg", "LeftLeg",          "LeftFoot", "0>RHipJoint",  "RightUpLeg", "RightLeg",
        "RightFoot", "0>LowerBack", "Spine",     "Spine1",           "Neck",     "Neck1",        "Head",       "11>LeftShoulder",
        "LeftArm",   "LeftForeArm", "LeftHand",  "11>RightShoulder", "RightArm", "RightForeArm", "RightHand"};
    QStringList mixamo;
    // The prefix belongs after the parent index, or the index could not be read: "3>LeftShoulder"
    // becomes "3>mixamorig:LeftShoulder". Without '>' indexOf() returns -1, so the prefix lands at
    // position 0.
    for (const char* joint : {"Hips", "Spine", "Spine1", "Spine2", "Neck", "Head", "3>LeftShoulder", "LeftArm", "LeftForeArm",
                              "LeftHand", "0>LeftUpLeg", "LeftLeg", "LeftFoot", "LeftToeBase", "0>RightUpLeg", "RightLeg"})
        mixamo << QString::fromLatin1(joint).insert(QString::fromLatin1(joint).indexOf(QLatin1Char('>')) + 1, "mixamorig:");
    const QStringList secondLife{"mPelvis",       "mTorso",        "mChest",      "mNeck",      "mHead",
                                 "2>mCollarLeft", "mShoulderLeft", "mElbowLeft",  "mWristLeft", "0>mHipLeft",
                                 "mKneeLeft",     "mAnkleLeft",    "0>mHipRight", "mKneeRight"};
    // LeftShoulder is the upper arm here, below a LeftCollar, and has to drive lShldr. In the cmu
    // list the same name sits above LeftArm and has to drive lCollar, so the name alone does not
    // decide the match.
    const QStringList mocap{"Hips",      "Chest",     "Neck",     "Head",      "1>LeftCollar", "LeftShoulder", "LeftElbow",
                            "LeftWrist", "0>LeftHip", "LeftKnee", "LeftAnkle", "0>RightHip",   "RightKnee"};
    struct Case {
        const char* name;
        QStringList figure;
        QStringList joints;
        const char* expected;
    };
    for (const Case& c : {
             Case{"cmu on the sample", kSampleFigure, cmu,
                  "Hips=Hip LHipJoint=- LeftUpLeg=Left Thigh LeftLeg=Left Shin LeftFoot=- RHipJoint=- RightUpLeg=Right Thigh "
                  "RightLeg=Right Shin RightFoot=- LowerBack=Abdomen Spine=- Spine1=Chest Neck=- Neck1=- Head=Head "
                  "LeftShoulder=- LeftArm=Left Arm LeftForeArm=Left Forearm LeftHand=- RightShoulder=- RightArm=Right Arm "
                  "RightForeArm=Right Forearm RightHand=-"},
             Case{"cmu on a full figure", kFullFigure, cmu,
                  "Hips=hip LHipJoint=- LeftUpLeg=lThigh LeftLeg=lShin LeftFoot=lFoot RHipJoint=- RightUpLeg=rThigh "
                  "RightLeg=rShin RightFoot=rFoot LowerBack=abdomen Spine=- Spine1=chest Neck=- Neck1=neck Head=head "
                  "LeftShoulder=lCollar LeftArm=lShldr LeftForeArm=lForeArm LeftHand=lHand RightShoulder=rCollar "
                  "RightArm=rShldr RightForeArm=rForeArm RightHand=rHand"},
             Case{"namespaced names", kSampleFigure, mixamo,
                  "mixamorig:Hips=Hip mixamorig:Spine=Abdomen mixamorig:Spine1=- mixamorig:Spine2=Chest mixamorig:Neck=- "
                  "mixamorig:Head=Head mixamorig:LeftShoulder=- mixamorig:LeftArm=Left Arm "
                  "mixamorig:LeftForeArm=Left Forearm mixamorig:LeftHand=- mixamorig:LeftUpLeg=Left Thigh "
                  "mixamorig:LeftLeg=Left Shin mixamorig:LeftFoot=- mixamorig:LeftToeBase=- mixamorig:RightUpLeg=Right Thigh "
                  "mixamorig:RightLeg=Right Shin"},
             Case{"second life names", kSampleFigure, secondLife,
                  "mPelvis=Hip mTorso=Abdomen mChest=Chest mNeck=- mHead=Head mCollarLeft=- mShoulderLeft=Left Arm "
                  "mElbowLeft=Left Forearm mWristLeft=- mHipLeft=Left Thigh mKneeLeft=Left Shin mAnkleLeft=- "
                  "mHipRight=Right Thigh mKneeRight=Right Shin"},
             Case{"mocap names on a full figure", kFullFigure, mocap,
                  "Hips=hip Chest=chest Neck=neck Head=head LeftCollar=lCollar LeftShoulder=lShldr LeftElbow=lForeArm "
                  "LeftWrist=lHand LeftHip=lThigh LeftKnee=lShin LeftAnkle=lFoot RightHip=rThigh RightKnee=rShin"},
             // Trunk joints their names place keep their bones, whatever other trunk bones the figure has.
             Case{"named trunk joints",
                  {"hip", "waist", "abdomen", "chest", "neck", "head"},
                  {"hip", "abdomen", "chest", "neck", "head"},
                  "hip=hip abdomen=abdomen chest=chest neck=neck head=head"},
             // A lone spine joint takes the bone the arms hang from; a leg joint never takes a trunk bone.
             Case{"a spine and a leg below the root",
                  kSampleFigure,
                  {"Hips", "Spine", "0>LeftLeg"},
                  "Hips=Hip Spine=Chest LeftLeg=Left Shin"},
         }) {
        SetUp();
        operation.clear();
        makeFigure(c.figure);
        EXPECT_EQ(mapped(tree(c.joints)).toStdString(), c.expected) << c.name;
        TearDown();
    }
}

// The larger of the offset's x and z decides, while the height of 140 plays no part. With x = 10
// and z = 2 the arms lie along X and no turn is needed; with x = 1 and z = 12 or -12 they lie
// along Z, and the hip turns about a quarter circle, against the sign of z.
TEST_F(BvhFigureTest, TheRightShoulderTellsWhereTheArmsPoint)
{
    struct Case {
        const char* offset;
        bool armsAlongX;
        float hipTurn;
    };
    // The right upper arm as a classic figure and the sample figure name it, and as files do.
    const QList<QPair<const char*, const char*>> arms = {{"rShldr", "rShldr"}, {"rArm|Right Arm", "RightArm"}};
    for (const auto& [bone, joint] : arms) {
        for (const Case& c :
             {Case{"10 140 2", true, 0.0f}, Case{"1 140 12", false, -1.5707961f}, Case{"1 140 -12", false, 1.5707961f}}) {
            operation.clear();
            oxScene->clear();
            makeFigure({"hip", QLatin1String(bone)});
            // Called for its effect on the operation's records; the returned pairs are not needed.
            mapped(QByteArray("HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT ") + joint + "\n{\nOFFSET " + c.offset +
                   "\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n");
            // Both outputs start with wrong values, so a call that leaves either untouched fails
            // the test.
            bool alongX = !c.armsAlongX;
            float turn = 99;
            mapping.detectArmOrientation(alongX, turn);
            EXPECT_EQ(alongX, c.armsAlongX) << joint << c.offset;
            // Compared exactly, so a change in how the turn is computed or rounded shows up here.
            EXPECT_EQ(turn, c.hipTurn) << joint << c.offset;
        }
    }
}

TEST_F(BvhFigureTest, TheSceneTakesTheFilesFrameRate)
{
    struct Case {
        float frameTime;
        int step;
    };
    // The steps amount to 4800 units a second: 0.04 * 4800 = 192, and 0.033333 * 4800 = 159.998,
    // which must be rounded, not cut, to give 160. Zero and negative times give no usable step,
    // and 1e-6 comes to 0.0048, which rounds to 0; for these the step stays at 160.
    for (const Case& c : {Case{0.033333f, 160}, Case{0.04f, 192}, Case{0.0f, 160}, Case{-1.0f, 160}, Case{1e-6f, 160}}) {
        oxScene->clear();
        oxScene->setTimeStep(160);
        // Ends at 4800, unlike any expected end (16000 or 19200), so the range must really be set
        // from the 100 frames, even when the frame time is unusable.
        oxScene->setAnimRange(OxTimeRange(0, 160 * 30));
        operation.clear();
        makeFigure({"hip"});
        CBvhMotion motion(operation, mapping);
        motion.frameTime = c.frameTime;
        motion.frameCount = 100;
        motion.prepareScene();
        EXPECT_EQ(oxScene->getTimeStep(), c.step) << c.frameTime;
        EXPECT_EQ(oxScene->getAnimRange().end, 100 * c.step) << c.frameTime;
    }
}

TEST_F(BvhFigureTest, ALegOfNoLengthKeepsTheTranslationScale)
{
    makeFigure({"hip", "lThigh", "lShin", "lFoot"});
    for (const char* offsets : {"0 0 0|0 0 0|0 0 0", "0 0 0|0 -10 0|0 -20 0"}) {
        // Only the records go. The skeleton and bones collected by makeFigure() above serve both
        // passes.
        operation.records.clear();
        const QStringList o = QString::fromLatin1(offsets).split('|');
        mapped("HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT lThigh\n{\nOFFSET " + o[0].toLatin1() + "\nJOINT lShin\n{\nOFFSET " +
               o[1].toLatin1() + "\nJOINT lFoot\n{\nOFFSET " + o[2].toLatin1() +
               "\n}\n}\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n");
        CBvhMotion motion(operation, mapping);
        // A recognisable start value. The first file's leg has length 0, which can't be divided
        // by, so 3 must remain; the second gives 2 / 20 * 0.619904 = 0.0619904.
        motion.translationScale = 3.0f;
        motion.computeTranslationScale();
        // The figure's thigh and shin are one unit each; the file's legs 0 and 20.
        EXPECT_FLOAT_EQ(motion.translationScale, QByteArray(offsets).contains("10") ? 2.0f / 20.0f * 0.619904f : 3.0f) << offsets;
    }
}

} // namespace

namespace {

TEST_F(BvhFigureTest, TheTranslationScaleComesFromTheLegTheFigureHas)
{
    // The file's leg: offsets 0, 10 and 20 down to thigh, shin and foot (20 by
    // their differences); the figure's bones are one unit long. The stump's
    // figure stands its hip 0.5 above its lowest point, the file 20.
    const QByteArray leg =
        "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT lThigh\n{\nOFFSET 0 0 0\nJOINT lShin\n{\nOFFSET 0 -10 0\n"
        "JOINT lFoot\n{\nOFFSET 0 -20 0\nEnd Site\n{\nOFFSET 0 0 1\n}\n}\n}\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n";
    // Two steps of 10 down from the hip make the height of 20. There is no leg to match, so the
    // scale has to come from the hip's height: 0.5 / 20 * 0.619904 = 0.0154976.
    const QByteArray stump =
        "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT stump\n{\nOFFSET 0 -10 0\nEnd Site\n{\nOFFSET 0 -10 0\n}\n}\n}"
        "\nMOTION\nFrames: 0\nFrame Time: 1\n";
    struct Case {
        const char* name;
        QStringList figure;
        QByteArray bvh;
        bool found;
        float scale;
    };
    for (const Case& c : {
             // The first three cases expect the same scale: a figure without a foot bone still has
             // thigh and shin to measure, and the file's foot offset counts though its joint
             // drives nothing. The right-leg case renames joints in a copy, as replace() changes
             // the array it is called on.
             Case{"thigh, shin and foot", {"hip", "lThigh", "lShin", "lFoot"}, leg, true, 2.0f / 20.0f * 0.619904f},
             Case{"no foot", {"hip", "lThigh|Left Thigh", "lShin|Left Shin"}, leg, true, 2.0f / 20.0f * 0.619904f},
             Case{"the right leg only",
                  {"hip", "rThigh", "rShin"},
                  QByteArray(leg).replace("lThigh", "rThigh").replace("lShin", "rShin"),
                  true,
                  2.0f / 20.0f * 0.619904f},
             Case{"the hip's height", {"hip", "0>stump"}, stump, true, 0.5f / 20.0f * 0.619904f},
             Case{"nothing to measure",
                  {"hip"},
                  "HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\n}\nMOTION\nFrames: 0\nFrame Time: 1\n",
                  false,
                  3.0f},
         }) {
        SetUp();
        operation.clear();
        makeFigure(c.figure);
        // Found in one case only. makeFigure() stands the stump above the hip, from y = 1 to 2, so
        // it is moved to reach from 0 down to -0.5 and become the figure's lowest point.
        if (OxNode* stumpBone = figure->findBone(QStringLiteral("stump"))) {
            stumpBone->setOrigin(OxVec3(0, 0, 0));
            stumpBone->setEndPoint(OxVec3(0, -0.5f, 0));
        }
        mapped(c.bvh);
        CBvhMotion motion(operation, mapping);
        motion.translationScale = 3.0f;
        // The return value tells whether a measure was found. When it is false, the scale must
        // still be the 3 set above.
        EXPECT_EQ(motion.computeTranslationScale(), c.found) << c.name;
        EXPECT_FLOAT_EQ(motion.translationScale, c.scale) << c.name;
        TearDown();
    }
}

} // namespace

namespace {

TEST_F(BvhFigureTest, ArmsOfEveryNamingTurnOntoTheFilesRest)
{
    // The figure's arm hangs down; the file's points along +X, as a file
    // whose figure stands with its arms spread does.
    for (const QStringList& figureBones : {QStringList{"hip", "chest", "lShldr", "lForeArm"},
                                           QStringList{"hip|Hip", "chest|Chest", "lArm|Left Arm", "lForeArm|Left Forearm"}}) {
        SetUp();
        operation.clear();
        makeFigure(figureBones);
        // The indexes follow the order of the name lists, so both lists need the upper arm third
        // and the forearm fourth.
        OxNode* arm = operation.bones[2]->node;
        OxNode* forearm = operation.bones[3]->node;
        // Replaces the upright layout of makeFigure(). The forearm starts where the arm ends, so
        // the line between their origins shows the arm's direction.
        arm->setOrigin(OxVec3(1, 2, 0));
        arm->setEndPoint(OxVec3(1, 1, 0));
        forearm->setOrigin(OxVec3(1, 1, 0));
        forearm->setEndPoint(OxVec3(1, 0, 0));
        mapped(
            "HIERARCHY\nROOT Hips\n{\nOFFSET 0 0 0\nJOINT Chest\n{\nOFFSET 0 1 0\nJOINT LeftArm\n{\nOFFSET 1 1 0\n"
            "JOINT LeftForeArm\n{\nOFFSET 3 0 0\nEnd Site\n{\nOFFSET 3 0 0\n}\n}\n}\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n");
        CBvhMotion motion(operation, mapping);
        // Set directly, as the file has a left arm only and the detection tested above goes by the
        // right one.
        motion.armsAlongX = true;
        motion.alignRestPose();
        // World positions are needed, since the turn of the arm shows in where the forearm ends
        // up. The direction is (0, -1, 0) before the alignment and should be (1, 0, 0) after it;
        // the tolerance on x allows an error of about 2.5 degrees.
        const OxVec3 along = forearm->getWSPos() - arm->getWSPos();
        EXPECT_NEAR(along.x / along.length(), 1.0f, 1e-3f) << figureBones.join(',').toStdString();
        TearDown();
    }
}

} // namespace
