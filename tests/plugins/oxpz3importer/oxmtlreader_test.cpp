/*
 * Turns every library read into a list of strings, one per material, and compares that list with
 * the expected one. The two describe functions build the strings from describeColor and
 * describeNumber, so a test states a whole record in one literal. Fixture files cover complete
 * libraries, the parameterized cases write small ones to a temporary folder, and the last tests
 * cover failed reads and the places where a map image is looked for.
 */
#include "oxmtlreader.h"

#include <gtest/gtest.h>
#include <ostream>

#include "oxobjreadcode.h"
#include "oxobjtestdata.h"
#include "oxreaderfailures.h"
#include "oxtestfolder.h"

namespace {

// A dash means that the statement was absent or ignored, which keeps an unset colour apart from
// black, "0,0,0".
QString describeColor(const std::optional<OxMtlColor>& color)
{
    return color ? QStringLiteral("%1,%2,%3").arg(color->red).arg(color->green).arg(color->blue) : QStringLiteral("-");
}

// QString::number gives at most six significant digits, so the float nearest to 1.33 still prints
// as "1.33".
QString describeNumber(const std::optional<float>& value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

// One material as "name Ka Kd Ks Km Ni Ns d [maps]".
QString describe(const OxMtlMaterial& material)
{
    // Indexed by the value of map.kind, so the order must follow the enumerators; a new kind needs
    // its name here too.
    static const char* const kMapNames[] = {"map_Ka", "map_Kd", "map_Ks", "bump", "opacity", "refl"};
    QString text = QStringList{material.name,
                               describeColor(material.ambientColor),
                               describeColor(material.diffuseColor),
                               describeColor(material.specularColor),
                               describeNumber(material.bumpStrength),
                               describeNumber(material.indexOfRefraction),
                               describeNumber(material.glossinessStrength),
                               describeNumber(material.baseOpacity)}
                       .join(' ');
    for (const OxMtlMap& map : material.maps)
        text += QStringLiteral(" %1=%2").arg(QLatin1String(kMapNames[static_cast<int>(map.kind)]), map.file);
    return text;
}

QStringList describe(const OxMtlLibrary& library)
{
    QStringList lines;
    for (const OxMtlMaterial& material : library.materials)
        lines << describe(material);
    return lines;
}

TEST(MtlReader, ReadsTheCubeLibrary)
{
    OxMtlReader reader;
    OxMtlLibrary library;
    ASSERT_EQ(reader.readMaterialLibrary(objTestData("cube.mtl"), library), ObjReadOk);
    // The map name comes back with its backslash; mapImageCandidates is what turns it into a
    // slash.
    EXPECT_EQ(describe(library), (QStringList{"red 127,127,127 255,0,0 255,0,63 - - 30 0.75 map_Kd=textures\\red.png",
                                              "blue - 0,0,255 - - - - 0.5 bump=bump.png"}));
}

TEST(MtlReader, ReadsEveryKindOfStatement)
{
    OxMtlReader reader;
    OxMtlLibrary library;
    ASSERT_EQ(reader.readMaterialLibrary(objTestData("features.mtl"), library), ObjReadOk);
    EXPECT_EQ(describe(library),
              (QStringList{"skin 51,51,51 229,178,153 255,127,0 0.5 1.33 40 0.5 map_Ka=amb.png "
                           "map_Kd=Textures:skin.jpg map_Ks=specular.png bump=bump.png opacity=opacity.png refl=refl.png",
                           "cloth - - - - - - 0.25 bump=cloth_bump.png", "unused - 0,0,0 - - - - -"}));
}

struct MtlCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores only.
    const char* name;
    QByteArray mtl;
    // One string per newmtl, in file order. A name that returns starts a new record instead of
    // reopening the old one: newmtl a, b, a gives three.
    QStringList expected;
};

// GoogleTest finds this overload through the type's namespace and prints the name instead of the
// raw bytes.
void PrintTo(const MtlCase& c, std::ostream* os)
{
    *os << c.name;
}

class MtlStatementTest : public ::testing::TestWithParam<MtlCase> {};

TEST_P(MtlStatementTest, GivesTheExpectedRecords)
{
    const MtlCase& c = GetParam();
    OxTestFolder files;
    OxMtlReader reader;
    OxMtlLibrary library;
    ASSERT_EQ(reader.readMaterialLibrary(files.write("a.mtl", c.mtl), library), ObjReadOk);
    // Map options are dropped with their values: "-o 0.1 0.1 -s 1 1 1 -clamp on texture 01.png"
    // leaves "texture" and "01.png", joined again to "texture 01.png". A line with nothing behind
    // its options, "map_Kd -clamp", adds no map.
    EXPECT_EQ(describe(library), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, MtlStatementTest,
    ::testing::Values(
        MtlCase{"BeforeNewmtlIgnored", "Kd 1 1 1\nd 0.5\nnewmtl a\n", {"a - - - - - - -"}},
        MtlCase{"ColoursClamped", "newmtl a\nKa 2 -1 1e9\nKd 0.5 0.5 0.5\nKs 1 1\n", {"a 255,0,255 127,127,127 - - - - -"}},
        MtlCase{"Numbers", "newmtl a\nKm 0.25\nNi 1.5\nNs 96.08\nNs 1 2\n", {"a - - - 0.25 1.5 96.08 -"}},
        MtlCase{"TrAndDAlike", "newmtl a\nTr 0.3\nnewmtl b\nd 0.3\nd -halo 0.9\n", {"a - - - - - - 0.3", "b - - - - - - 0.3"}},
        MtlCase{"DispAndDecalAreNoOpacity", "newmtl a\ndisp h.png\ndecal s.png\n", {"a - - - - - - -"}},
        MtlCase{"Maps",
                "newmtl a\nmap_Ka a.png\nmap_Kd d.png\nmap_Ks s.png\nMAP_BUMP b.png\nmap_Bump -bm 2 c.png\n"
                "Map_D o.png\nmap_refl r.png\nmap_ka lower.png\nmap_Ka\nbump x.png\n",
                {"a - - - - - - - map_Ka=a.png map_Kd=d.png map_Ks=s.png bump=b.png bump=c.png opacity=o.png refl=r.png"}},
        MtlCase{"MapOptionsAreSkippedWithTheirValues",
                "newmtl a\nmap_Kd -o 0.1 0.1 -s 1 1 1 -clamp on texture 01.png\nmap_Ka -blendu on -blendv off -bm 1 a.png\n"
                "map_Ks -mm 0 1 -t 1 -texres 512 -imfchan r -cc off -boost 2 s.png\nmap_refl -type sphere r.png\n"
                "map_d -o 1 2 3 \"quoted name.png\"\nmap_Kd -clamp\n",
                {"a - - - - - - - map_Kd=texture 01.png map_Ka=a.png map_Ks=s.png refl=r.png opacity=quoted name.png"}},
        MtlCase{"NamesWithSpaces",
                "newmtl Hard Shiny Plastic White\nnewmtl Hard   Matte \n",
                {"Hard Shiny Plastic White - - - - - - -", "Hard Matte - - - - - - -"}},
        MtlCase{"NameComesBack",
                "newmtl a\nKd 1 0 0\nnewmtl b\nnewmtl a\nKs 0 1 0\n",
                {"a - 255,0,0 - - - - -", "b - - - - - - -", "a - - 0,255,0 - - - -"}}),
    [](const ::testing::TestParamInfo<MtlCase>& info) { return std::string(info.param.name); });

TEST(MtlReader, MissingLibraryAndTruncatedBumpLine)
{
    OxTestFolder files;
    OxMtlReader reader;
    OxMtlLibrary library;
    EXPECT_EQ(reader.readMaterialLibrary(files.filePath("none.mtl"), library), ObjCannotOpen);
    QByteArray line = "map_bump";
    // With the keyword and the file name this makes 302 tokens, well over the 256 that the message
    // names.
    for (int i = 0; i < 300; ++i)
        line += " -o";
    EXPECT_EQ(reader.readMaterialLibrary(files.write("a.mtl", "newmtl a\n" + line + " b.png\n"), library), MtlReadFailed);
    EXPECT_EQ(reader.errorMessage(), "Line has more than 256 tokens on line 2 in OxObjImporter");
    EXPECT_TRUE(library.materials.empty());
}

TEST(MtlReader, RefusesFilesItCannotRead)
{
    // An empty library holds no materials; lines of another format are skipped.
    expectReaderRefusesBadFiles(
        [](const QString& path) {
            OxMtlReader reader;
            OxMtlLibrary library;
            const unsigned result = reader.readMaterialLibrary(path, library);
            // An empty string stands for a file that was read, the result code in digits for a
            // refusal.
            return result == ObjReadOk ? QString() : QString::number(result);
        },
        QStringLiteral("mtl"), {OxBadFile::Missing, OxBadFile::Unreadable});
}

TEST(MtlReader, MapImageCandidates)
{
    // The name itself comes first, then the same name below the library's folder. Colons between
    // folders become slashes, as in "Disk:Textures:skin.jpg", but the one behind a drive letter
    // stays: "C:/maps/a.png". A name that starts with a slash is joined to the folder without
    // doubling it.
    const QString folder = "/lib/folder";
    EXPECT_EQ(OxMtlReader::mapImageCandidates("tex.png", folder), (QStringList{"tex.png", "/lib/folder/tex.png"}));
    EXPECT_EQ(OxMtlReader::mapImageCandidates("Disk:Textures:skin.jpg", folder),
              (QStringList{"Disk/Textures/skin.jpg", "/lib/folder/Disk/Textures/skin.jpg"}));
    EXPECT_EQ(OxMtlReader::mapImageCandidates("C:\\maps\\a.png", folder),
              (QStringList{"C:/maps/a.png", "/lib/folder/C:/maps/a.png"}));
    EXPECT_EQ(OxMtlReader::mapImageCandidates("/abs/a.png", folder), (QStringList{"/abs/a.png", "/lib/folder/abs/a.png"}));
}

} // namespace
