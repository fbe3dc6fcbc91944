// The files a Poser file names: texture paths with blanks, paths that would
// lead out of the content folders, absolute paths.
#include "oxpz3importer.h"

#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtexture.h"
#include "oxundostack.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One unit square: four vertices, one quad, material Red. The last test counts the four vertices
// to tell that the outside file's geometry arrived, and the name Red has to match the material
// block in ballWithMap and the lookup in colorMapOfBall.
const QByteArray kPropObj = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl Red\nf 1 2 3 4\n";

// The prop "ball" whose material Red holds the line.
QByteArray ballWithMap(const QByteArray& mapLine)
{
    // The line goes in as it is, so it must be a whole statement without a line break at its end;
    // the text after it closes the material and then the prop. The geometry is the ball.obj that
    // SetUp writes, because a map can only be looked up on a prop that has a shape.
    return "prop ball\n{\nobjFileGeom 0 0 :Runtime:Geometries:props:ball.obj\nmaterial Red\n{\n" + mapLine + "\n}\n}\n";
}

// A content folder ("content", holding Runtime) inside a folder that also
// holds files outside it.
class OxPz3ContentPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
        m_folder.write(QStringLiteral("content/Runtime/Geometries/props/ball.obj"), kPropObj);
        m_folder.write(QStringLiteral("outside.obj"), kPropObj);
        m_folder.write(QStringLiteral("outside.pp2"), "prop intruder\n{\n}\n");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // write puts an empty file in place and returns its path, and save then writes the PNG
        // over it; QImage::save makes no folders of its own.
        for (const char* name : {"content/Runtime/Textures/My Maps/red skin.png", "outside.png"})
            ASSERT_TRUE(image.save(m_folder.write(QString::fromLatin1(name), QByteArray())));
        // Drops what was logged so far, so that a test counts only the messages of its own import.
        oxpz3test::takeLog();
    }

    // Reads a prop file of the content folder; the importer's code.
    unsigned readProp(const QByteArray& text)
    {
        return oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("content/Runtime/Props/t.pp2"), text));
    }

    // Null when the node is missing, has no object, or its first shape is no polygon shape;
    // callers can test the result without asking which of these it was.
    static OxPolyShape* shapeOf(const char* name)
    {
        OxNode* node = oxScene->findNode(QString::fromLatin1(name));
        return node && node->getObject() ? qobject_cast<OxPolyShape*>(node->getObject()->getShape(0)) : nullptr;
    }

    // The diffuse map of material Red of the prop "ball"; empty when it has none.
    static QString colorMapOfBall()
    {
        // A missing shape, material or map passes through as null and ends as an empty string, so
        // this can be called for files that hold no ball at all.
        OxPolyShape* shape = shapeOf("ball");
        auto* material = shape ? qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("Red"))) : nullptr;
        OxTexture* map = material ? material->getColorMap() : nullptr;
        // cleanPath removes doubled slashes and dot parts, so that the comparison is about the
        // file and not about how its path was put together.
        return map ? QDir::cleanPath(map->getFilename()) : QString();
    }

    OxTestFolder m_folder;
    OxPZ3Importer m_importer;
};

// One way of writing the texture path; the title only serves the test output.
struct MapLine {
    const char* title;
    const char* line;
};

// GoogleTest finds this overload because it stands in the namespace of its argument; without it a
// failing case would be shown as raw bytes.
void PrintTo(const MapLine& c, std::ostream* os)
{
    *os << c.title;
}

class OxPz3TexturePathTest : public OxPz3ContentPathsTest, public ::testing::WithParamInterface<MapLine> {};

TEST_P(OxPz3TexturePathTest, KeepsThePathWithItsBlanks)
{
    // The log is streamed only when the assertion fails, so a passing case does not take it.
    ASSERT_EQ(readProp(ballWithMap(GetParam().line)), OxPZ3Importer::ReadOk) << oxpz3test::takeLog().toStdString();
    EXPECT_EQ(colorMapOfBall(), m_folder.filePath(QStringLiteral("content/Runtime/Textures/My Maps/red skin.png")));
}

