// The Quillen configuration files (".kyx") written and read by the dialog:
// round trips of every option, names, paths, the checks of outside tools,
// the "Load Error" table and the commands' choosers and settings.
#include "answeredtest.h"
#include "bridgetestsupport.h"
#include "oxmorphfileitem.h"
#include "oxmorphsourceitem.h"
#include "oxmorphsourcelist.h"
#include "oxquillenconfigreader.h"
#include "oxquillendlg.h"
#include "oxtestfiles.h"
#include "quillentestrows.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfloatproperty.h"
#include "oxpropertysettings.h"
#include "oxquestions.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings group and key under which the dialog keeps its last folder. The same key also exists
// without a group: loading stores it in this group, saving in the group-less settings.
const QString group = QStringLiteral("QuillenPro");
const QString lastDirectory = QStringLiteral("LastDirectory");

// Every option row under `row` as "element=value", depth first.
QStringList valueTexts(QTreeWidgetItem* row)
{
    // Each row's children go inside its braces, so nesting counts in a comparison as well as
    // values: a row a=1 with a child b=2 gives "a=1{b=2{}}". Children that are not
    // OxMorphSourceItem are left out together with whatever is below them.
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* option = dynamic_cast<OxMorphSourceItem*>(row->child(i)))
            texts << option->elementName() + QLatin1Char('=') + option->valueText() + QLatin1Char('{') +
                         valueTexts(option).join(QLatin1Char(',')) + QLatin1Char('}');
    return texts;
}

OxMorphSourceItem* optionRow(QTreeWidgetItem* row, const QString& element)
{
    return quillentest::findOptionRow(row,
                                      [&element](const OxMorphSourceItem* option) { return option->elementName() == element; });
}

// Reads column 1, the path, from the top row down, so comparing two results also compares the row
// order.
QStringList rowPaths(const OxMorphSourceList* list)
{
    QStringList paths;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        paths << list->topLevelItem(i)->text(1);
    return paths;
}

// Gives each test a fresh folder, an imported figure selected in the scene and no remembered
// directories. The protected helpers write tiny geometry files and fill in rows.
class QuillenConfigTest : public AnsweredTest {
protected:
    void SetUp() override
    {
        AnsweredTest::SetUp();
        m_figure = bridgetest::importTestFigure(m_folder);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use m_figure without checking it.
        ASSERT_TRUE(m_figure);
        oxScene->selectOnly(m_figure);
        // Both copies of the key are cleared, so that a folder remembered from an earlier run
        // cannot satisfy or disturb the checks on remembered folders.
        OxAppSettings(group).removeValue(lastDirectory);
        OxAppSettings(QString()).removeValue(lastDirectory);
    }
    // A single vertex is enough here, because the tests need the file to exist and be listed, not
    // its shape. Returns the path that was written.
    QString geometry(const QString& relative) { return m_folder.write(relative, "v 0 0 0\n"); }
    OxMorphFileItem* fileRow(OxQuillenDlg& dialog, int index) const
    {
        // The cast is unchecked, so the index must name an existing top-level row that is a file
        // row. Callers add a file or assert the row count first.
        return static_cast<OxMorphFileItem*>(dialog.sourceList()->topLevelItem(index));
    }
    // Changes every option of `row` away from what a new row has.
    void changeEveryOption(OxMorphFileItem* row, const QString& pose)
    {
        // Pairs of element name and new value text. An option added to the rows needs an entry
        // here too, or the round trip would only ever see its default value.
        const QList<QPair<const char*, QString>> values = {{"NuvoraExported", "True"},
                                                           {"KYExportIgnoredInvisibleNodes", "True"},
                                                           {"KYExportWeldedGeom", "True"},
                                                           {"KYExportRemovedUnusedVerts", "True"},
                                                           {"Name", "Grin"},
                                                           {"PropertyGroup", "Morphs/Faces"},
                                                           {"CreateControlProperty", "True"},
                                                           {"ERCType", "3"},
                                                           {"UseCustom", "True"},
                                                           {"CustomValue", "2.5"},
                                                           {"Node", "chest"},
                                                           {"UseSecondaryLabel", "True"},
                                                           {"Label", "Grin L"},
                                                           {"HideSecondaryProperties", "True"},
                                                           {"ReverseDeformations", "True"},
                                                           {"Pose", pose},
                                                           {"ApplyAfterJointBinding", "True"},
                                                           {"UpdateOverrideExisting", "Deltas Only"},
                                                           {"CleanUp", "True"}};
        for (const auto& value : values) {
            OxMorphSourceItem* option = optionRow(row, QLatin1String(value.first));
            // ASSERT_TRUE returns from this helper, which therefore has to be void; the streamed
            // name tells which option row was not found.
            ASSERT_TRUE(option) << value.first;
            option->setValueText(value.second);
        }
        // The control property is not an option row, so it is built by hand with a range, hidden
        // flag and value of its own. The angle brackets in its label are there because XML has to
        // escape them.
        auto* control = new OxFloatProperty(QStringLiteral("GrinControl"), true, true);
        control->setMinMaxDouble(-1.0, 2.0);
        control->setHidden(true);
        control->setLabel(QStringLiteral("Grin <control>"));
        control->setValue(0.25f);
        row->options()->setControlProperty(control);
    }

