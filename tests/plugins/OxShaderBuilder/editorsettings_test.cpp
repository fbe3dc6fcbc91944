/*
 * Checks how the editor colour table moves between memory, its binary settings file and the
 * colours dialog, and how nested folders are made. The fixture copies the table through
 * editorColor and puts it back after each test, but not the file, so each fixture test writes or
 * removes that file before relying on it. Dialog and button tests queue their answers in
 * OxQuestions before the call that asks for them.
 */
#include "editorcolortable.h"
#include "oxapp.h"
#include "oxcolorwgt.h"
#include "oxeditorcolorsdlg.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Keeps the process-wide colour table as the test found it.
class EditorSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int entry = 0; entry < EditorColor::Count; ++entry)
            saved.push_back(editorColor(entry));
    }
    void TearDown() override
    {
        for (int entry = 0; entry < EditorColor::Count; ++entry)
            editorColor(entry) = saved[entry];
    }
    static void writeSettingsFile(const QByteArray& bytes)
    {
        // QFile::open creates a file but no missing folder, so the data folder has to be there
        // first.
        forceDirectories(getShaderBuilderDataPath());
        QFile file(editorSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A record as the file stores it: colour model, alpha and four components.
    static QByteArray settingsRecord(qint32 colorModel, quint16 alpha, quint16 first, quint16 second, quint16 third,
                                     quint16 fourth = 0)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // QDataStream writes big-endian unless told otherwise. The fields add up to 4 + 6 * 2 = 16
        // bytes, the record size behind the offsets and file sizes in these tests.
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << colorModel << alpha << first << second << third << fourth << quint16(0xABCD);
        return bytes;
    }
    std::vector<QColor> saved;
};

TEST_F(EditorSettings, theFirstColourLookupWritesTheDefaults)
{
    // SetUp has already read the table, so a file found after this removal must come from the
    // portColor call below.
    QFile::remove(editorSettingsPath());
    EXPECT_EQ(portColor(RslType::Float), QColor(255, 128, 128));
    ASSERT_TRUE(QFile::exists(editorSettingsPath()));
    const oxtest::ProcessResult result = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxsettings_check.py"), editorSettingsPath()});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    const QStringList lines = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("4"));
    // Raw bytes, then their decoded form: model 1, alpha FF FF as 255, red FF FF as 255, green and
    // blue 80 80 as 128.
    EXPECT_EQ(lines[1], QStringLiteral("01 00 00 00 FF FF FF FF 80 80 80 80 00 00 00 00 1 255 255 128 128"));
    const char* defaults[] = {"1 255 255 128 128", "1 255 255 128 0",  "1 255 128 255 128", "1 255 128 255 0",
                              "1 255 0 128 0",     "1 255 0 128 255",  "1 255 0 128 192",   "1 255 0 64 128",
                              "1 255 255 255 255", "1 255 128 128 128"};
    for (int entry = 0; entry < EditorColor::Count; ++entry)
        EXPECT_TRUE(lines[entry + 1].endsWith(QLatin1String(defaults[entry]))) << lines[entry + 1].toStdString();
}

TEST_F(EditorSettings, aShortFileChangesOnlyTheRecordsItHoldsWhole)
{
    const QByteArray red = settingsRecord(1, 0xFFFF, 0xFFFF, 0, 0);
    const QByteArray green = settingsRecord(1, 0x8080, 0, 0xFFFF, 0);
    const QByteArray blue = settingsRecord(1, 0xFFFF, 0, 0, 0xFFFF);
    // The explicit length is needed because the constructor would otherwise stop at the first zero
    // byte and keep one byte.
    const QByteArray tag("\x07\x00\x00\x00", 4); // read all the same
    // Two whole records and 15 of the third one's 16 bytes, so Point, the third entry, must keep
    // its colour.
    writeSettingsFile(tag + red + green + blue.left(15));
    readEditorSettings();
    EXPECT_EQ(editorColor(EditorColor::Float), QColor(255, 0, 0));
    EXPECT_EQ(editorColor(EditorColor::Color), QColor(0, 255, 0, 128));
    for (int entry = EditorColor::Point; entry < EditorColor::Count; ++entry)
        EXPECT_EQ(editorColor(entry), saved[entry]) << entry;
    EXPECT_EQ(QFile(editorSettingsPath()).size(), 36 + 15);
}

TEST_F(EditorSettings, readsHsvAndCmykRecordsAndKeepsEntriesOfUnknownRecords)
{
    // Hue is stored in hundredths of a degree, so 12000 is 120 degrees, pure green. Full magenta
    // and yellow in the CMYK record give red. Models 0 and -5 leave their entries alone but must
    // still use up 16 bytes each, or the fifth record would be misread. Its hue 0xFFFF means no
    // hue, and value 0x8080 without saturation is grey 128.
    writeSettingsFile(QByteArray(4, '\0') + settingsRecord(2, 0xFFFF, 12000, 0xFFFF, 0xFFFF) +
                      settingsRecord(3, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0) + settingsRecord(0, 0xFFFF, 1, 2, 3) +
                      settingsRecord(-5, 0xFFFF, 1, 2, 3) + settingsRecord(2, 0xFFFF, 0xFFFF, 0, 0x8080));
    readEditorSettings();
    EXPECT_EQ(editorColor(EditorColor::Float).toRgb(), QColor(0, 255, 0));
    EXPECT_EQ(editorColor(EditorColor::Color).toRgb(), QColor(255, 0, 0));
    EXPECT_EQ(editorColor(EditorColor::Point), saved[EditorColor::Point]);
    EXPECT_EQ(editorColor(EditorColor::Vector), saved[EditorColor::Vector]);
    EXPECT_EQ(editorColor(EditorColor::Normal).toRgb(), QColor(128, 128, 128));
}