// All forms must lead to the same file. The blanks are in a folder name and in the file name; a
// closing quote ends the path, so the 0 after it is no part of it. The Windows path is found by
// its part from Runtime on, and the last form is looked up below Runtime/Textures.
INSTANTIATE_TEST_SUITE_P(
    Forms, OxPz3TexturePathTest,
    ::testing::Values(MapLine{"unquoted", "textureMap :Runtime:Textures:My Maps:red skin.png"},
                      MapLine{"quoted", "textureMap \":Runtime:Textures:My Maps:red skin.png\""},
                      MapLine{"quoted with a number after it", "textureMap \":Runtime:Textures:My Maps:red skin.png\" 0"},
                      MapLine{"quoted Windows path", "textureMap \"C:\\Poser 4\\Runtime\\Textures\\My Maps\\red skin.png\""},
                      MapLine{"below the texture folder", "textureMap My Maps:red skin.png"}));

// The text is a whole Poser file, and the path has to be spelled exactly as in that text, since
// the test searches the log for it.
struct ClimbingPath {
    const char* title;
    QByteArray text;
    const char* path; // as the warning names it
};

void PrintTo(const ClimbingPath& c, std::ostream* os)
{
    *os << c.title;
}

class OxPz3ClimbingPathTest : public OxPz3ContentPathsTest, public ::testing::WithParamInterface<ClimbingPath> {};

// The file outside exists, and would be found by joining the path to the content folder.
TEST_P(OxPz3ClimbingPathTest, IsRefusedWithAWarningNamingIt)
{
    const ClimbingPath& c = GetParam();
    // A refused path does not fail the read; the rest of the file is still imported.
    ASSERT_EQ(readProp(c.text), OxPZ3Importer::ReadOk);
    const QString log = oxpz3test::takeLog();
    // The text stops before the line number, which differs between the cases.
    const QString warning =
        QStringLiteral("Warning: %1 leads out of the content folders and is not read on line ").arg(QString::fromLatin1(c.path));
    EXPECT_EQ(log.count(warning), 1) << log.toStdString();
    // Nothing else mentions the file: it was neither read nor looked for.
    EXPECT_EQ(log.count(QString::fromLatin1(c.path)), 1) << log.toStdString();
    // These three checks run for every case, whatever kind of path it holds; a case without the
    // node or map in question meets them as well.
    EXPECT_FALSE(oxScene->findNode(QStringLiteral("intruder")));
    EXPECT_FALSE(shapeOf("box"));
    EXPECT_TRUE(colorMapOfBall().isEmpty());
}

// The paths climb with colons, slashes and backslashes. From the content folder,
// :Runtime:..:..:outside.obj goes one folder down and two up, which ends beside "content", where
// SetUp put outside.obj; the texture path goes two down and three up to reach outside.png.
INSTANTIATE_TEST_SUITE_P(
    Paths, OxPz3ClimbingPathTest,
    ::testing::Values(ClimbingPath{"figure geometry", "figureResFile :Runtime:..:..:outside.obj\nactor hip:1\n{\n}\n",
                                   ":Runtime:..:..:outside.obj"},
                      ClimbingPath{"figure geometry to a system file",
                                   "figureResFile ../../../../etc/passwd\nactor hip:1\n{\n}\n", "../../../../etc/passwd"},
                      ClimbingPath{"prop geometry", "prop box\n{\nobjFileGeom 0 0 ..\\outside.obj\n}\n", "..\\outside.obj"},
                      ClimbingPath{"included file", "readScript :..:outside.pp2\n", ":..:outside.pp2"},
                      ClimbingPath{"texture", ballWithMap("textureMap :Runtime:Textures:..:..:..:outside.png"),
                                   ":Runtime:Textures:..:..:..:outside.png"}));

TEST_F(OxPz3ContentPathsTest, PathsThatStayInsideAndAbsolutePathsAreRead)
{
    const QString absolute = m_folder.filePath(QStringLiteral("outside.obj"));
    // The ball's path contains a step up, but only from Textures back to Runtime, so it stays
    // inside. The box names the file outside by its absolute path, which is allowed.
    ASSERT_EQ(readProp("prop ball\n{\nobjFileGeom 0 0 :Runtime:Textures:..:Geometries:props:ball.obj\n}\n"
                       "prop box\n{\nobjFileGeom 0 0 " +
                       absolute.toUtf8() + "\n}\n"),
              OxPZ3Importer::ReadOk);
    const QString log = oxpz3test::takeLog();
    EXPECT_FALSE(log.contains(QStringLiteral("Warning"))) << log.toStdString();
    ASSERT_TRUE(shapeOf("ball"));
    ASSERT_TRUE(shapeOf("box"));
    EXPECT_EQ(shapeOf("box")->getPolyMesh()->getNumVertices(), 4);
}

} // namespace