    OxTestFolder m_folder;
    OxSkeleton* m_figure = nullptr;
};

// Collects the control property's attributes into a value that can be compared. Without a control
// property the result stays empty, so two options that both lack one compare equal; a caller must
// check separately that one exists.
OxPropertySettings attributesOf(const OxQuillen* options)
{
    OxPropertySettings settings;
    if (options->getControlProperty())
        options->getControlProperty()->getAttributes(&settings);
    return settings;
}

} // namespace

TEST_F(QuillenConfigTest, everyChangedOptionComesBackWithRelativeAndAbsolutePaths)
{
    const QString head = geometry(QStringLiteral("Morphs/head.obj"));
    const QString pose = m_folder.write(QStringLiteral("Morphs/poses/smile.oxs"), "// pose\n");
    // Each pass uses its own project name, rel or abs, but both share the geometry file and so
    // also the object configuration beside it.
    for (bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        const QString project = m_folder.filePath(relative ? QStringLiteral("Morphs/rel") : QStringLiteral("Morphs/abs"));
        QStringList written;
        OxPropertySettings control;
        {
            // The writing dialog lives in its own block and is gone before the reading one is
            // built, so the values can only come back through the files.
            OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
            dialog.sourceList()->addFile(head);
            changeEveryOption(fileRow(dialog, 0), pose);
            // The expected texts are taken before writing and outlive the dialog, as plain strings
            // rather than pointers to its rows.
            written = valueTexts(fileRow(dialog, 0));
            control = attributesOf(fileRow(dialog, 0)->options());
            dialog.setRelativePaths(relative);
            ASSERT_TRUE(dialog.writeProjectConfiguration(project));
        }
        // Writing the project also wrote the object's own configuration, named after the whole
        // geometry file name: head.obj gives head.obj.kyx in the same folder.
        const QByteArray object = oxtest::fileBytes(head + QStringLiteral(".kyx"));
        // A relative path is stored with the folder cut off and its slash kept:
        // Morphs/poses/smile.oxs seen from Morphs becomes "/poses/smile.oxs". Comparing with the
        // flag also checks that the absolute pass does not store this short form.
        EXPECT_EQ(object.contains("Value=\"/poses/smile.oxs\""), relative) << object.toStdString();
        EXPECT_EQ(oxtest::fileBytes(project + QStringLiteral(".kyx")).contains("Path=\"/head.obj\""), relative);

        OxQuillenDlg fresh(nullptr, true, nullptr, nullptr);
        // The second argument is the folder that relative paths are resolved against, here the one
        // holding the project.
        fresh.readConfigurationFile(project + QStringLiteral(".kyx"), QFileInfo(project).path());
        ASSERT_EQ(fresh.sourceList()->topLevelItemCount(), 1);
        EXPECT_EQ(valueTexts(fileRow(fresh, 0)), written);
        EXPECT_EQ(fileRow(fresh, 0)->options()->getPoseFile(), pose);
        EXPECT_EQ(attributesOf(fileRow(fresh, 0)->options()), control) << "an equal control property";
        // Needed beside the comparison above, which would also hold if both control properties
        // were missing, and it guards the dereference that follows.
        ASSERT_TRUE(fileRow(fresh, 0)->options()->getControlProperty());
        EXPECT_TRUE(fileRow(fresh, 0)->options()->getControlProperty()->isHidden());
        // Without this, the absolute pass could find the object configuration left by the relative
        // one and succeed on stale content.
        QFile::remove(head + QStringLiteral(".kyx"));
    }
}

