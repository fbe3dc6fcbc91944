/*
 * Feeds short Poser texts to the importer and checks the messages, result codes and nodes that
 * come out. A table of malformed inputs runs as one parameterized test, where the logged message
 * must name the line and the file. The remaining tests cover broken and nested files and then the
 * meaning of section keywords, figure numbers, parents and files that act on the selected figure.
 * Each text is written to disk first, because the importer takes the kind of file from the name.
 */
#include "oxpz3importer.h"

#include "oxbone.h"
#include "oxobject.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Starts each test with an empty scene and undo history, so node names and counts refer to that
// test's own reads.
class OxPz3ParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        // The returned text is dropped on purpose: messages of an earlier test must not count in
        // this one, above all for table rows that expect no located message.
        oxpz3test::takeLog();
    }

    // Reads `text` as a prop file of the content folder; returns the code.
    unsigned readProp(const QByteArray& text, const char* name = "Runtime/Props/t.pp2")
    {
        // The path is kept because logged messages end with it. Passing another name changes the
        // kind: .cr2 reads a figure, .hr2 hair, .pz2 a pose and .hd2 a hand.
        m_path = m_folder.write(QString::fromLatin1(name), text);
        return oxpz3test::importFile(m_importer, m_path);
    }

    OxNode* node(const char* name) const { return oxScene->findNode(QString::fromLatin1(name)); }

    OxTestFolder m_folder;
    OxPZ3Importer m_importer;
    QString m_path;
};

// ---- malformed input --------------------------------------------------------

struct BadInput {
    const char* title;
    const char* text;
    // In the table, 0 goes with problems that the read survives and 98 with those that end it.
    unsigned code;
    // Logged with the place of the line ("%1 on line %2 in <file>"); empty for none expected.
    const char* message;
    // Counted from 1. For unclosed blocks it is the line of the last brace opened, not the end of
    // the file.
    int line;
};

// GoogleTest finds this function through the argument's namespace, so it has to stay beside
// BadInput. It makes a failing row show its title instead of raw bytes.
void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.title;
}

const BadInput kBadInputs[] = {
    {"one brace too many", "{\nprop box\n{\n}\n}\n}\nprop ball\n{\n}\n", 0, "Unexpected '}' found in file", 6},
    {"unclosed blocks", "{\nprop box\n{\nname Box\n", 98, "Unexpected end of file: 2 blocks not closed, the last opened", 3},
    {"unknown keywords", "{\nfrobnicate 1 2\nprop box\n{\nwobble\n}\n}\n", 0, "", 0},
    {"figure geometry without name", "figureResFile\n", 98, "No filename was specified", 1},
    {"actor without name", "{\nactor\n", 98, "No actor part was specified", 2},
    {"prop without name", "prop\n", 98, "No prop name was specified", 1},
    {"light without name", "light\n", 98, "No light or camera name was specified", 1},
    {"deformer without name", "magnetDeformerProp\n", 98, "No warpen deformer prop name was specified", 1},
    {"short origin", "prop box\n{\norigin 1 2\n}\n", 98, "Insufficient arguments for origin", 3},
    {"short end point", "prop box\n{\nendPoint 1\n}\n", 98, "Insufficient arguments for endPoint", 3},
    {"short orientation", "prop box\n{\norientation\n}\n", 98, "Insufficient arguments", 3},
    {"shadow without value", "prop box\n{\ncastsShadow\n}\nprop ball\n", 98, "No shadow setting was specified", 3},
    {"hidden without value", "prop box\n{\nhidden\n}\n", 98, "Insufficient Arguments", 3},
    {"bend without value", "prop box\n{\nbend\n}\n", 98, "No bend type was specified", 3},
    {"parent without name", "prop box\n{\nparent\n}\n", 98, "No actor part was specified", 3},
    {"name without value", "prop box\n{\nname\n}\n", 0, "No name specified", 3},
    {"script without name", "readScript\n", 0, "Warning: No script name was specified", 1},
    {"missing script", "readScript :Runtime:none.pz2\n", 0, "Warning: Could not find file :Runtime:none.pz2", 1},
    {"unknown string table", "prop GetStringRes(2000,1)\n", 0,
     "Warning: Invalid resource ID passed to OxPZ3Importer::getStringRes()", 1},
    {"string index past the table", "prop GetStringRes(1052,43)\n", 0,
     "Warning: Invalid resource ID passed to OxPZ3Importer::getStringRes1052()", 1},
    {"missing prop geometry", "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:none.obj\n}\n", 0, "", 0},
    {"binary junk", "\x01\x02{\xff\xfe}\n\x7f\t\n}}}}\n{{{{\nprop\x01\n", 98, "This is no Poser file: byte 0x01 is no text", 1},
    {"bytes that are no text after good lines",
     "prop box\n{\n}\nprop\x02"
     "ball\n",
     98, "This is no Poser file: byte 0x02 is no text", 4},
    {"parent that does not exist", "prop box\n{\nparent nosuch:1\n}\n", 0, "Warning: The parent nosuch:1 of box does not exist",
     3},
};

