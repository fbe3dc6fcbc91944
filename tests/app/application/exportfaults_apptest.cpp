// File > Export… and File > Import… of COLLADA files under faults, as a user
// meets them in the window: a full disk or a damaged file is named with its
// cause, and neither the old file nor the scene changes.
#include "oxapplicationtest.h"

#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "smalldisk.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Both tests start from the imported sample figure, queue the answers to the dialogs they expect
// and trigger the menu command. They then compare the complete list of questions, so a missing,
// extra or reordered one fails, and check that what was there before, file or scene, is unchanged.
class ExportFaultsInTheWindow : public oxtest::ApplicationTest {};

TEST_F(ExportFaultsInTheWindow, AnExportOntoAFullDiskSaysSoAndKeepsTheOldFile)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    SmallDisk disk(64);
    // Where no such disk can be mounted the test is skipped, not failed.
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    // The old document is put there before the disk is filled, while there is still room for it.
    const QString path = disk.put(QStringLiteral("figure.dae"), "old document");
    disk.fill(0);
    OxQuestions::reset();
    const int logged = oxtest::readLog().size();
    // The answers follow the order of the questions: file, export options, then Ok to the error.
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Export..."));
    EXPECT_EQ(
        OxQuestions::askedQuestions(),
        QStringList({QStringLiteral("Export"), QStringLiteral("COLLADA Export Options"),
                     QStringLiteral("Exporter Error: The file %1 cannot be saved: not enough space on the disk.").arg(path)}));
    EXPECT_EQ(SmallDisk::contents(path), QByteArray("old document"));
    // Only text logged since the export began counts; a success message there would contradict the
    // error shown.
    EXPECT_FALSE(oxtest::readLog().mid(logged).contains(QStringLiteral("exported in")));
}

TEST_F(ExportFaultsInTheWindow, ADamagedFileIsRefusedWithItsCauseAndTheSceneStays)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    const int nodes = oxScene->getNumNodes();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.dae"));
    // Opening for writing creates the file with no content, and the temporary QFile closes it at
    // the end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Import..."));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({QStringLiteral("Import"),
                           QStringLiteral("Import: %1 is no readable COLLADA document: the document is empty.").arg(path)}));
    EXPECT_EQ(oxScene->getNumNodes(), nodes);
    // The one skeleton is the sample figure imported at the start.
    EXPECT_EQ(oxScene->getNumSkeletons(), 1);
}

} // namespace