TEST_F(QuillenConfigTest, anObjectConfigurationReadsItsPoseAgainstItsOwnFolderAndReachesItsFilesRow)
{
    const QString head = geometry(QStringLiteral("Morphs/head.obj"));
    const QString arm = geometry(QStringLiteral("Morphs/arm.obj"));
    const QString pose = m_folder.write(QStringLiteral("Morphs/poses/smile.oxs"), "// pose\n");
    {
        OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
        dialog.sourceList()->addFile(head);
        changeEveryOption(fileRow(dialog, 0), pose);
        dialog.saveObjectsOnly();
        // saveObjectsOnly writes configurations for selected rows only; with nothing selected it
        // leaves the disk alone.
        EXPECT_FALSE(QFile::exists(head + QStringLiteral(".kyx"))) << "no row selected";
        fileRow(dialog, 0)->setSelected(true);
        // Turned off on purpose: saveObjectsOnly switches relative paths back on, and the setting
        // stays on afterwards, as the next checks show.
        dialog.setRelativePaths(false);
        dialog.saveObjectsOnly();
        EXPECT_TRUE(dialog.relativePaths());
        EXPECT_TRUE(oxtest::fileBytes(head + QStringLiteral(".kyx")).contains("Value=\"/poses/smile.oxs\""));
    }
    // The file is listed already, below another: its own row gets the options.
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    // Each added file goes to the top of the list, so adding head and then arm leaves arm at row 0
    // and head at row 1.
    dialog.sourceList()->addFiles({head, arm});
    OxQuestions::queueButton(QMessageBox::Ok); // "File already selected"
    dialog.readConfigurationFile(head + QStringLiteral(".kyx"), QFileInfo(head).path());
    // Reading the configuration of a listed file neither adds a second row nor moves the existing
    // one.
    ASSERT_EQ(rowPaths(dialog.sourceList()), (QStringList{arm, head}));
    EXPECT_EQ(optionRow(fileRow(dialog, 1), QStringLiteral("Name"))->valueText(), QStringLiteral("Grin"));
    EXPECT_EQ(fileRow(dialog, 1)->options()->getPoseFile(), pose);
    // An untouched row is named after its file without the extension, so "arm" shows that the
    // options did not land on the top row.
    EXPECT_EQ(optionRow(fileRow(dialog, 0), QStringLiteral("Name"))->valueText(), QStringLiteral("arm"))
        << "the top row unchanged";
}

TEST_F(QuillenConfigTest, namesGetTheExtensionUnlessTheyEndWithItExactly)
{
    const QString head = geometry(QStringLiteral("head.obj"));
    const struct {
        const char* given;
        const char* written;
    } cases[] = {{"set", "set.kyx"}, {"set.kyx", "set.kyx"}, {"set.KYX", "set.KYX.kyx"}};
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    dialog.sourceList()->addFile(head);
    // With object configurations off, the project is the one file written. Relative paths are off
    // because the project goes to a folder that does not contain head.obj, which would otherwise
    // raise the "Relative Path Warning".
    dialog.setSaveObjectConfigurations(false);
    dialog.setRelativePaths(false);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.given);
        // A new folder for each case, since the check compares the whole file listing and an
        // earlier case's file would break it.
        QTemporaryDir folder;
        ASSERT_TRUE(dialog.writeProjectConfiguration(folder.filePath(QLatin1String(entry.given))));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList(QLatin1String(entry.written)));
    }
}

