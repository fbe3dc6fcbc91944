// Damaged Poser files: each is refused with a message naming the file and the
// scene stays as it was, or it imports with one warning saying what was left out.
#include "oxpz3importer.h"

#include "oxbone.h"
#include "oxcamera.h"
#include "oxdistantlight.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The test figure without its outer braces, to be placed in a scene file.
QByteArray figureSections()
{
    QByteArray figure = oxtest::poserFigureCr2();
    // Skips the two characters of the opening brace line and stops before the last closing brace.
    // For "{\nab\n}\n" the last brace is at 5, so three characters from 2 on are taken: "ab\n".
    // The figure text therefore has to begin with a brace and a line break.
    return figure.mid(2, figure.lastIndexOf('}') - 2);
}

QByteArray lightsFile()
{
    return "{\nversion\n\t{\n\tnumber 4.01\n\t}\nlight Light 1\n\t{\n\tlightType 1\n\t}\nlight Light 2\n\t{\n\tlightType "
           "0\n\t}\n}\n";
}

QByteArray sceneFile()
{
    // The figure's sections, a light and a camera share one pair of outer braces, which is why the
    // figure's own pair had to be taken off.
    return "{\n" + figureSections() + "light Light 1\n\t{\n\tlightType 1\n\t}\ncamera Main Camera\n\t{\n\t}\n}\n";
}

QByteArray cut(const QByteArray& text, int percent)
{
    // Multiplies before it divides, since percent / 100 alone would be 0 in whole numbers. The
    // result is rounded down: 25 percent of 101 bytes is 2525 / 100, so 25 bytes.
    return text.left(text.size() * percent / 100);
}

// The text with `line` put before the line that holds `before`.
QByteArray inserted(const QByteArray& text, const QByteArray& before, const QByteArray& line)
{
    QByteArray result = text;
    const int at = result.indexOf(before);
    // Goes back from the match to the line break before it and inserts right after that. On the
    // first line there is none, so -1 + 1 gives the start of the text. `before` has to occur in
    // the text, and `line` has to bring its own line break.
    return result.insert(result.lastIndexOf('\n', at) + 1, line);
}

// Refused means ReadFailed and an untouched scene; OneWarning means ReadOk and exactly one warning
// line in the log.
enum class Outcome { Refused, OneWarning };

// The title is a std::string because some titles are put together at run time; the plain pointers
// refer to string literals, which outlive the table.
struct DamagedFile {
    std::string title;
    const char* file; // below the content folder
    QByteArray text;
    Outcome outcome;
    // In the message, which also names the file.
    const char* message;
};

void PrintTo(const DamagedFile& c, std::ostream* os)
{
    *os << c.title;
}

std::vector<DamagedFile> damagedFiles()
{
    const QByteArray figure = oxtest::poserFigureCr2();
    const QByteArray scene = sceneFile();
    QByteArray zeroedScene = scene;
    // Overwrites 64 bytes in the middle with as many zeros, so the length and everything around
    // them stay the same.
    zeroedScene.replace(scene.size() / 2, 64, QByteArray(64, '\0'));
    const char* const figureFile = "Runtime/Libraries/Character/Damaged.cr2";
    const char* const sceneName = "Runtime/Libraries/Scene/Damaged.pz3";
    const char* const lightName = "Runtime/Libraries/Light/Damaged.lt2";
    const char* const endOfFile = "Unexpected end of file";
    // The garbage line begins with byte 0x8f, yet the message names 0x03, the byte after it: bytes
    // above 0x7f pass as text, control bytes do not. Cases that change the figure with replace
    // work on a copy, because QByteArray::replace changes the array it is called on.
    std::vector<DamagedFile> cases = {
        {"light file of zeros", lightName, QByteArray(256, '\0'), Outcome::Refused,
         "This is no Poser file: byte 0x00 is no text on line 1"},
        {"scene with zeros inside", sceneName, zeroedScene, Outcome::Refused, "This is no Poser file: byte 0x00 is no text"},
        {"figure with a line of binary garbage", figureFile,
         inserted(figure, "actor chest:1", QByteArray("\x8f\x03\xc1garbage\x7f\x01\n")), Outcome::Refused,
         "This is no Poser file: byte 0x03 is no text on line 15"},
        {"figure with an escape in a name", figureFile, QByteArray(figure).replace("Left Arm", "Left\x1b[2JArm"),
         Outcome::Refused, "This is no Poser file: byte 0x1b is no text"},
        {"empty light file", lightName, "", Outcome::Refused, "is not a Poser file"},
        {"empty figure file", figureFile, "", Outcome::Refused, "is not a Poser file"},
        {"light file cut at 50%", lightName, cut(lightsFile(), 50), Outcome::Refused, endOfFile},
        {"figure whose parent does not exist", figureFile,
         QByteArray(figure).replace("name Left Arm\n\tparent chest:1", "name Left Arm\n\tparent nosuch:1"), Outcome::OneWarning,
         "Warning: The parent nosuch:1 of lArm does not exist on line 68"},
    };
    // A file cut short never reaches its last closing brace, so the reader meets the end of the
    // file inside an open block.
    for (int percent : {25, 50, 75}) {
        const std::string at = " cut at " + std::to_string(percent) + "%";
        cases.push_back({"figure" + at, figureFile, cut(figure, percent), Outcome::Refused, endOfFile});
        cases.push_back({"scene" + at, sceneName, cut(scene, percent), Outcome::Refused, endOfFile});
    }
    return cases;
}

