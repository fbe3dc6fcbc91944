// Brick files and setup files: a brick saved from its menu and listed under
// "User", setups saved and opened again, the read errors of Open, and
// writes that fail or are refused leaving the old file.
#include "brickcode.h"
#include "brickwidgettest.h"
#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickuserscene.h"
#include "oxdefaultbrickuser.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerfiles.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshadermixerutility.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Saved bricks and remembered folders outlive a test, so they are cleared on both sides of it: at
// the start against leftovers, at the end for whatever runs next.
class MixerFilesTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::registerBrickWidgetTestClasses();
        MainWindowTest::SetUp();
        clearFolders();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        clearFolders();
        MainWindowTest::TearDown();
    }
    // Static, as it works only on stored state: the two remembered folders in the application
    // settings and the custom brick folder on disk.
    static void clearFolders()
    {
        OxAppSettings settings(QStringLiteral("BrickYard"));
        settings.removeValue(QStringLiteral("LastSave"));
        settings.removeValue(QStringLiteral("LastOpen"));
        // This deletes the whole folder that getCustomBrickPath() names, whatever is in it.
        QDir(OxShaderMixerUtility::getCustomBrickPath()).removeRecursively();
    }
    // A window on a new material of the pane's main widget.
    static OxShaderMixerDockWidget* filesOpenMaterial(OxShaderMixerPaneMainWgt* main, const QString& name)
    {
        // Callers get only the window back; they reach the material through the scene's
        // getBrickUser().
        auto* material = new OxBrickMaterial(name);
        material->setEditorCopy(true);
        return main->newWindow(material);
    }
    // The y is fixed, so callers keep bricks apart by x alone. Handing the brick back lets a test
    // create it inside the call.
    static OxShaderBrick* filesInsert(OxShaderMixerDockWidget* window, OxShaderBrick* brick, qreal x)
    {
        QPointF pos(x, 20);
        window->getBrickScene()->insertBrick(brick, pos);
        return brick;
    }
    // Opens the settings anew for each call, so a test sees the value as stored at that moment. It
    // is empty until a save has succeeded.
    QString lastSave() const { return OxAppSettings(QStringLiteral("BrickYard")).getStringValue(QStringLiteral("LastSave")); }
    QByteArray readAll(const QString& path) const
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened from looking like an empty one in a
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir folder;
};

// The networks of a user as one settings tree: ids, classes, brick settings and links.
OxSettings filesNetworks(IOxBrickUser* user)
{
    OxSettings settings;
    // Passing all brick keys puts the whole network into the tree. Since the ids are part of it,
    // two trees are equal only if a reopened setup keeps its brick ids.
    OxDefaultBrickUser::getAttributesHelper(user, user->getBricks().keys(), &settings, true);
    return settings;
}

} // namespace

