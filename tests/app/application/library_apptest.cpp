// Content folders set in the window: the Library pane's folder buttons add,
// order and remove them (kept in the settings), the pane lists the chosen
// folder and a double-click walks into it and imports a figure.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcontentmgr.h"
#include "oxlibrarypane.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the Library pane with mouse events and compares the stored setting, the folder box and
// the list after each step. Answers to the folder and import dialogs are queued in OxQuestions
// before the click that asks for them. One long test builds on its own steps: the folder left
// after adding, moving and removing is the one it then walks into.
class LibraryInTheWindow : public oxtest::ApplicationTest {
protected:
    // Empties the folder list while the base fixture is still set up, so no folder of a test stays
    // in the content manager.
    void TearDown() override
    {
        oxApp->getContentMgr()->setContentDirectories({});
        oxtest::ApplicationTest::TearDown();
    }
    // Reads through a new settings object at each call, so the result comes from the settings and
    // not from the pane.
    static QStringList storedFolders()
    {
        return OxAppSettings(QStringLiteral("Content")).getValue(QStringLiteral("ContentDirectories")).toStringList();
    }
    // A missing button ends only this helper: the test is marked as failed, but the caller goes
    // on.
    static void press(OxLibraryPane* pane, const char* button)
    {
        auto* found = pane->findChild<QToolButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    static QStringList rows(OxLibraryPane* pane)
    {
        QStringList texts;
        for (int i = 0; i < pane->getListWidget()->count(); ++i)
            texts << pane->getListWidget()->item(i)->text();
        return texts;
    }
    // The item's rectangle is in viewport coordinates, so the events go to the list's viewport. A
    // single click comes before the double-click, as with a real mouse.
    static void doubleClick(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        const QPoint at = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(LibraryInTheWindow, ContentFoldersAreSetInThePaneAndTheirContentOpens)
{
    const QString sample = QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample");
    OxTestFolder other;
    other.write("Props/cube.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    oxApp->getContentMgr()->setContentDirectories({});
    ASSERT_NE(showPane(QStringLiteral("Library")), nullptr);
    auto* library = qobject_cast<OxLibraryPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxLibraryPane")));
    ASSERT_NE(library, nullptr);

    OxQuestions::queueFile(sample);
    press(library, "OxLibraryAddFolder");
    OxQuestions::queueFile(other.path());
    press(library, "OxLibraryAddFolder");
    settle();
    QStringList stored = storedFolders();
    EXPECT_EQ(stored, QStringList({sample, other.path()})) << "the default folder gives way to the user's";
    EXPECT_EQ(library->getCurrentFolder(), other.path()) << "the folder added last is shown";
    EXPECT_TRUE(rows(library).contains(QStringLiteral("Props"))) << rows(library).join(", ").toStdString();

    // The folder added last is the current one, so Up turns {sample, other} into {other, sample},
    // Down restores it, and Remove takes other and leaves sample.
    press(library, "OxLibraryFolderUp");
    EXPECT_EQ(storedFolders(), QStringList({other.path(), sample})) << "moved up";
    press(library, "OxLibraryFolderDown");
    EXPECT_EQ(storedFolders(), QStringList({sample, other.path()})) << "moved down";
    press(library, "OxLibraryRemoveFolder");
    EXPECT_EQ(storedFolders(), QStringList({sample})) << "removed";
    QComboBox* folders = library->getFolderBox();
    ASSERT_EQ(folders->count(), 1);
    EXPECT_EQ(folders->currentData().toString(), sample);
    EXPECT_EQ(library->getCurrentFolder(), sample);
    screenshot(QStringLiteral("folders"));

    // Each double-click refills the list, so it must settle before the next name can be found in
    // it.
    for (const char* step : {"Runtime", "Libraries", "Character", "sample"}) {
        doubleClick(library->getListWidget(), QLatin1String(step));
        settle();
    }
    const int figures = oxScene->getNumSkeletons();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    doubleClick(library->getListWidget(), QStringLiteral("Blockman.cr2"));
    settle();
    EXPECT_EQ(oxScene->getNumSkeletons(), figures + 1) << "a double-click imports the figure";
    screenshot(QStringLiteral("imported"));
}

} // namespace