class OxPz3DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    // Fills the scene first, so that a refused file has nodes, lights, a selection and an undo
    // state that it could disturb. The figure comes through the same importer that later reads the
    // damaged file.
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
        // The open scene: a figure, two lights, a camera and a selected prop.
        m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
        ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"),
                                                                   oxtest::poserFigureCr2())),
                  OxPZ3Importer::ReadOk);
        oxScene->addNode(new OxDistantLight(QStringLiteral("Key")));
        oxScene->addNode(new OxDistantLight(QStringLiteral("Fill")));
        oxScene->addNode(new OxCamera(QStringLiteral("Shot")));
        auto* prop = new OxNode(QStringLiteral("prop"));
        oxScene->addNode(prop);
        oxScene->selectNode(prop);
        // Cleared again after the scene is filled, so that canUndo can only turn true through the
        // import under test.
        oxUndoStack->clear();
        oxpz3test::takeLog();
    }

    static QStringList lightNames()
    {
        QStringList names;
        for (int i = 0; i < oxScene->getNumLights(); ++i)
            names << oxScene->getLight(i)->objectName();
        return names;
    }

    OxTestFolder m_folder;
    OxPZ3Importer m_importer;
};

TEST_P(OxPz3DamagedFileTest, IsRefusedOrSaysWhatWasLeftOut)
{
    const DamagedFile& c = GetParam();
    // The state is noted before the import. The list holds node pointers, so comparing it later
    // shows that the very same nodes are there in the same order, not just equal ones.
    const QList<OxNode*> nodes = oxScene->getNodeList();
    const QStringList lights = lightNames();
    const QString path = m_folder.write(QString::fromLatin1(c.file), c.text);
    const unsigned result = oxpz3test::importFile(m_importer, path);
    const QString log = oxpz3test::takeLog();
    // Holds for both outcomes: the message is either the reason for the refusal or the warning.
    EXPECT_TRUE(log.contains(QString::fromLatin1(c.message))) << log.toStdString();
    if (c.outcome == Outcome::Refused) {
        EXPECT_EQ(result, OxPZ3Importer::ReadFailed);
        EXPECT_TRUE(log.contains(QFileInfo(path).fileName())) << "the message names the file: " << log.toStdString();
        EXPECT_EQ(oxScene->getNodeList(), nodes);
        EXPECT_EQ(lightNames(), lights);
        EXPECT_EQ(oxScene->getPrimarySelection(), oxScene->findNode(QStringLiteral("prop")));
        EXPECT_FALSE(oxUndoStack->canUndo());
        return;
    }
    EXPECT_EQ(result, OxPZ3Importer::ReadOk);
    // With MultilineOption the ^ matches at the start of each line; without it only a warning at
    // the very start of the log would be counted.
    EXPECT_EQ(log.count(QRegularExpression(QStringLiteral("^Warning: "), QRegularExpression::MultilineOption)), 1)
        << log.toStdString();
    EXPECT_TRUE(log.contains(path)) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, OxPz3DamagedFileTest, ::testing::ValuesIn(damagedFiles()));

// A parent that is not there leaves the bone where the figure made it.
TEST(OxPz3DamagedFile, ABoneWhoseParentIsMissingStaysUnderItsFigure)
{
    oxScene->clear();
    OxTestFolder folder;
    OxPZ3Importer importer;
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    // replace changes every bone that hangs on the chest, here head, lArm and rArm. The table's
    // case includes the name line in its search text and so changes lArm alone.
    const QString path = folder.write(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"),
                                      oxtest::poserFigureCr2().replace("parent chest:1", "parent nosuch:1"));
    ASSERT_EQ(oxpz3test::importFile(importer, path), OxPZ3Importer::ReadOk);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    for (const char* name : {"head", "lArm", "rArm"})
        EXPECT_EQ(figure->findBone(QString::fromLatin1(name))->getNodeParent(), figure) << name;
    // A bone whose own parent line is intact keeps its place in the chain, even though its
    // children lost theirs.
    EXPECT_EQ(figure->findBone(QStringLiteral("chest"))->getNodeParent(), figure->findBone(QStringLiteral("abdomen")));
}

} // namespace