TEST_F(QuillenConfigTest, outsideToolsAcceptEveryFileWritten)
{
    const QString head = geometry(QStringLiteral("Morphs/head.obj"));
    const QString arm = geometry(QStringLiteral("Morphs/sub/arm.obj"));
    const QString pose = m_folder.write(QStringLiteral("Morphs/poses/smile.oxs"), "// pose\n");
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    // Files are added in reverse, so head ends up at row 0 and has its options changed while arm
    // keeps its defaults. The tools thus see both a fully changed and an untouched configuration.
    dialog.sourceList()->addFiles({arm, head});
    changeEveryOption(fileRow(dialog, 0), pose);
    const QString project = m_folder.filePath(QStringLiteral("Morphs/set.kyx"));
    ASSERT_TRUE(dialog.writeProjectConfiguration(project));
    const QString schema = QStringLiteral(BRIDGE_DATA_DIR "/kyx.xsd");
    const QString check = QStringLiteral(BRIDGE_DATA_DIR "/../kyxcheck.py");
    // The names are extra arguments for the check script, in row order from the top; object
    // configurations pass none.
    const struct {
        QString file;
        QStringList names;
    } files[] = {{project, {"head.obj", "arm.obj"}}, {head + ".kyx", {}}, {arm + ".kyx", {}}};
    for (const auto& entry : files) {
        SCOPED_TRACE(entry.file.toStdString());
        // The first run tests only that the XML is well formed, the second tests it against the
        // schema. Both need xmllint to be found by name.
        const oxtest::ProcessResult lint = oxtest::runProgram(QStringLiteral("xmllint"), {"--noout", entry.file});
        EXPECT_EQ(lint.exitCode, 0) << lint.error.toStdString();
        const oxtest::ProcessResult valid =
            oxtest::runProgram(QStringLiteral("xmllint"), {"--noout", "--schema", schema, entry.file});
        EXPECT_EQ(valid.exitCode, 0) << valid.error.toStdString();
        const oxtest::ProcessResult checked =
            oxtest::runProgram(QStringLiteral("/usr/bin/python3"), QStringList{check, entry.file} + entry.names);
        EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString() << checked.error.toStdString();
    }
}

TEST_F(QuillenConfigTest, pathsAgainstTheProjectFolder)
{
    const QString head = geometry(QStringLiteral("Morphs/head.obj"));
    const QString arm = geometry(QStringLiteral("Morphs/sub/arm.obj"));
    // MorphsOld begins with the same letters as the project folder Morphs. A plain text prefix
    // test would take leg.obj for a file inside the project and cut its path wrongly.
    const QString leg = geometry(QStringLiteral("MorphsOld/leg.obj"));
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    // Listed bottom first, which gives the rows head, arm, leg.
    dialog.sourceList()->addFiles({leg, arm, head});
    dialog.setSaveObjectConfigurations(false);
    OxQuestions::queueChoice(0); // "Relative Path Warning" for the sibling folder
    ASSERT_TRUE(dialog.writeProjectConfiguration(m_folder.filePath(QStringLiteral("Morphs/set"))));
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(
        QStringLiteral("The file, %1,is not in the relative path and will be saved as absolute.").arg(leg)));
    const QByteArray project = oxtest::fileBytes(m_folder.filePath(QStringLiteral("Morphs/set.kyx")));
    // Name holds the bare file name, while Path keeps the subfolder: Morphs/sub/arm.obj seen from
    // Morphs is stored as "/sub/arm.obj".
    const struct {
        const char* path;
        const char* stored;
    } cases[] = {{"head.obj", "/head.obj"}, {"arm.obj", "/sub/arm.obj"}};
    // Attribute order has no meaning in XML, so either order of Name and Path is accepted.
    for (const auto& entry : cases)
        EXPECT_TRUE(project.contains(QByteArray("Name=\"") + entry.path + "\" Path=\"" + entry.stored + '"') ||
                    project.contains(QByteArray("Path=\"") + entry.stored + "\" Name=\"" + entry.path + '"'))
            << project.toStdString();
    EXPECT_TRUE(project.contains("Path=\"" + leg.toUtf8() + '"')) << "stored absolute";

    // A copied project folder finds its own files; a missing file and a share path are skipped silently.
    QTemporaryDir copy;
    for (const char* relative : {"set.kyx", "head.obj", "sub/arm.obj"}) {
        QDir(copy.path()).mkpath(QStringLiteral("sub"));
        ASSERT_TRUE(QFile::copy(m_folder.filePath(QStringLiteral("Morphs/") + relative), copy.filePath(relative)));
    }
    // Makes arm.obj the missing file. The project copy still names it, and reading has to go on to
    // leg.obj behind it.
    QFile::remove(copy.filePath(QStringLiteral("sub/arm.obj")));
    OxQuillenDlg reader(nullptr, true, nullptr, nullptr);
    const QString existing = geometry(QStringLiteral("existing.obj"));
    reader.sourceList()->addFile(existing);
    reader.readConfigurationFile(copy.filePath(QStringLiteral("set.kyx")), copy.path());
    // head.obj resolves inside the copy, not in the original Morphs folder, while leg.obj is found
    // where it was because its path was stored absolute. arm.obj is gone without leaving a row.
    EXPECT_EQ(rowPaths(reader.sourceList()), (QStringList{copy.filePath("head.obj"), leg, existing}))
        << "the saved order above the rows there were";

    QTemporaryDir shares;
    const QString share = shares.filePath(QStringLiteral("share.kyx"));
    QFile file(share);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand to get a share path, which starts with two slashes where a relative one has
    // a single slash. The second entry is a full path to an existing file, so one listed row shows
    // that reading continued past the share.
    file.write("<OxaQuillenPro Version=\"1\"><FileType Type=\"Project\"><Object Name=\"a\" Path=\"//server/share/a.obj\"/>"
               "<Object Name=\"b\" Path=\"" +
               head.toUtf8() + "\"/></FileType></OxaQuillenPro>");
    // Closing flushes the buffered text; the dialog opens the file by name and might otherwise
    // find it incomplete.
    file.close();
    OxQuillenDlg third(nullptr, true, nullptr, nullptr);
    third.readConfigurationFile(share, shares.path());
    EXPECT_EQ(rowPaths(third.sourceList()), QStringList{head});
}