TEST_F(MixerFilesTest, aSavedBrickIsListedUnderUserAndInsertsTheSameBrick)
{
    // The pointer owns the brick until release() hands it to the scene, so nothing leaks if the
    // assertion ends the test early.
    std::unique_ptr<OxShaderBrick> library = oxtest::makeLibraryBrick(QStringLiteral("OxCheckerBrick"));
    ASSERT_NE(library, nullptr);
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    OxShaderMixerDockWidget* window = filesOpenMaterial(main, QStringLiteral("Checks"));
    OxShaderBrick* original = filesInsert(window, library.release(), 20);
    OxBrickFrame* frame = window->getBrickScene()->findBrick(uint(original->getBrickID()))->getFrame();
    // The check mark lies outside Latin-1, so the title survives only if both the file name and
    // the contents keep full Unicode.
    const QString title = QStringLiteral("Lumi\u00e8re \u2713");
    frame->setBrickTitle(title);

    const QString path = OxShaderMixerUtility::getCustomBrickPath() + QLatin1Char('/') + title + QStringLiteral(".wcb");
    // Answers the file dialog that the menu action opens, so it has to be queued before the
    // trigger.
    OxQuestions::queueFile(path);
    QAction* save = nullptr;
    // The action is found by its visible text; renaming the menu entry makes the assertion below
    // fail.
    for (QAction* action : frame->getBrickMenu()->actions())
        if (action->text() == QLatin1String("Save Brick..."))
            save = action;
    ASSERT_NE(save, nullptr);
    save->trigger();
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("Save brick..")));

    // The file is read by another program, so an encoding mistake shared by the writer and the
    // reader here cannot hide. Strict decoding raises an error on bytes that are not UTF-8, which
    // gives a non-zero exit code.
    const QString script = QStringLiteral("import sys\n"
                                          "text=open(sys.argv[1],'rb').read().decode('utf-8','strict')\n"
                                          "print('\"NuvoraClassName\" = \"OxCheckerBrick\"' in text, sys.argv[2] in text)\n");
    // With -c the first script argument is sys.argv[1], so the path arrives there and the title in
    // sys.argv[2].
    const oxtest::ProcessResult decoded = oxtest::runProgram(QStringLiteral("python3"), {"-c", script, path, title});
    EXPECT_EQ(decoded.exitCode, 0) << qPrintable(decoded.error);
    EXPECT_EQ(decoded.output.trimmed(), "True True");

    // The search must be recursive because the entry sits below a group. No refresh is called in
    // between: saving has to update the tree by itself.
    const QList<QTreeWidgetItem*> listed = main->getBrickTree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.at(0)->parent()->text(0), "User");

    // The double click below names no window. The brick is then looked for in this one, the last
    // opened, and not in the one it was saved from.
    OxShaderMixerDockWidget* second = filesOpenMaterial(main, QStringLiteral("Copy"));
    main->itemDoubleClicked(listed.at(0), 0);
    OxShaderBrick* inserted = nullptr;
    for (OxShaderBrick* brick : second->getBrickScene()->getBrickUser()->getBricks())
        if (brick->metaObject()->className() == QLatin1String("OxCheckerBrick"))
            inserted = brick;
    ASSERT_NE(inserted, nullptr);
    // Two empty texts would compare equal, so the original must first be shown to emit something.
    EXPECT_FALSE(oxtest::emittedCall(*original).isEmpty());
    EXPECT_EQ(oxtest::emittedCall(*inserted), oxtest::emittedCall(*original));
    EXPECT_EQ(inserted->getBrickSettings().value("BrickTitle").toString(), title);
}

TEST_F(MixerFilesTest, proposedBrickNamesStayInsideTheCustomBrickFolder)
{
    const QString custom = QStringLiteral("/data/bricks/custom");
    // Each ".." disappears and each slash or backslash becomes an underscore. "../../x" loses both
    // "..", and its two slashes leave "__x".
    EXPECT_EQ(OxShaderMixerFiles::proposedBrickFile(custom, "../../x"), custom + "/__x.wcb");
    EXPECT_EQ(OxShaderMixerFiles::proposedBrickFile(custom, "a\\..\\b"), custom + "/a__b.wcb");
    // An empty title is accepted and leaves only the extension as the file name.
    EXPECT_EQ(OxShaderMixerFiles::proposedBrickFile(custom, ""), custom + "/.wcb");
    EXPECT_EQ(OxShaderMixerFiles::proposedBrickFile(custom, "Glass 2"), custom + "/Glass 2.wcb");
    for (const char* title : {"../../x", "..", "/etc/passwd", "a/../../b"}) {
        const QString proposed = OxShaderMixerFiles::proposedBrickFile(custom, QLatin1String(title));
        // cleanPath() resolves any ".." that is left, so a title able to climb out would show a
        // different parent folder here.
        EXPECT_EQ(QFileInfo(QDir::cleanPath(proposed)).path(), custom) << title;
    }
}

