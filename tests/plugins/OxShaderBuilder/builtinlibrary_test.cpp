/*
 * Checks how embedded scripts and examples are looked up by name and how they are written into the
 * library folders, from one file up to the whole installation steered by a version stamp. The
 * tests work on real files below the paths the program reports and change them, so each first puts
 * the files it depends on into a known state. Expected script contents come from the source
 * folder, example contents from the embedded data itself.
 */
#include "builtinlibrary.h"
#include "embeddedresources.h"
#include "oxtestfiles.h"
#include "shaderbuilderpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray scriptSourceBytes(const QString& file)
{
    // The macro has to expand to a string literal, as it is joined with the slash at compile time.
    // Reading the source files means that an outdated embedded copy fails the comparison.
    return oxtest::fileBytes(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/") + file);
}

QString supportScript(const char* file)
{
    return QDir(getSupportScriptsPath()).filePath(QLatin1String(file));
}

QString libraryExample(const char* file)
{
    return QDir(getShaderSourcePath(1)).filePath(QLatin1String(file));
}

QString libraryStamp()
{
    return QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("version.ox"));
}

} // namespace

TEST(BuiltInLibrary, theResourceMapHoldsTheScriptsUnderTheirNamesAndMissingKeysGiveNothing)
{
    const QStringList& names = embeddedResourceNames();
    // 42 generated entries come first and 35 scripts follow; the loops below rely on this split.
    ASSERT_EQ(names.size(), 77);
    EXPECT_EQ(names.first(), QStringLiteral("OXCLAMP_FUNC"));
    EXPECT_EQ(names.at(42), QStringLiteral("OXDEFAULTATTRIBS"));
    EXPECT_EQ(names.last(), QStringLiteral("T_CAMERA_RESET"));
    // The blocks and example definitions the build generated.
    for (int i = 0; i < 42; ++i)
        EXPECT_GT(embeddedResourceBytes(names.at(i).toLatin1().constData()).size(), 100) << names.at(i).toStdString();
    for (int i = 42; i < names.size(); ++i) {
        const QString name = names.at(i);
        SCOPED_TRACE(name.toStdString());
        // Template names only gain the suffix. For the others, character 9 keeps its capital and
        // the rest is lowered: OXDEFAULTATTRIBS gives "A" and "ttribs", hence
        // oxdefaultAttribs.kya.
        const QString file = name.startsWith(QLatin1String("T_"))
                                 ? name + QStringLiteral(".kya")
                                 : QStringLiteral("oxdefault") + name.mid(9, 1) + name.mid(10).toLower() + QStringLiteral(".kya");
        EXPECT_EQ(embeddedResourceBytes(name.toLatin1().constData()), scriptSourceBytes(file));
    }
    // Asks twice so that a first failed lookup cannot change the answer of the next one.
    for (int asked = 0; asked < 2; ++asked) {
        // Both start with values other than the expected ones, which shows that a failed lookup
        // resets them.
        const char* data = "x";
        qint64 size = 5;
        EXPECT_FALSE(findEmbeddedTemplate("T_NOT_THERE", &data, &size));
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(size, 0);
    }
    QByteArray slot("kept");
    // A failed load leaves the caller's text alone, whereas findEmbeddedTemplate clears its
    // results.
    EXPECT_FALSE(loadTemplateText("T_NOT_THERE", &slot));
    EXPECT_EQ(slot, QByteArray("kept"));
    EXPECT_TRUE(loadTemplateText("T_LIGHT", &slot));
    EXPECT_EQ(slot, scriptSourceBytes(QStringLiteral("T_LIGHT.kya")));
}

