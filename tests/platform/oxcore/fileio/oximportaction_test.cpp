/*
 * Drives the import action of a real main window from the menu to the scene, with no user present.
 * A test queues its answers first, then triggers the action, and afterwards reads which questions
 * were asked and what reached the scene. The answers are queued in the order the import asks:
 * file, options dialog, then a message box if the import fails. The window is created and
 * destroyed around each test, so the two pointers the fixture holds are good for one test.
 */
#include "oximportaction.h"

#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oximportfixture.h"
#include "oximportmgr.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestshapeimporter.h"
#include "oxundostack.h"

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// File > Import in the main window, with the questions answered through the seam.
class ImportActionTest : public OxImportFixture {
protected:
    void SetUp() override
    {
        oxRegisterTestShapeImporter();
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
        OxImportFixture::SetUp();
        window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        action = qobject_cast<OxImportAction*>(window->getActionMgr()->findAction(QStringLiteral("OxImportAction")));
        ASSERT_NE(action, nullptr);
    }
    void TearDown() override
    {
        oxApp->destroyInterface();
        OxQuestions::reset();
        OxImportFixture::TearDown();
    }
    OxMainWindow* window = nullptr;
    OxImportAction* action = nullptr;
};

TEST_F(ImportActionTest, IsInTheFileMenuAndImportsWithTheConfirmedOptions)
{
    QMenu* file = window->findMenu(QStringLiteral("File"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->actions().contains(action));

    OxQuestions::queueFile(write(QStringLiteral("tri.tshape"), "triangle"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // Accepting the dialog applies the options page, whose size goes from 1 to 5. The triangle's
    // vertex 1 is (size, 0, 0), so an x of 5 proves the page's value reached the reader.
    action->trigger();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({QStringLiteral("Import"), QStringLiteral("Test Shape Options")}));
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    EXPECT_FLOAT_EQ(oxScene->getNode(0)->getObject()->getGeometry()->getVertex(1).x, 5.0f);
    // The confirmed options are the next import's.
    OxFileIOSettings next;
    OxTestShapeImporter().getOptions(next, false);
    EXPECT_FLOAT_EQ(next.getFloatValue(QStringLiteral("Size")), 5.0f);
}

TEST_F(ImportActionTest, CancellingTheFileOrTheOptionsImportsNothing)
{
    // This cancel answers the file question; the second round gets a file and then rejects the
    // options.
    OxQuestions::queueCancel();
    action->trigger();
    OxQuestions::queueFile(write(QStringLiteral("tri.tshape"), "triangle"));
    OxQuestions::queueDialogResult(QDialog::Rejected);
    action->trigger();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(ImportActionTest, AFailedImportIsShownToTheUser)
{
    const QString path = write(QStringLiteral("bad.tshape"), "square");
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxQuestions::queueButton(QMessageBox::Ok);
    action->trigger();
    const QStringList asked = OxQuestions::askedQuestions();
    // Entries 0 and 1 are the file and options questions, so entry 2 is the error message.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked.at(2).contains(QLatin1String("Unknown shape \"square\" in bad.tshape"))) << asked.at(2).toStdString();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
}

} // namespace