TEST_F(MixerFilesTest, aSavedSetupOpensInANewWindowWithEqualNetworks)
{
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    OxShaderMixerDockWidget* window = filesOpenMaterial(main, QStringLiteral("Glass"));
    OxShaderBrick* first = filesInsert(window, new OxWidgetTestChainBrick, 20);
    OxShaderBrick* second = filesInsert(window, new OxWidgetTestChainBrick, 300);
    // A link is part of the compared tree, so the reopened setup must restore connections as well
    // as bricks.
    ASSERT_TRUE(oxtest::link(*first, "out", *second, "in"));
    window->getBrickScene()->findBrick(uint(second->getBrickID()))->getFrame()->setBrickTitle(QStringLiteral("Caf\u00e9"));
    // Taken before saving, as the state that the file has to reproduce.
    const OxSettings saved = filesNetworks(window->getBrickScene()->getBrickUser());

    const QString path = folder.filePath(QStringLiteral("glass.nbmat"));
    OxQuestions::queueFile(path);
    window->save();
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("Save Material setup...")));
    // The folder is remembered, not the file.
    EXPECT_EQ(lastSave(), folder.path());
    OxSettings file;
    ASSERT_TRUE(file.fromString(QString::fromUtf8(readAll(path))));
    // The class name and the brick set are the two entries without which opening a setup ends in
    // an error.
    EXPECT_EQ(file.getStringValue(QStringLiteral("NuvoraClassName")), "OxBrickMaterial");
    ASSERT_NE(file.getSettingsValue(QStringLiteral("BrickSet")), nullptr);

    const int before = main->getOpenWindows().size();
    OxQuestions::queueFile(path);
    main->open();
    ASSERT_EQ(main->getOpenWindows().size(), before + 1);
    EXPECT_EQ(OxAppSettings(QStringLiteral("BrickYard")).getStringValue(QStringLiteral("LastOpen")), folder.path());
    // A newly opened user is appended at the end, as is its window, which also becomes the current
    // tab.
    IOxBrickUser* opened = main->getOpenedUsers().constLast();
    EXPECT_EQ(main->getWindowTabs()->currentWidget(), main->getOpenWindows().constLast());
    EXPECT_EQ(filesNetworks(opened), saved);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << qPrintable(OxQuestions::unexpectedQuestions().join('\n'));
}

TEST_F(MixerFilesTest, openReportsEachReadErrorAndOpensNothing)
{
    // Builds the smallest setup text for a case. A null class name leaves that entry out, and an
    // empty brick set is enough to count as given.
    const auto setup = [](const char* className, bool withBrickSet) {
        OxSettings settings;
        if (className)
            settings.setStringValue(QStringLiteral("NuvoraClassName"), QLatin1String(className));
        if (withBrickSet)
            settings.setSettingsValue(QStringLiteral("BrickSet"), OxSettings());
        return settings.toString().toUtf8();
    };
    struct Case {
        const char* file;
        QByteArray text;
        QString message;
    };
    // The cases follow the order of the checks: is there a class name, does it name a brick user,
    // is there a brick set. A missing file and one that does not parse both end at the first
    // check. The last case has a valid class, so only the brick set is left to fail.
    const QList<Case> cases = {
        {"missing.nbmat", QByteArray(), "Error reading file %1.\nNo class name."},
        {"garbage.nbmat", QByteArray("\"NuvoraClassName\" = {{"), "Error reading file %1.\nNo class name."},
        {"noclass.nbmat", setup(nullptr, true), "Error reading file %1.\nNo class name."},
        {"unknown.nbmat", setup("NoSuchClass", true), "Error reading file %1.\nInvalid class name: NoSuchClass."},
        {"pane.nbmat", setup("OxWidgetTestPane", true), "Error reading file %1.\nInvalid class name: OxWidgetTestPane."},
        {"nobricks.nbmat", setup("OxBrickMaterial", false), "Error reading file %1.\nNo brick settings given."},
    };
    OxShaderMixerPane pane;
    OxShaderMixerPaneMainWgt* main = pane.getMainWidget();
    const int windows = main->getOpenWindows().size();
    const int panesMade = OxWidgetTestPane::s_made;
    for (const Case& c : cases) {
        const QString path = folder.filePath(QLatin1String(c.file));
        // A null array, unlike an empty one, means that the file is not created; this is the
        // missing-file case.
        if (!c.text.isNull()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.text);
        }
        const QString message = c.message.arg(path);
        // Without a reset for each case, a message from an earlier round could satisfy the checks
        // of a later one.
        OxQuestions::reset();
        // Must exist before open(), since each error is expected twice: as a message to the user
        // and as a logged warning.
        oxtest::WarningCatcher warnings;
        OxQuestions::queueFile(path);
        main->open();
        EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral("File read error: ") + message))
            << c.file << qPrintable(OxQuestions::askedQuestions().join('|'));
        EXPECT_TRUE(warnings.warnings().contains(message)) << c.file << qPrintable(warnings.warnings().join('|'));
        EXPECT_EQ(main->getOpenWindows().size(), windows) << c.file;
    }
    // A class that is no brick user is never made.
    EXPECT_EQ(OxWidgetTestPane::s_made, panesMade);
}