TEST_F(QuillenConfigTest, everyLoadErrorHasItsMessageAndAddsNothing)
{
    const struct {
        const char* what;
        const char* file;
        // A null array means the file is not created at all, while "" is empty but not null and
        // creates an empty file. This separates the "unopenable" case from the "no root" case.
        QByteArray content;
        const char* message;
    } cases[] = {
        {"unopenable", "missing.kyx", QByteArray(), "Error: Could not open file"},
        // Qt's DOM overflowed the stack on this one.
        {"options nested a hundred thousand deep", "deep.kyx",
         "<OxaQuillenPro><FileType Type='Object'>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
             "</FileType></OxaQuillenPro>",
         "Error: Document could not set as xml."},
        {"larger than any configuration", "huge.kyx",
         "<OxaQuillenPro><FileType Type='Object'><Pose Value='/a.oxs'/></FileType><!--" + QByteArray(5 << 20, 'x') +
             "--></OxaQuillenPro>",
         "Error: Document could not set as xml."},
        {"not XML", "broken.kyx", "<OxaQuillenPro>", "Error: Document could not set as xml."},
        {"no root", "empty.kyx", "", "Error: Document could not set as xml."},
        {"wrong root", "wrong.kyx", "<Other/>", "Unexpected Root tag name 'Other'...Expected 'OxaQuillenPro'"},
        {"no children", "bare.kyx", "<OxaQuillenPro Version='1'/>", "Root Element Has No Children"},
        {"a comment first", "comment.kyx", "<OxaQuillenPro><!-- x --><FileType Type='Object'/></OxaQuillenPro>",
         "XML Parse error, Improper Configuration type."},
        {"no Type", "untyped.kyx", "<OxaQuillenPro><FileType/></OxaQuillenPro>", "XML Parse error, Improper Configuration type."},
        {"a missing geometry file", "gone.obj.kyx", "<OxaQuillenPro><FileType Type='Object'/></OxaQuillenPro>",
         "Could not locate Object file, make sure the file is located in the same directory as the Configuration."},
        {"bad control settings", "head.obj.kyx",
         "<OxaQuillenPro><FileType Type='Object'><Property Value=''><Setting Key='Hidden' Type='Bool' Value='maybe'/>"
         "</Property></FileType></OxaQuillenPro>",
         "Error: The control property settings could not be read."},
    };
    // The "bad control settings" case needs this geometry file: head.obj.kyx belongs to head.obj,
    // and without it the case would end at the missing geometry message. gone.obj is deliberately
    // not created.
    geometry(QStringLiteral("head.obj"));
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const QString path = entry.content.isNull() ? m_folder.filePath(QLatin1String(entry.file))
                                                    : m_folder.write(QLatin1String(entry.file), entry.content);
        // Clears the questions recorded by the previous case. It has to come before the answer is
        // queued, and it lets the check below compare the complete list.
        OxQuestions::reset();
        OxQuestions::queueButton(QMessageBox::Ok);
        OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
        dialog.readConfigurationFile(path, m_folder.path());
        // Comparing the whole list proves that exactly one message appeared, with exactly this
        // text.
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Load Error: ") + QLatin1String(entry.message)));
        EXPECT_EQ(dialog.sourceList()->topLevelItemCount(), 0);
    }
}