TEST(BuiltInLibrary, aLibraryFileIsWrittenWholeKeptUnlessOverwrittenAndMissingOrUnwritableFails)
{
    // Holds a zero byte and a byte that is not valid UTF-8, so treating the data as text would
    // damage it. The size less the terminator is 12 bytes.
    static const char block[] = "block\0bytes\xe9";
    addEmbeddedResource("TEST_LIBRARY_BLOCK", block, sizeof block - 1);
    const QString path = QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("Blocks/Test/one.oxb"));
    // A file left by an earlier run would be kept, since the first installation does not
    // overwrite.
    QFile::remove(path);
    ASSERT_TRUE(installLibraryFile(QStringLiteral("Blocks/Test"), QStringLiteral("one.oxb"), "TEST_LIBRARY_BLOCK", false));
    EXPECT_EQ(oxtest::fileBytes(path), QByteArray(block, sizeof block - 1));
    oxtest::writeFileBytes(path, "mine");
    // True means that the file is in place, not that it was written: the user's content stays.
    EXPECT_TRUE(installLibraryFile(QStringLiteral("Blocks/Test"), QStringLiteral("one.oxb"), "TEST_LIBRARY_BLOCK", false));
    EXPECT_EQ(oxtest::fileBytes(path), QByteArray("mine"));
    EXPECT_TRUE(installLibraryFile(QStringLiteral("Blocks/Test"), QStringLiteral("one.oxb"), "TEST_LIBRARY_BLOCK", true));
    EXPECT_EQ(oxtest::fileBytes(path), QByteArray(block, sizeof block - 1));
    EXPECT_FALSE(installLibraryFile(QStringLiteral("Blocks/Test"), QStringLiteral("two.oxb"), "TEST_NOT_THERE", true));
    EXPECT_FALSE(QFile::exists(QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("Blocks/Test/two.oxb"))));
    // A folder below a plain file cannot be made by any user.
    oxtest::writeFileBytes(QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("Plain")), "file");
    EXPECT_FALSE(installLibraryFile(QStringLiteral("Plain/Below"), QStringLiteral("one.oxb"), "TEST_LIBRARY_BLOCK", true));
}

TEST(BuiltInLibrary, theStampDecidesWhetherTheStartOverwritesOrOnlyRestoresMissingFiles)
{
    installShaderBuilderLibrary();
    // The length is given because the second byte is zero; without it the array would end after
    // one byte.
    EXPECT_EQ(oxtest::fileBytes(libraryStamp()), QByteArray("\x08\x00\x09\x01", 4));
    for (const char* file : {"oxdefaultAttribs.kya", "oxdefaultDef.kya", "oxdefaultSurf.kya"})
        EXPECT_EQ(oxtest::fileBytes(supportScript(file)), scriptSourceBytes(QLatin1String(file))) << file;
    EXPECT_EQ(scriptTemplate("T_SURFACE"), scriptSourceBytes(QStringLiteral("T_SURFACE.kya")));

    const struct {
        const char* what;
        // Null leaves the stamp file out altogether, which differs from writing one of the wrong
        // length.
        QByteArray stamp; // null: no stamp file
        bool overwrites;
    } rows[] = {{"missing", QByteArray(), true},
                {"two bytes long", QByteArray("\x08\x00", 2), true},
                {"another value", QByteArray("\x07\x00\x09\x01", 4), true},
                {"current", QByteArray("\x08\x00\x09\x01", 4), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(libraryStamp());
        if (!row.stamp.isNull())
            oxtest::writeFileBytes(libraryStamp(), row.stamp);
        // In each folder one file is edited and one removed: the edited one shows whether the
        // installation overwrites, the removed one whether it restores.
        oxtest::writeFileBytes(supportScript("oxdefaultDef.kya"), "// edited\n");
        // The file must exist here, put there by the call above the table or by the previous
        // round.
        ASSERT_TRUE(QFile::remove(supportScript("oxdefaultSurf.kya")));
        oxtest::writeFileBytes(libraryExample("RiSpec/RI_Plastic.oxs"), "edited");
        ASSERT_TRUE(QFile::remove(libraryExample("RiSpec/RI_Matte.oxs")));
        installShaderBuilderLibrary();
        EXPECT_EQ(oxtest::fileBytes(libraryStamp()), QByteArray("\x08\x00\x09\x01", 4));
        EXPECT_EQ(oxtest::fileBytes(supportScript("oxdefaultSurf.kya")), scriptSourceBytes(QStringLiteral("oxdefaultSurf.kya")));
        // Only the row with the current stamp keeps the edit, while the removed files come back in
        // all four rows.
        EXPECT_EQ(oxtest::fileBytes(supportScript("oxdefaultDef.kya")),
                  row.overwrites ? scriptSourceBytes(QStringLiteral("oxdefaultDef.kya")) : QByteArray("// edited\n"));
        EXPECT_EQ(oxtest::fileBytes(libraryExample("RiSpec/RI_Matte.oxs")), embeddedResourceBytes("RI_MATTE"));
        EXPECT_EQ(oxtest::fileBytes(libraryExample("RiSpec/RI_Plastic.oxs")),
                  row.overwrites ? embeddedResourceBytes("RI_PLASTIC") : QByteArray("edited"));
    }
}
