#include "linkedplugin.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxexportaction.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxoxacolladaexporter.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// The exporter with a main window: its error box and File > Export.
class ColladaExportWindow : public oxtest::MainWindowTest {
protected:
    static void SetUpTestSuite() { oxtest::registerLinkedPlugin(); }
    QTemporaryDir dir;
};

TEST_F(ColladaExportWindow, AFailedSaveAsksOneExporterErrorBox)
{
    // A target below a plain file cannot be written by anyone.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile block(blocker);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    const QString file = blocker + QStringLiteral("/scene.dae");
    OxQuestions::queueButton(QMessageBox::Ok);
    OxOXACOLLADAExporter exporter;
    EXPECT_EQ(exporter.write(file, nullptr), 98U);
    EXPECT_FALSE(QFile::exists(file));
    // The box says what failed.
    EXPECT_EQ(
        OxQuestions::askedQuestions(),
        QStringList(
            QStringLiteral("Exporter Error: The file %1 cannot be saved: the folder %2 does not exist.").arg(file, blocker)));
}

TEST_F(ColladaExportWindow, FileExportWritesTheChosenFile)
{
    auto* action = qobject_cast<OxExportAction*>(window->getActionMgr()->findAction(QStringLiteral("OxExportAction")));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window->findMenu(QStringLiteral("File"))->actions().contains(action));
    const QString file = dir.filePath(QStringLiteral("chosen.dae"));
    // The file dialog, then the exporter's options, accepted as shown.
    OxQuestions::queueFile(file);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    action->trigger();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({QStringLiteral("Export"), QStringLiteral("COLLADA Export Options")}));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