TEST_F(QuillenConfigTest, theChoosersRememberTheirFoldersApart)
{
    const QString head = geometry(QStringLiteral("one/head.obj"));
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    QStringList configurations;
    // Three projects in three folders name the same geometry file by absolute path, so the folder
    // remembered after loading can be told apart for each of them.
    for (const char* folder : {"one", "two", "three"}) {
        OxQuillenDlg writer(nullptr, true, nullptr, nullptr);
        writer.sourceList()->addFile(head);
        writer.setSaveObjectConfigurations(false);
        writer.setRelativePaths(false);
        configurations << m_folder.filePath(QLatin1String(folder) + QStringLiteral("/set.kyx"));
        QDir().mkpath(QFileInfo(configurations.last()).path());
        ASSERT_TRUE(writer.writeProjectConfiguration(configurations.last()));
    }
    // The chooser returns all three projects at once. The first adds head.obj; the second and
    // third each find it already listed, which takes the two button answers.
    OxQuestions::queueFiles(configurations);
    OxQuestions::queueButton(QMessageBox::Ok); // the second project names the listed file again
    OxQuestions::queueButton(QMessageBox::Ok);
    dialog.loadConfiguration();
    EXPECT_EQ(rowPaths(dialog.sourceList()), QStringList{head});
    // After loading several files, the folder of the last one is remembered.
    EXPECT_EQ(OxAppSettings(group).getStringValue(lastDirectory), m_folder.filePath(QStringLiteral("three")));

    // "Save Configuration...": the options first, then the group-less chooser.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    const QString saved = m_folder.filePath(QStringLiteral("saved/set"));
    // Nothing has been written into this folder yet, so it must be created before a configuration
    // can be saved there.
    QDir().mkpath(QFileInfo(saved).path());
    OxQuestions::queueFile(saved);
    OxQuestions::queueChoice(0); // "Relative Path Warning": the file lies outside the project's folder
    dialog.saveConfiguration();
    EXPECT_TRUE(QFile::exists(saved + QStringLiteral(".kyx")));
    EXPECT_EQ(OxAppSettings(QString()).getStringValue(lastDirectory), m_folder.filePath(QStringLiteral("saved")));
    // Saving left the loading folder untouched, so the two choosers do not overwrite each other's
    // memory.
    EXPECT_EQ(OxAppSettings(group).getStringValue(lastDirectory), m_folder.filePath(QStringLiteral("three")));
}

TEST_F(QuillenConfigTest, nothingIsWrittenWithoutSourcesOrOptionsAndAFailedWriteKeepsTheOldFile)
{
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    dialog.saveConfiguration();
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << "an empty list asks nothing";

    const QString head = geometry(QStringLiteral("head.obj"));
    dialog.sourceList()->addFile(head);
    OxQuestions::queueDialogResult(QDialog::Rejected);
    dialog.saveConfiguration();
    // The options dialog itself counts as the one question. Cancelling it also leaves both
    // settings at their initial true and writes no files.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << "no chooser after a cancelled options dialog";
    EXPECT_TRUE(dialog.relativePaths() && dialog.saveObjectConfigurations());
    EXPECT_FALSE(QFile::exists(head + QStringLiteral(".kyx")));

    // A target that cannot be replaced (here a folder of that name) stays as it was.
    const QString old = m_folder.write(QStringLiteral("set.kyx/old"), "old");
    OxQuestions::queueButton(QMessageBox::Ok);
    dialog.setSaveObjectConfigurations(true);
    // The path already ends in the extension, so nothing is appended and the write really hits the
    // folder.
    const QString project = QFileInfo(old).path();
    EXPECT_FALSE(dialog.writeProjectConfiguration(project));
    EXPECT_TRUE(
        OxQuestions::askedQuestions().last().contains(QStringLiteral("Could not write the configuration file %1.").arg(project)));
    EXPECT_EQ(oxtest::fileBytes(old), QByteArray("old"));
    EXPECT_TRUE(QFile::exists(head + QStringLiteral(".kyx"))) << "the project's other files are still written";

    // An object configuration that cannot be written does not stop the project.
    QFile::remove(head + QStringLiteral(".kyx"));
    ASSERT_TRUE(QDir().mkpath(head + QStringLiteral(".kyx")));
    OxQuestions::queueButton(QMessageBox::Ok);
    // The result is true even though a message was shown: a failed object configuration is
    // reported but does not make the project write fail.
    EXPECT_TRUE(dialog.writeProjectConfiguration(m_folder.filePath(QStringLiteral("other"))));
    EXPECT_TRUE(OxQuestions::askedQuestions().last().contains(head + QStringLiteral(".kyx")));
    EXPECT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("other.kyx"))));
}

