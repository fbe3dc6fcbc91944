#include "cbvhmapping.h"
#include "cbvhmotion.h"
#include "cbvhoperation.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <gtest/gtest.h>

namespace {

// A figure of bones named and labelled as given, each child below the one before
// unless its name is preceded by its parent's index: "0>lShin".
class BvhFigureTest : public ::testing::Test {
protected:
    void SetUp() override { oxScene->clear(); }
    void TearDown() override { oxScene->clear(); }

    void makeFigure(const QStringList& bones)
    {
        figure = new OxSkeleton(QStringLiteral("Figure"));
        QList<OxBone*> made;
        for (const QString& entry : bones) {
            const int arrow = entry.indexOf(QLatin1Char('>'));
            const QString label = arrow < 0 ? entry : entry.mid(arrow + 1);
            auto* bone = new OxBone(label);
            bone->setLabel(label);
            OxNode* parent = made.isEmpty() ? static_cast<OxNode*>(figure) : made.last();
            if (arrow >= 0)
                parent = made.at(entry.left(arrow).toInt());
            parent->addNodeChild(bone);
            bone->setOrigin(OxVec3(0, float(made.size()), 0));
            bone->setEndPoint(OxVec3(0, float(made.size() + 1), 0));
            made << bone;
        }
        oxScene->addNode(figure);
        operation.skeleton = figure;
        mapping.collectSkeletonBones();
    }
    // Reads `bvh`'s header with the mapping and returns each joint with its bone.
    QString mapped(const QByteArray& bvh)
    {
        CBvhReader reader(operation.records);
        reader.setJointMapper([this](CBvhHeader& current) { mapping.mapJointName(current); });
        reader.readText(bvh);
        mapping.completeMapping();
        QStringList pairs;
        for (const std::unique_ptr<CBvhHeader>& r : operation.records)
            if (r->channelFlags == CBvhHeader::Names)
                pairs << r->sname + QLatin1Char('=') + (r->node ? r->node->getLabel() : QStringLiteral("-"));
        return pairs.join(' ');
    }

    OxSkeleton* figure = nullptr;
    CBvhOperation operation;
    CBvhMapping mapping{operation};
};

// Nested joints of the given names, each inside the one before.
QByteArray chain(const QStringList& names)
{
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
    for (const Case& c : {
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
        SetUp();
        operation.clear();
        makeFigure(c.figure);
        EXPECT_EQ(mapped(chain(c.joints)).toStdString(), c.expected) << c.joints.join(',').toStdString();
        TearDown();
    }
}

TEST_F(BvhFigureTest, TheRightShoulderTellsWhereTheArmsPoint)
{
    struct Case {
        const char* offset;
        bool armsAlongX;
        float hipTurn;
    };
    for (const Case& c :
         {Case{"10 140 2", true, 0.0f}, Case{"1 140 12", false, -1.5707961f}, Case{"1 140 -12", false, 1.5707961f}}) {
        operation.clear();
        oxScene->clear();
        makeFigure({"hip", "rShldr"});
        mapped(QByteArray("HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT rShldr\n{\nOFFSET ") + c.offset +
               "\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n");
        bool alongX = !c.armsAlongX;
        float turn = 99;
        mapping.detectArmOrientation(alongX, turn);
        EXPECT_EQ(alongX, c.armsAlongX) << c.offset;
        EXPECT_EQ(turn, c.hipTurn) << c.offset;
    }
}

TEST_F(BvhFigureTest, TheSceneTakesTheFilesFrameRate)
{
    struct Case {
        float frameTime;
        int step;
    };
    for (const Case& c : {Case{0.033333f, 160}, Case{0.04f, 192}, Case{0.0f, 160}, Case{-1.0f, 160}, Case{1e-6f, 160}}) {
        oxScene->clear();
        oxScene->setTimeStep(160);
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
        operation.records.clear();
        const QStringList o = QString::fromLatin1(offsets).split('|');
        mapped("HIERARCHY\nROOT hip\n{\nOFFSET 0 0 0\nJOINT lThigh\n{\nOFFSET " + o[0].toLatin1() + "\nJOINT lShin\n{\nOFFSET " +
               o[1].toLatin1() + "\nJOINT lFoot\n{\nOFFSET " + o[2].toLatin1() +
               "\n}\n}\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n");
        CBvhMotion motion(operation, mapping);
        motion.translationScale = 3.0f;
        motion.computeTranslationScale();
        // The figure's thigh and shin are one unit each; the file's legs 0 and 20.
        EXPECT_FLOAT_EQ(motion.translationScale, QByteArray(offsets).contains("10") ? 2.0f / 20.0f * 0.619904f : 3.0f) << offsets;
    }
}

} // namespace