TEST_F(MixerFilesTest, theOpenFilterHasAnEntryPerKindAndAllLast)
{
    OxShaderMixerPane pane;
    const QList<IOxBrickUser*> kinds = pane.getBrickUserKinds();
    ASSERT_EQ(kinds.size(), 3);
    const OxFileFilter filter = OxShaderMixerFiles::setupFilter(kinds);
    // One entry for each of the three kinds plus the combined one.
    ASSERT_EQ(filter.getNumFilters(), 4);
    QStringList all;
    // Filter i belongs to kind i, so the order of the kinds fixes the order in the dialog. The
    // extensions are gathered in that same order for comparison with the last entry.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(filter.getName(i), QStringLiteral("Oxa Brick ") + kinds.at(i)->getTypeName());
        EXPECT_EQ(filter.getExtensions(i), QStringList(kinds.at(i)->getSetupExtension()));
        all << kinds.at(i)->getSetupExtension();
    }
    EXPECT_EQ(filter.getName(3), "All");
    EXPECT_EQ(filter.getExtensions(3), all);
}

TEST_F(MixerFilesTest, refusedOrFailedSetupWritesLeaveTheOldFileAndTheRememberedFolder)
{
    OxShaderMixerPane pane;
    OxShaderMixerDockWidget* window = filesOpenMaterial(pane.getMainWidget(), QStringLiteral("Stone"));
    filesInsert(window, new OxWidgetTestChainBrick, 20);
    const QString path = folder.filePath(QStringLiteral("stone.nbmat"));
    // Known contents in the target file: a save that truncated the file before failing would show
    // up as a difference.
    const QByteArray old("old contents");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(old);
    }
    const QString question = QStringLiteral("File Already Exists...: Would you like to overwrite stone.nbmat?");

    // Cancel to the overwrite question.
    OxQuestions::queueFile(path);
    // The file answer is used first, then this one for the overwrite question.
    OxQuestions::queueButton(QMessageBox::Cancel);
    window->save();
    EXPECT_TRUE(OxQuestions::askedQuestions().contains(question));
    EXPECT_EQ(readAll(path), old);
    // A refused save must not remember the folder either; the fixture cleared the entry, so it has
    // to be still empty.
    EXPECT_TRUE(lastSave().isEmpty());

    // A write that fails: the folder is read-only (not for root), or the file may not grow.
    const bool root = geteuid() == 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Permission bits do not stop root, so the read-only attempt could not fail there. The
        // size limit of the second attempt holds for root as well.
        if (attempt == 0 && root)
            continue;
        OxQuestions::reset();
        oxtest::WarningCatcher warnings;
        OxQuestions::queueFile(path);
        // Agrees to the overwrite, so that the save really gets as far as writing.
        OxQuestions::queueButton(QMessageBox::Ok);
        const QFile::Permissions permissions = QFile::permissions(folder.path());
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A copy of the limits before rlim_cur is lowered, needed to put them back.
        const rlimit previous = limit;
        void (*previousHandler)(int) = SIG_DFL;
        if (attempt == 0) {
            // The old file itself stays writable; only creating or renaming entries in the folder
            // is blocked. The save fails here only if it writes a new file first instead of
            // opening the old one directly.
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        } else {
            // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
            // ignored, the write returns an error that the code can report.
            previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit goes down, to 4 bytes. The hard limit stays, so the process may
            // raise the soft one again afterwards.
            limit.rlim_cur = 4;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        window->save();
        // Restored before any check runs. The size limit holds for the whole process, so a failure
        // message written to a log file could be cut off too.
        if (attempt == 0) {
            QFile::setPermissions(folder.path(), permissions);
        } else {
            // The limit goes back before the handler, so no write can meet the small limit with
            // the default signal action in place.
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        }
        EXPECT_EQ(readAll(path), old) << attempt;
        EXPECT_TRUE(lastSave().isEmpty()) << attempt;
        // Exactly one report for each failure: one message to the user and one warning.
        EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("File write error: Could not write")).size(), 1)
            << attempt << qPrintable(OxQuestions::askedQuestions().join('|'));
        EXPECT_EQ(warnings.warnings().filter(QStringLiteral("Could not write")).size(), 1) << attempt;
        // A failed save must also remove any partly written file beside the old one.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("stone.nbmat")) << attempt;
    }
}