TEST_F(EditorSettings, writesTheTableAndReadsItBack)
{
    editorColor(EditorColor::Environment) = QColor(1, 2, 3, 4);
    writeEditorSettings();
    editorColor(EditorColor::Environment) = Qt::black;
    readEditorSettings();
    EXPECT_EQ(editorColor(EditorColor::Environment), QColor(1, 2, 3, 4));
    EXPECT_EQ(QFile(editorSettingsPath()).size(), 164);
}

TEST_F(EditorSettings, anUnreadableFileLeavesTheTableAsItIs)
{
    QFile::remove(editorSettingsPath());
    QDir().mkpath(editorSettingsPath()); // a folder in the file's place
    editorColor(EditorColor::Float) = QColor(9, 9, 9);
    readEditorSettings();
    EXPECT_EQ(editorColor(EditorColor::Float), QColor(9, 9, 9));
    // The folder has to go, or later tests could not open a file under this name.
    QDir(editorSettingsPath()).removeRecursively();
}

TEST_F(EditorSettings, theColoursDialogStoresItsColoursOnlyWhenAccepted)
{
    writeEditorSettings();
    const auto fileBytes = [] {
        QFile file(editorSettingsPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray before = fileBytes();
    {
        OxEditorColorsDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Designer : colors"));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QStringList texts;
        for (const QLabel* label : labels)
            texts << label->text();
        EXPECT_EQ(texts, (QStringList{"Input/Output Type:", "float", "color", "point", "vector", "normal", "string", "texture",
                                      "environment", "variant", "variable"}));
        EXPECT_EQ(dialog.getColorWgt(EditorColor::Variable)->getValue(), editorColor(EditorColor::Variable));
        dialog.getColorWgt(EditorColor::Float)->setValue(QColor(1, 2, 3));
        // The answer must be queued before exec takes it. After a cancel, the edited Float colour
        // may reach neither the table nor the file.
        OxQuestions::queueCancel();
        EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    }
    EXPECT_EQ(editorColor(EditorColor::Float), saved[EditorColor::Float]);
    EXPECT_EQ(fileBytes(), before);

    OxEditorColorsDlg dialog;
    dialog.getColorWgt(EditorColor::Variant)->setValue(QColor(1, 2, 3));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(editorColor(EditorColor::Variant), QColor(1, 2, 3));
    const QByteArray after = fileBytes();
    ASSERT_EQ(after.size(), 164);
    // Records start at 4 + 16 * entry, so Float is at 4 and Color at 20. An 8-bit value is stored
    // times 257: 1, 2, 3 become 257, 514, 771. Twelve bytes cover model, alpha and three
    // components, leaving out the fourth component and the closing word.
    EXPECT_EQ(after.mid(4 + 16 * EditorColor::Variant, 12), settingsRecord(1, 0xFFFF, 257, 514, 771).left(12));
    EXPECT_EQ(after.left(4 + 16 * EditorColor::Variant), before.left(4 + 16 * EditorColor::Variant));
}

TEST(EditorColorButton, asksForAColourThroughTheQuestionSeam)
{
    OxColorWgt button(QColor(10, 20, 30));
    OxQuestions::queueCancel();
    EXPECT_FALSE(button.chooseColor());
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_TRUE(button.chooseColor());
    EXPECT_EQ(button.getValue(), QColor(10, 20, 30));
    EXPECT_EQ(button.palette().color(QPalette::Button), QColor(10, 20, 30));
    // Both answers are used up; one left over could be taken by a later test in the same process.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST(ShaderBuilderFolders, areMadeLevelByLevelWithEitherSeparator)
{
    QTemporaryDir root;
    const QString base = root.path();
    // Folders are looked up with forward slashes, so a single folder with a backslash in its name,
    // which is legal outside Windows, would not pass. The empty path expects no folder and only
    // has to return.
    const struct {
        QString path;
        QStringList made;
    } cases[] = {{base + QStringLiteral("/a/b/c/"), {"a", "a/b", "a/b/c"}},
                 {base + QStringLiteral("\\d\\e"), {"d", "d/e"}},
                 {base + QStringLiteral("/f\\g/h"), {"f", "f/g", "f/g/h"}},
                 {QString(), {}}};
    for (const auto& c : cases) {
        forceDirectories(c.path);
        for (const QString& folder : c.made)
            EXPECT_TRUE(QDir(base + QLatin1Char('/') + folder).exists()) << folder.toStdString();
    }
    EXPECT_EQ(getShaderBuilderDataPath(), oxApp->getAppDataPath() + QStringLiteral("/ShaderBuilder"));
}

} // namespace