// A mesh from the modeller goes into a project like a file, but its
// configuration is written nowhere, and reading the project skips it.
TEST_F(QuillenConfigTest, aReceivedMeshIsListedInAProjectAndSkippedOnReading)
{
    // Declared before the dialogs and so destroyed after them; the dialog receives only the raw
    // pointer.
    const OxTSharedPointer<OxVertexMesh> mesh(new OxVertexMesh);
    OxQuillenDlg dialog(nullptr, false, mesh.get(), m_figure);
    // The list already has the mesh as its first row, without any file being added. It is selected
    // so that saveObjectsOnly has a row to work on and still writes nothing.
    dialog.sourceList()->topLevelItem(0)->setSelected(true);
    dialog.saveObjectsOnly();
    const QString project = m_folder.filePath(QStringLiteral("received.kyx"));
    // Must follow saveObjectsOnly, which turns relative paths on again.
    dialog.setRelativePaths(false);
    ASSERT_TRUE(dialog.writeProjectConfiguration(project));
    EXPECT_TRUE(oxtest::fileBytes(project).contains("Name=\"TessaroMorph\""));
    // A bare file name resolves against the process's working folder, where a configuration would
    // land if the mesh's name were used as a path.
    EXPECT_FALSE(QFile::exists(QStringLiteral("TessaroMorph.kyx"))) << "nothing in the working folder";
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("TessaroMorph.kyx"))));
    OxQuillenDlg reader(nullptr, true, nullptr, nullptr);
    reader.readConfigurationFile(project, m_folder.path());
    EXPECT_EQ(reader.sourceList()->topLevelItemCount(), 0);
}

// The fuzz seeds, and every input that ever broke the reader, read to an end.
TEST(QuillenConfigReader, readsEverySeedToAnEnd)
{
    const QDir seeds(QStringLiteral(KYX_SEED_DIR));
    const QStringList files = seeds.entryList(QDir::Files);
    // Without this, a wrong or empty seed folder would let the loop run zero times and the test
    // pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        // A seed may end in a configuration or in an OxReadError that carries a reason and the
        // file's name. Any other exception leaves the loop and fails the test.
        try {
            const OxQuillenConfiguration read = OxQuillenConfigReader::read(seeds.filePath(name), true);
            if (name == QLatin1String("object.kyx")) {
                const OxQuillenConfigOption* property = read.options.find(QStringLiteral("Property"));
                // Fatal, because the next line dereferences the pointer that find returned.
                ASSERT_TRUE(property && property->hasProperty);
                EXPECT_TRUE(property->property.getBoolValue(QStringLiteral("Hidden")));
                // The reader hands over paths exactly as stored. Resolving them against a folder
                // comes later, and so does skipping share paths, which still appear in objectPaths
                // below.
                EXPECT_EQ(read.options.find(QStringLiteral("Pose"))->value, QStringLiteral("/poses/smile.oxs"));
            }
            if (name == QLatin1String("project.kyx"))
                EXPECT_EQ(read.objectPaths, (QStringList{"/head.obj", "//server/share/arm.obj"}));
        } catch (const OxReadError& error) {
            EXPECT_FALSE(error.reason().isEmpty());
            EXPECT_EQ(error.fileName(), seeds.filePath(name));
        }
    }
}