// Takes the folder and readProp from the fixture and adds the table row as parameter.
class OxPz3BadInputTest : public OxPz3ParserTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(OxPz3BadInputTest, ReportsTheProblemWithItsPlace)
{
    const BadInput& c = GetParam();
    EXPECT_EQ(readProp(c.text), c.code);
    const QString log = oxpz3test::takeLog();
    if (*c.message) {
        // The place follows the message directly, so a row may leave out the start of the logged
        // text but not its end.
        const QString expected =
            QStringLiteral("%1 on line %2 in %3").arg(QString::fromLatin1(c.message)).arg(c.line).arg(m_path);
        EXPECT_TRUE(log.contains(expected)) << "expected: " << expected.toStdString() << "\nlog: " << log.toStdString();
    } else {
        // No message with a place may appear at all in these rows, so an unknown keyword has to be
        // passed over silently.
        EXPECT_FALSE(log.contains(QStringLiteral(" on line "))) << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OxPz3BadInputTest, ::testing::ValuesIn(kBadInputs));

TEST_F(OxPz3ParserTest, ATruncatedCompressedFileFailsAndLeavesNothing)
{
    QByteArray text = "{\nprop box\n{\n}\n";
    // Two thousand props make the file long enough that half of it still holds many complete ones.
    for (int i = 0; i < 2000; ++i)
        text += "prop p" + QByteArray::number(i) + "\n{\n}\n";
    const QString full = m_folder.writeGzip(QStringLiteral("Runtime/Props/whole.ppz"), text);
    // The whole file is written first only to learn its compressed size, which the length of the
    // text does not tell.
    const QString cut = m_folder.writeGzip(QStringLiteral("Runtime/Props/cut.ppz"), text, int(QFileInfo(full).size() / 2));
    EXPECT_EQ(oxpz3test::importFile(m_importer, cut), OxPZ3Importer::ReadFailed);
    // box stands at the very start, ahead of the cut, yet it must not stay in the scene either.
    EXPECT_FALSE(node("box"));
    EXPECT_FALSE(node("p1999"));
    EXPECT_TRUE(oxpz3test::takeLog().contains(cut));
}

TEST_F(OxPz3ParserTest, AFileIncludingItselfStopsAtTheIncludeLimit)
{
    // The two files include each other: a reads b, b reads a, and so on until the limit. Each pass
    // through a meets prop box again, and the failure must leave none of them behind.
    m_folder.write(QStringLiteral("Runtime/Props/b.pp2"), "readScript :Runtime:Props:a.pp2\n");
    EXPECT_EQ(readProp("prop box\n{\n}\nreadScript :Runtime:Props:b.pp2\n", "Runtime/Props/a.pp2"), OxPZ3Importer::ReadFailed);
    EXPECT_TRUE(oxpz3test::takeLog().contains(QStringLiteral("Scripts are included more than 32 levels deep")));
    EXPECT_FALSE(node("box"));
}

// ---- framework -------------------------------------------------------------

TEST_F(OxPz3ParserTest, IncludedFilesAreReadInPlace)
{
    // The content is plain text although the extension is a compressed one, and it must be read
    // all the same.
    m_folder.write(QStringLiteral("Runtime/Props/inc.pzz"), "prop middle\n{\n}\n");
    ASSERT_EQ(readProp("prop first\n{\n}\nreadScript :Runtime:Props:inc.pz2\nprop last\n{\nparent middle\n}\n"), 0u);
    // The missing .pz2 was found as its compressed twin, read where the line stood.
    ASSERT_TRUE(node("middle"));
    // Works only if the include is read on the spot: middle has to exist when last names it as
    // parent.
    EXPECT_EQ(node("last")->getNodeParent(), node("middle"));
    // The order in the scene is first, middle, last, so middle has index 1.
    EXPECT_EQ(oxScene->getNodeIndex(node("middle")), 1);
}

TEST_F(OxPz3ParserTest, CommentsAreSkippedAndUnknownSectionsReadAtTheTopLevel)
{
    // Both comment marks hide their whole line. The blocks of the unknown section and of UNIVERSE
    // are entered rather than skipped, so the props inside them are created.
    ASSERT_EQ(readProp("// prop hidden1\n* prop hidden2\nmystery\n{\nprop inner\n{\n}\n}\n"
                       "actor UNIVERSE\n{\nprop universe\n{\n}\n}\n"),
              0u);
    EXPECT_FALSE(node("hidden1"));
    EXPECT_FALSE(node("hidden2"));
    EXPECT_TRUE(node("inner")) << "a top-level keyword inside an unknown section acts";
    EXPECT_TRUE(node("universe"));
}

TEST_F(OxPz3ParserTest, SectionKeywordsSetTheNode)
{
    // Occupies the label Ball beforehand, so the imported prop has to become "Ball (2)".
    oxScene->addNode(new OxNode(QStringLiteral("taken")));
    oxScene->findNode(QStringLiteral("taken"))->setLabel(QStringLiteral("Ball"));
    ASSERT_EQ(readProp("prop GetStringRes(1026,1)\n{\nname Ball\nhidden 1\nvisibleInRender 0\ncastsShadow 0\n"
                       "origin 0 0.5 0\norientation 10 20 30\n}\n"),
              0u);
    OxNode* ball = node("Ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->getLabel(), QStringLiteral("Ball (2)"));
    EXPECT_TRUE(ball->isHidden());
    EXPECT_FALSE(ball->isVisibleInRender());
    EXPECT_FALSE(ball->castsShadow());
    // 0.5 in the file times 243.84 is 121.92; offset B gets the same value with the sign turned.
    EXPECT_FLOAT_EQ(ball->getOffsetA().y, 121.92f);
    EXPECT_FLOAT_EQ(ball->getOffsetB().y, -121.92f);
    EXPECT_FLOAT_EQ(ball->getOrigin().y, 121.92f);
    // Only bones take an orientation.
    const OxQuat rest = ball->getOrientation();
    // A w of 1 means no rotation, although the file gave 10 20 30.
    EXPECT_FLOAT_EQ(rest.w, 1.0f);
}

TEST_F(OxPz3ParserTest, FiguresNumbersAndParents)
{
    // The number after the colon selects the figure, so hip:1 and hip:2 are different bones. The
    // first actor with a new number starts a new figure, here at rHand:2, before its hip has been
    // read.
    ASSERT_EQ(readProp("actor hip:1\n{\n}\nactor rHand:2\n{\nparent hip:2\n}\nactor hip:2\n{\n}\n"
                       "actor chest:2\n{\nparent hip:2\n}\nprop box\n{\nparent rHand:2\n}\n",
                       "Runtime/Libraries/Character/Two.cr2"),
              0u);
    ASSERT_EQ(oxScene->getNumSkeletons(), 2);
    OxSkeleton* second = oxScene->getSkeleton(1);
    // Both figures take their label from the file name; the second gets a number to stay distinct.
    EXPECT_EQ(oxScene->getSkeleton(0)->getLabel(), QStringLiteral("Two"));
    EXPECT_EQ(second->getLabel(), QStringLiteral("Two (2)"));
    EXPECT_EQ(second->getName(), QStringLiteral("Two_0"));
    ASSERT_TRUE(second->findBone(QStringLiteral("chest")));
    EXPECT_EQ(second->findBone(QStringLiteral("chest"))->getNodeParent(), second->findBone(QStringLiteral("hip")));
    // rHand named its parent before hip:2 existed, so it stays under its figure.
    EXPECT_EQ(second->findBone(QStringLiteral("rHand"))->getNodeParent(), second);
    // Unlike rHand itself, box names a parent that has already been read, so it is attached.
    EXPECT_EQ(node("box")->getNodeParent(), second->findBone(QStringLiteral("rHand")));
}

TEST_F(OxPz3ParserTest, AFigureNeverGoesUnderItsOwnBones)
{
    // The third block opens hip again and asks to put it under its own child chest. Obeying would
    // close the loop hip, chest, hip, so the request is dropped and the read still succeeds.
    ASSERT_EQ(readProp("actor hip:1\n{\n}\nactor chest:1\n{\nparent hip:1\n}\nactor hip:1\n{\nparent chest:1\n}\n",
                       "Runtime/Libraries/Character/Loop.cr2"),
              0u);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    EXPECT_EQ(figure->findBone(QStringLiteral("hip"))->getNodeParent(), figure);
}

TEST_F(OxPz3ParserTest, VersionAndHairNames)
{
    ASSERT_EQ(readProp("version\n{\nnumber\n}\nprop FIGUREHAIR\n{\n}\n", "Runtime/Hair/Curly.hr2"), 0u);
    EXPECT_TRUE(oxpz3test::takeLog().contains(QStringLiteral("Warning: No version number specified on line 3")));
    EXPECT_TRUE(node("Curly"));
}

TEST_F(OxPz3ParserTest, PoseLikeFilesActOnTheSelectedFigure)
{
    auto* figure = new OxSkeleton(QStringLiteral("fig"));
    for (const char* name : {"head", "rHand", "lHand"})
        figure->addNodeChild(new OxBone(QString::fromLatin1(name)));
    oxScene->addNode(figure);
    // Hair, pose and hand files take their target from the primary selection, so this has to come
    // before the reads.
    oxScene->setPrimarySelection(figure);
    const auto bone = [figure](const char* name) { return figure->findBone(QString::fromLatin1(name)); };

    // Hair goes under the selected figure's head.
    ASSERT_EQ(readProp("prop hair\n{\nparent UNIVERSE\n}\n", "Runtime/Hair/h.hr2"), 0u);
    // The head wins over the parent UNIVERSE that the file asks for.
    EXPECT_EQ(node("hair")->getNodeParent(), bone("head"));

    // A pose names bones of the selected figure whatever its figure number, and makes none.
    const int nodes = oxScene->getNumNodes();
    // The figure has no lFoot, so that block must pass without creating a bone; the node count
    // below proves it.
    ASSERT_EQ(readProp("actor rHand:7\n{\nhidden 1\n}\nactor lFoot\n{\nhidden 1\n}\n", "Runtime/Poses/p.pz2"), 0u);
    EXPECT_TRUE(bone("rHand")->isHidden());
    EXPECT_EQ(oxScene->getNumNodes(), nodes);

    // A right-hand file applied to the left hand.
    OxQuestions::queueChoice(1);
    ASSERT_EQ(readProp("actor rHand\n{\nhidden 1\n}\n", "Runtime/Hands/fist.hd2"), 0u);
    // rHand is already hidden by the pose above, so only lHand can show that the file's right-hand
    // actor was moved to the left.
    EXPECT_TRUE(bone("lHand")->isHidden());
}

} // namespace
